#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Qorv {

/// The main-camera service (StaticType::MainCamera). Several camera kinds may exist; the last one
/// registered is the main camera, and a camera that goes removes the registration only while it is
/// still its own (StaticService::UnregisterInstance), so a newer camera keeps its place. Members
/// past Camera have neutral defaults, so that stand-ins which only hand out the camera keep working.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;
    /// The camera through which world points are turned into viewport positions, or nullptr.
    virtual Engine::Camera* Camera() const = 0;
    /// The camera rig's object (its transform), or nullptr.
    virtual Engine::SceneObject* Transform() const { return nullptr; }
    /// The world point the camera aims at (the weapons' aim point); zero when it aims at nothing.
    virtual glm::vec3 PointFromCamera() const { return glm::vec3(0.0f); }
    /// Makes the camera follow an object's transform (nullptr: nothing).
    virtual void SetTarget(Engine::SceneObject* /*target*/) {}
};

} // namespace Qorv
