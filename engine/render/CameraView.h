#pragma once

#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class Renderer;
class World;

/// What a camera sees, as the 3D view and visibility tests need it. The matrices follow OpenGL's
/// conventions (eye space looks along -Z, clip space from -1 to 1 in x, y and z), turned from the
/// camera's own, which looks along its object's +Z: a world point lands where
/// Camera::WorldToViewportPoint puts it.
class CameraView {
public:
    /// Tag of the camera the 3D view draws from.
    static constexpr std::string_view MainCameraTag = "MainCamera";

    /// World to eye space (the camera's position and rotation; its scale takes no part).
    static glm::mat4 ViewMatrix(const Camera& camera);
    /// Eye to clip space: perspective or orthographic, with the camera's aspect and clip planes taken
    /// in range (a field of view within [0.00001, 179] degrees, a perspective near plane of at least
    /// 0.00001, a far plane past the near one).
    static glm::mat4 ProjectionMatrix(const Camera& camera);
    /// Projection times view.
    static glm::mat4 ViewProjection(const Camera& camera);
    /// True unless the box lies wholly outside one side of the view volume of viewProjection.
    static bool Intersects(const glm::mat4& viewProjection, const Bounds& box);

    /// The active and enabled cameras of the world, by depth (lowest first; equal depths in tree order).
    static std::vector<Camera*> Cameras(const World& world);
    /// The camera the 3D view draws from: the first active and enabled camera tagged "MainCamera",
    /// else the one of the greatest depth (the one drawn last), else nullptr.
    static Camera* MainCamera(const World& world);
    /// The active and enabled renderers of the world that the camera shows (its culling mask holds
    /// their layer, their box is in its view), in tree order.
    static std::vector<Renderer*> VisibleRenderers(const World& world, const Camera& camera);
};

} // namespace Engine
