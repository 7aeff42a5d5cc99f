#include "editions/followers/labels/ScreenMarker.h"

#include "core/contracts/IMainCamera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Qorv::MABBEX {

float ScreenMarker::SignedAngle(glm::vec2 from, glm::vec2 to) {
    if (glm::dot(from, from) <= 0.0f || glm::dot(to, to) <= 0.0f) return 0.0f;
    const float cross = from.x * to.y - from.y * to.x;
    return glm::degrees(std::atan2(cross, glm::dot(from, to)));
}

glm::vec2 ScreenMarker::ViewportOf(const Engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    if (camera.Orthographic() || viewport.z >= 0.0f) return glm::vec2(viewport);
    // Behind a perspective camera the projection comes out mirrored through the screen's middle.
    // Mirrored back, it gives the side the point lies on; it is pushed out to the viewport's edge
    // (or beyond) so that it never counts as on screen.
    glm::vec2 away = glm::vec2(0.5f) - glm::vec2(viewport);
    const float reach = std::max(std::abs(away.x), std::abs(away.y));
    if (reach <= 1e-6f) return {0.5f, -0.5f};
    if (reach < 0.5f) away *= 0.5f / reach;
    return glm::vec2(0.5f) + away * 2.0f;
}

void ScreenMarker::TakeParent() {
    Engine::SceneObject* up = Owner() ? Owner()->Parent() : nullptr;
    parent.Reset(up ? Engine::UI::RectTransform::Of(up) : nullptr);
    if (Engine::UI::RectTransform* area = parent.Get()) rect = area->GetRect();
    center = rect.Size() * 0.5f;
}

bool ScreenMarker::Place(glm::vec3 world, float lift) {
    IMainCamera* service = MainCamera();
    const Engine::Camera* camera = service ? service->Camera() : nullptr;
    if (!camera) {
        if (!cameraMissingLogged)
            Engine::Log::Error(Name() + ": there is no main camera; the marker stays where it is", this);
        cameraMissingLogged = true;
        return false;
    }
    // An area laid out after the marker was made (the canvas scales on its first frame).
    if ((rect.width <= 0.0f || rect.height <= 0.0f) && parent.Get()) rect = parent->GetRect();
    const float w = rect.width;
    const float h = rect.height;
    onScreen = true;
    const glm::vec2 viewport = ViewportOf(*camera, world);
    pos = glm::vec2(viewport.x * w, viewport.y * h + lift);
    center = pos;
    if (pos.x > w - offsetDown.x || pos.x < offsetDown.x) {
        pos.x = std::clamp(pos.x, offsetUp.x, std::max(offsetUp.x, w - offsetDown.x));
        onScreen = false;
    }
    if (pos.y > h - offsetDown.y || pos.y < offsetDown.y) {
        pos.y = std::clamp(pos.y, offsetUp.y, std::max(offsetUp.y, h - offsetDown.y));
        onScreen = false;
    }
    eulerAngles.z = onScreen ? 0.0f : SignedAngle(angle, pos - center);
    if (Engine::UI::RectTransform* turned = rotator.Get())
        turned->Owner()->SetLocalRotation(glm::quat(glm::radians(eulerAngles)));
    if (Engine::UI::RectTransform* own = RectTransform()) own->SetAnchoredPosition(pos);
    return true;
}

} // namespace Qorv::MABBEX
