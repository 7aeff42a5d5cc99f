#pragma once

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// A weapon module (magazine, bolt, ...) that moves between the weapon and a hand. Members in slot order.
class IModule {
public:
    virtual ~IModule() = default;

    virtual bool MovePointToModule() const = 0;
    virtual Engine::SceneObject* CurrentTransform() const = 0;
    /// Where the hand holds it.
    virtual Engine::SceneObject* HandPointPattern() const = 0;
    virtual void PutIntoPoint(Engine::SceneObject* point) = 0;
};

} // namespace Qorv
