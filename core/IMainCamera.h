#pragma once

namespace Engine {
class Camera;
}

namespace Qorv {

/// The main-camera service (StaticType::MainCamera).
class IMainCamera {
public:
    virtual ~IMainCamera() = default;
    /// The camera through which world points are turned into viewport positions, or nullptr.
    virtual Engine::Camera* Camera() const = 0;
};

} // namespace Qorv
