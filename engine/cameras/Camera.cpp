/*
 * Maps points between the world, a camera's viewport and the screen, and builds rays through them.
 * Two helpers carry the work: PixelRect gives the covered part of the screen, and HalfExtents the
 * size of the view at a depth, using that rect's aspect. The screen versions go through viewport
 * space, so the projection stays in one place. Nothing is cached: results follow the present
 * settings, pose and screen size. Cameras also keep themselves in a shared list while they live.
 */
#include "engine/cameras/Camera.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}


constexpr float kTiny = 0.00001f;

// A depth that can be divided by: a point on the camera's plane counts as just in front of it.
float Divisible(float depth) { return std::fabs(depth) < kTiny ? kTiny : depth; }

bool Refused(const Camera& camera, const char* setting, float value) {
    if (std::isfinite(value)) return false;
    Log::Error("[Camera] " + camera.Name() + ": " + setting + " must be a finite number, not " + std::to_string(value) +
                   "; it is left as it was",
               &camera);
    return true;
}

} // namespace

void Camera::SetFieldOfView(float degrees) {
    if (!Refused(*this, "the field of view", degrees)) fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (!Refused(*this, "the orthographic size", size)) orthographicSize = size;
}

void Camera::SetNearClipPlane(float value) {
    if (!Refused(*this, "the near clip plane", value)) nearClipPlane = value;
}

void Camera::SetFarClipPlane(float value) {
    if (!Refused(*this, "the far clip plane", value)) farClipPlane = value;
}

bool Camera::SeesLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are turned away first. A mask of 5 shows layers 0 and 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

UI::Rect Camera::PixelRect() const {
    const float w = static_cast<float>(UI::Screen::Width());
    const float h = static_cast<float>(UI::Screen::Height());
    // Fractions outside the screen are cut to it, as a viewport cannot leave the screen.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    // The edges are clamped, not the width: x -0.25 with width 0.5 on an 800 pixel wide screen
    // gives x 0 and 200 pixels. A negative width ends as 0.
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::Aspect() const {
    const UI::Rect px = PixelRect();
    return (px.width > 0.0f && px.height > 0.0f) ? px.width / px.height : 1.0f;
}

glm::vec2 Camera::HalfExtents(float depthAlong) const {
    float halfHeight = 0.0f;
    if (orthographic) {
        halfHeight = std::max(std::isfinite(orthographicSize) ? orthographicSize : 5.0f, kTiny);
    } else {
        const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, kTiny, 179.0f);
        // At 90 degrees and depth 2 the half height is 2; an aspect of 1.5 makes the half width 3.
        // A negative depth gives negative extents.
        halfHeight = depthAlong * std::tan(glm::radians(fov) * 0.5f);
    }
    return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const SceneObject* o = Owner();
    const glm::vec3 local = glm::inverse(o->Rotation()) * (world - o->Position());
    const glm::vec2 half = HalfExtents(Divisible(local.z));
    // Behind a perspective camera half is negative, so x and y come out mirrored; check z before
    // using them.
    const glm::vec2 ndc = glm::vec2(local.x, local.y) / half;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const SceneObject* o = Owner();
    const glm::vec2 ndc = glm::vec2(viewport.x, viewport.y) * 2.0f - 1.0f;
    // At depth 0 in perspective the extents are 0, so every viewport point maps to the camera's
    // position.
    const glm::vec2 half = HalfExtents(viewport.z);
    const glm::vec3 local(ndc * half, viewport.z);
    return o->Position() + o->Rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const UI::Rect px = PixelRect();
    return {(screen.x - px.x) / std::max(px.width, kTiny), (screen.y - px.y) / std::max(px.height, kTiny), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const UI::Rect px = PixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    const SceneObject* o = Owner();
    const glm::quat rotation = o->Rotation();
    const glm::vec2 ndc = glm::vec2(viewport.x, viewport.y) * 2.0f - 1.0f;
    const float nearPlane = std::isfinite(nearClipPlane) ? nearClipPlane : 0.0f;
    Ray ray;
    if (orthographic) {
        const glm::vec3 local(ndc * HalfExtents(1.0f), nearPlane);
        ray.origin = o->Position() + rotation * local;
        ray.direction = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    } else {
        // Through the point at depth 1; the ray starts where that line meets the near plane.
        const glm::vec3 atOne(ndc * HalfExtents(1.0f), 1.0f);
        // The point has depth 1, so scaling it by the near distance puts the origin at that depth:
        // 0.3 turns (0.5, 0, 1) into (0.15, 0, 0.3). A negative near plane counts as 0, the eye
        // itself.
        ray.origin = o->Position() + rotation * (atOne * std::max(nearPlane, 0.0f));
        ray.direction = glm::normalize(rotation * atOne);
    }
    return ray;
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera::Camera() { Registry().push_back(this); }

// Without this All() would hand out a dangling pointer. Making or destroying a camera while
// looping over All() can invalidate the loop's iterators.
Camera::~Camera() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::All() { return Registry(); }

} // namespace Engine
