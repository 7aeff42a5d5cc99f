#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Qorv {

class ICameraEffecter;

/// The main-camera service (StaticType::MainCamera). Several camera kinds may exist; the last one
/// registered is the main camera, and a camera that goes removes the registration only while it is
/// still its own (StaticService::UnregisterInstance), so a newer camera keeps its place.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;
    /// The zoom effects of the view (field-of-view range, zoomed flag), or nullptr.
    virtual ICameraEffecter* Effecter() const = 0;
    /// The camera through which world points are turned into viewport positions, or nullptr.
    virtual Engine::Camera* Camera() const = 0;
    /// The camera rig: the object the camera moves and turns, or nullptr.
    virtual Engine::SceneObject* Transform() const = 0;
    /// The world point the camera aims at (what its centre ray meets), or zero when it meets nothing.
    virtual glm::vec3 PointFromCamera() const = 0;
    /// What the camera follows from now on (nullptr: nothing).
    virtual void SetTarget(Engine::SceneObject* target) = 0;
};

} // namespace Qorv
