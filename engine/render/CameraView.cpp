/*
 * Works out what a camera shows: its matrices, whether a box reaches into its view, and which
 * cameras and renderers of a world count. View and projection are multiplied into one clip-space
 * matrix, and the box test holds the renderers' world bounds against it. Cameras are gathered in
 * tree order, which picks the tagged main camera, then sorted by depth, which gives the fallback.
 */
#include "engine/render/CameraView.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace Engine {

glm::mat4 CameraView::ViewMatrix(const Camera& camera) {
    const SceneObject* eye = camera.Owner();
    // The inverse of the camera's placement takes world points into its space: with an unrotated
    // camera at z = 2, a point at z = 5 comes out at 3, then at -3 once mirrored.
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), eye->Position()) * glm::mat4_cast(eye->Rotation());
    // The camera looks along +Z, OpenGL's eye along -Z: mirror z after moving into the camera's space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(place);
}

glm::mat4 CameraView::ProjectionMatrix(const Camera& camera) {
    const float aspect = camera.Aspect();
    if (camera.Orthographic()) {
        const float half = std::max(camera.OrthographicSize(), 0.00001f);
        const float nearPlane = camera.NearClipPlane();
        const float farPlane = std::max(camera.FarClipPlane(), nearPlane + 0.00001f);
        return glm::ortho(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
    }
    const float fov = std::clamp(camera.FieldOfView(), 0.00001f, 179.0f);
    const float nearPlane = std::max(camera.NearClipPlane(), 0.00001f);
    // The margin grows with the near plane: a near plane of 100 puts the far one at 100.1 or
    // beyond, so the depth range does not shrink to zero.
    const float farPlane = std::max(camera.FarClipPlane(), nearPlane * 1.001f);
    return glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
}

glm::mat4 CameraView::ViewProjection(const Camera& camera) { return ProjectionMatrix(camera) * ViewMatrix(camera); }

bool CameraView::Intersects(const glm::mat4& viewProjection, const Bounds& box) {
    std::array<glm::vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<size_t>(i)] = viewProjection * glm::vec4(box.center + sign * box.extents, 1.0f);
    }
    // Outside when every corner is beyond the same one of the six planes (-w <= x, y, z <= w).
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Compared without dividing by w, so corners behind the eye need no case of their own.
            // With w = 2, a corner at x = 3 is beyond the right side (3 > 2) but not the left (-3
            // <= 2). A box diagonally past an edge of the volume can still pass as visible.
            bool allOut = true;
            for (const glm::vec4& c : corners)
                if (side * c[axis] <= c.w) {
                    allOut = false;
                    break;
                }
            if (allOut) return false;
        }
    return true;
}

namespace {

// Where an object stands in its world's tree: the sibling indices from its root down.
std::vector<int> TreePath(const SceneObject* object) {
    // An object with sibling index 1 under a root with index 0 gives {0, 1}, which sorts after its
    // parent's {0} and before {1}, the path of a later root.
    std::vector<int> path;
    for (; object; object = object->Parent()) path.push_back(object->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The world's active cameras in tree order (a camera before the later ones of its own object).
std::vector<Camera*> InTreeOrder(const World& world) {
    std::vector<std::pair<std::vector<int>, Camera*>> found;
    for (Camera* camera : Camera::All())
        if (camera->GetWorld() == &world && camera->IsActiveAndEnabled() && !camera->IsDestroying())
            found.emplace_back(TreePath(camera->Owner()), camera);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Camera*> cameras;
    cameras.reserve(found.size());
    for (const auto& entry : found) cameras.push_back(entry.second);
    return cameras;
}

} // namespace

std::vector<Camera*> CameraView::Cameras(const World& world) {
    std::vector<Camera*> cameras = InTreeOrder(world);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

Camera* CameraView::MainCamera(const World& world) {
    // Tree order among the tagged ones, not depth order.
    for (Camera* camera : InTreeOrder(world))
        if (camera->Owner()->Tag() == MainCameraTag) return camera;
    const std::vector<Camera*> cameras = Cameras(world);
    // The last one has the greatest depth; among equal depths the stable sort leaves the one
    // latest in the tree.
    return cameras.empty() ? nullptr : cameras.back();
}

std::vector<Renderer*> CameraView::VisibleRenderers(const World& world, const Camera& camera) {
    std::vector<Renderer*> visible;
    const glm::mat4 viewProjection = ViewProjection(camera);
    for (SceneObject* root : world.Roots())
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
            if (!renderer->IsActiveAndEnabled() || renderer->IsDestroying()) continue;
            if (!camera.SeesLayer(renderer->Owner()->Layer())) continue;
            // Filled by WorldBounds; a renderer for which that gives false is left out without a
            // box test.
            Bounds box;
            if (renderer->WorldBounds(box) && Intersects(viewProjection, box)) visible.push_back(renderer);
        }
    return visible;
}

} // namespace Engine
