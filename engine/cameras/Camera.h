#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/cameras/Ray.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

/// A view into the world from its object's position and rotation: it looks along the object's +Z
/// with +Y up and +X to the right, in perspective (a vertical field of view) or orthographic (half
/// the view's height in units). It covers a part of the screen, its viewport rect, given as
/// fractions of the screen (Engine::UI::Screen) from the bottom-left corner.
///
/// Spaces: viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right of the
/// camera's rect; screen points are pixels from the screen's bottom-left corner; the z of either
/// is the depth in units in front of the camera along its forward axis (negative behind it). The
/// object's scale takes no part. Out-of-range settings are kept as set and taken in range where
/// they are used: a field of view within [0.00001, 179] degrees, an orthographic size and a
/// viewport of at least 0.00001, a point at depth 0 as one just in front.
///
/// Designer fields: orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane,
/// depth, cullingMask, rect ([x, y, width, height]).
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    /// Every camera component that exists, in the order made: the views find a world's cameras
    /// here instead of searching its whole tree, which a crowd of thousands of objects makes slow.
    static const std::vector<Camera*>& All();

    /// Orthographic (true) or perspective.
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Half the view's height in units (orthographic).
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);
    /// Distances of the near and far planes along the forward axis; an orthographic camera may have
    /// a negative near plane (it sees behind its position).
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value);
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value);
    /// Drawing order: cameras of lower depth draw first.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// Layers the camera shows: bit n for layer n (-1: every layer).
    int32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(int32_t mask) { cullingMask = mask; }
    /// True when the camera shows objects of the layer (0 to 31).
    bool SeesLayer(int layer) const;
    /// The viewport rect in fractions of the screen.
    UI::Rect ViewportRect() const { return {rect.x, rect.y, rect.z, rect.w}; }
    void SetViewportRect(UI::Rect value) { rect = {value.x, value.y, value.width, value.height}; }
    /// The viewport rect in pixels of the current screen.
    UI::Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    /// Width over height of the pixel rect (1 for an empty rect).
    float Aspect() const;

    /// World point to viewport point (x, y across the rect from 0 to 1; z the depth).
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    /// Viewport point (z: depth in front of the camera) to world point.
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    /// World point to screen pixels (z the depth).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// Screen pixels (z: depth in front of the camera) to world point.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// Screen pixels to viewport fractions and back (z unchanged).
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    /// The ray from the near plane through a viewport point: from the camera's eye in perspective,
    /// along the forward axis in orthographic. z is ignored.
    Ray ViewportPointToRay(glm::vec3 viewport) const;
    /// The same through a screen point in pixels.
    Ray ScreenPointToRay(glm::vec3 screen) const;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, orthographic);
        QORV_FIELD(v, fieldOfView);
        QORV_FIELD(v, orthographicSize);
        QORV_FIELD(v, nearClipPlane);
        QORV_FIELD(v, farClipPlane);
        QORV_FIELD(v, depth);
        QORV_FIELD(v, cullingMask);
        QORV_FIELD(v, rect);
    }

private:
    // Half extents of the view at depth 1 (perspective) or in units (orthographic).
    glm::vec2 HalfExtents(float depthAlong) const;

    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int32_t cullingMask = -1;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
