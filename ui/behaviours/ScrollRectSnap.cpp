/*
 * Lets a strip glide freely after a drag, then moves its content to a slot. Two flags steer
 * OnLateFrame: dragging stops it, and canSnap separates the wait for the glide to slow from the
 * move toward target. Both drag handlers clear canSnap, so a release always waits for the glide
 * before a target is chosen.
 */
#include "ui/behaviours/ScrollRectSnap.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>

namespace Qorv::UI {

void ScrollRectSnap::OnStarted() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    content.Reset(view->Content());
    // Off and on again, so that the view takes its content's bounds afresh.
    view->SetEnabled(false);
    view->SetEnabled(true);
}

// With step -100, slot 1 has upper -150 and lower -50, so x = -120 gives -100. Both bounds are
// exclusive, and slot is left unwritten when false is returned.
bool ScrollRectSnap::NearestSlot(float x, float& slot) const {
    for (int i = 0; i < SlotCount; ++i) {
        const float upper = step * static_cast<float>(i + 1) - step / 2.0f;
        const float lower = step * static_cast<float>(i) - step / 2.0f;
        if (x > upper && x < lower) {
            slot = (lower + upper) / 2.0f;
            return true;
        }
    }
    return false;
}

void ScrollRectSnap::OnBeginDrag(Engine::UI::PointerEventData&) {
    dragging = true;
    canSnap = false;
}

void ScrollRectSnap::OnEndDrag(Engine::UI::PointerEventData&) {
    dragging = false;
    canSnap = false;
}

void ScrollRectSnap::OnLateFrame() {
    if (dragging) return;
    Engine::UI::ScrollRect* view = scrollRect.Get();
    Engine::UI::RectTransform* moved = content.Get();
    if (!view || !moved) return;
    if (step == 0.0f || !std::isfinite(step) || !(speed > 0.0f) || !std::isfinite(speed)) {
        if (!refusedLogged)
            Engine::Log::Error("[ScrollRectSnap] " + Name() +
                                   ": snapping needs a step other than 0 and a speed above 0; the strip scrolls freely",
                               this);
        refusedLogged = true;
        return;
    }
    // Cleared so that settings which turn bad again are logged again.
    refusedLogged = false;
    if (canSnap) {
        const glm::vec2 position = moved->AnchoredPosition();
        // The longest move this frame: speed 5 over 0.02 s gives 0.1. Within that distance x
        // becomes target exactly, so it never overshoots.
        const float most = speed * static_cast<float>(Engine::Time::DeltaTime());
        const float distance = target - position.x;
        const float x = std::abs(distance) <= most ? target : position.x + std::copysign(most, distance);
        if (x != position.x) moved->SetAnchoredPosition({x, position.y});
        return;
    }
    const glm::vec2 velocity = view->Velocity();
    if (std::abs(velocity.x) < velocityThreshold) {
        view->SetVelocity({0.0f, velocity.y});
        float slot = 0.0f;
        // If no slot holds x, the content goes back to the last target, 0 at first.
        if (NearestSlot(moved->AnchoredPosition().x, slot)) target = slot;
        canSnap = true;
    }
}

} // namespace Qorv::UI
