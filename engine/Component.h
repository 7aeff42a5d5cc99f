#pragma once

#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

/// A part of a scene object. Owned by its object; destroyed with it or through World::Destroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The scene object this component belongs to (never null while the component lives).
    SceneObject* Owner() const { return owner; }
    /// The owner's name.
    std::string Name() const override;
    /// The world of the owner.
    World* GetWorld() const;
    /// True once Destroy was asked for this component or its object (it still exists until the
    /// end of the frame).
    bool IsDestroying() const;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner = nullptr;
    // Destroy was asked for this component itself.
    bool destroying = false;
    // Its destruction hooks run or ran; it is freed at the next safe point and takes no new work.
    bool deleting = false;
};

} // namespace Engine
