/*
 * Keeps a screen item over a point of the world. A frame runs from the target through the lookup
 * of camera and scaler to the projection, and ends in a move and a fade. Pixels become canvas
 * units by one factor, used both for the target's point and for the item's first measured
 * position, so the two can be compared. After that first reading the position is remembered rather
 * than measured, and PlaceAt keeps it in step with the moves.
 */
#include "action/match/labels/ItemContext.h"

#include "core/contracts/IMainCamera.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Qorv::UI {

namespace {

// The scaler on the item's own root canvas wins; the first one found under the world's roots is
// the fallback and may belong to another canvas. Null when neither exists.
Engine::UI::CanvasScaler* FindScaler(Engine::UI::RectTransform* rect, Engine::World* world) {
    if (rect) {
        if (Engine::UI::Canvas* canvas = rect->GetCanvas()) {
            Engine::UI::Canvas* root = canvas->RootCanvas();
            if (auto* scaler = (root ? root : canvas)->Owner()->GetComponent<Engine::UI::CanvasScaler>()) return scaler;
        }
    }
    if (!world) return nullptr;
    for (Engine::SceneObject* object : world->Roots())
        if (auto* scaler = object->GetComponentInChildren<Engine::UI::CanvasScaler>()) return scaler;
    return nullptr;
}

} // namespace

void ItemContext::SetTarget(Engine::SceneObject* value) {
    target.Reset(value);
    Owner()->SetActive(value != nullptr);
}

float ItemContext::AlphaForAngle(float degrees) { return std::clamp(1.0f - degrees / 90.0f, 0.0f, 1.0f); }

// Measured from the rect's screen matrix once, then answered from the cache, so a move made other
// than by PlaceAt goes unnoticed here.
glm::vec2 ItemContext::Position() {
    if (positionKnown) return position;
    if (Engine::UI::RectTransform* rect = RectTransform()) {
        const float factor = CanvasFactor();
        position = Engine::UI::RectTransform::Project(rect->ScreenMatrix(), glm::vec2(0.0f)) / factor;
    }
    positionKnown = true;
    return position;
}

void ItemContext::OnFrame() {
    Engine::SceneObject* followed = target.Get();
    if (!followed) {
        TargetLost();
        return;
    }
    if (!FindViewAndScaler()) return;
    Follow(*followed);
}

void ItemContext::TargetLost() { Owner()->SetActive(false); }

// With both pieces missing but findable and bothNow false, the first call takes the camera, the
// second the scaler, and the third returns true.
bool ItemContext::FindViewAndScaler(bool bothNow) {
    bool missing = false;
    if (!mainCamera.Get()) {
        IMainCamera* service = MainCamera();
        mainCamera.Reset(service ? service->Camera() : nullptr);
        if (!bothNow) return false;
        missing = true;
    }
    if (!canvasScaler.Get()) {
        canvasScaler.Reset(FindScaler(RectTransform(), GetWorld()));
        // A canvas without a scaler is placed by its own scale factor after the first look.
        if (!scalerLooked) missing = true;
        scalerLooked = true;
    }
    return !missing && mainCamera.Get();
}

float ItemContext::CanvasFactor() const {
    float factor = 1.0f;
    if (const Engine::UI::CanvasScaler* scaler = canvasScaler.Get()) {
        factor = scaler->UiScaleMode() == Engine::UI::ScaleMode::ScaleWithScreenSize
                     ? scaler->ComputeScaleFactor(glm::vec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height()))
                     : scaler->ScaleFactor();
    } else if (Engine::UI::RectTransform* rect = RectTransform()) {
        if (Engine::UI::Canvas* canvas = rect->GetCanvas()) {
            Engine::UI::Canvas* root = canvas->RootCanvas();
            factor = (root ? root : canvas)->ScaleFactor();
        }
    }
    // Callers divide by the result, so zero, negative and non-finite factors fall back to 1.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

bool ItemContext::ToCanvas(glm::vec3 world, glm::vec2& point) const {
    const Engine::Camera* camera = mainCamera.Get();
    if (!camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Returns before point is written, so the caller must not read it after false.
    if (screen.z < 0.0f) return false;
    point = glm::vec2(screen) / CanvasFactor();
    return true;
}

void ItemContext::PlaceAt(glm::vec2 point) {
    const glm::vec2 from = Position();
    // Shifts the anchored position by the difference, so anchors need no conversion: going from
    // 100 to 110 on the canvas turns an anchored x of -50 into -40.
    if (Engine::UI::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(rect->AnchoredPosition() + point - from);
    position = point;
}

void ItemContext::Follow(Engine::SceneObject& followed) {
    glm::vec2 point;
    if (!ToCanvas(followed.Position() + localOffset, point)) {
        HideBehind(true);
        return;
    }
    HideBehind(false);
    const glm::vec2 current = Position();
    // At 60 frames a second t is 15 / 60 = 0.25, so a gap of 40 units closes by 10; frames of 1/15
    // s or longer cover the whole gap.
    const float t = std::clamp(FollowSpeed * static_cast<float>(Engine::Time::DeltaTime()), 0.0f, 1.0f);
    const glm::vec2 next = glm::distance(point, current) > JumpDistance ? point : glm::mix(current, point, t);
    // At t = 0.25 the item rests once the gap is 1 unit or less, as the step is then at most 0.25.
    if (glm::distance(next, current) > MinStep) PlaceAt(next);
    Fade(followed);
}

void ItemContext::Fade(const Engine::SceneObject& followed) {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    const Engine::Camera* camera = mainCamera.Get();
    if (!group || !camera) return;
    const Engine::SceneObject* eye = camera->Owner();
    const glm::vec3 forward = eye->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 toTarget = followed.Position() - eye->Position();
    const float length = glm::length(toTarget);
    // A target at the camera's own position stands in plain view.
    const float cosine = length > 0.0f ? std::clamp(glm::dot(forward, toTarget / length), -1.0f, 1.0f) : 1.0f;
    group->SetAlpha(AlphaForAngle(glm::degrees(std::acos(cosine))));
}

void ItemContext::HideBehind(bool hide) {
    // Alpha is written here on a change of state alone, which leaves Fade's value standing on the
    // frames between.
    if (hide == hiddenBehind) return;
    hiddenBehind = hide;
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        group = hidingGroup.Get();
        if (!group && hide) {
            group = Owner()->GetComponent<Engine::UI::CanvasGroup>();
            if (!group) group = Owner()->AddComponent<Engine::UI::CanvasGroup>();
            hidingGroup.Reset(group);
        }
    }
    // Coming back, a canvas group takes its view-angle alpha in the same frame.
    if (group) group->SetAlpha(hide ? 0.0f : 1.0f);
}

} // namespace Qorv::UI
