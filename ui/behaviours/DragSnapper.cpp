/*
 * Turns an item index into a normalised scroll position and moves the scroll view there in a
 * routine. Snaps go through SetItem: NextItem feeds it from CurrentItem, SnapTarget supplies the
 * end and Glide does the moving, on the axis that direction selects. The single routine handle
 * lets a new snap, or the start or end of a drag, cancel the glide in progress. Duration is fixed
 * when a snap starts, so a later change of speed affects only the next one, while curve is read
 * every frame.
 */
#include "ui/behaviours/DragSnapper.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Plix::UI {

void DragSnapper::OnStarted() {
    if (!scrollRect)
        if (Engine::SceneObject* object = Owner()) scrollRect.Reset(object->GetComponent<Engine::UI::ScrollRect>());
}

void DragSnapper::SetItemCount(int32_t value) {
    if (value < 1) {
        Engine::Log::Error("[DragSnapper] " + Name() + ": an item count of " + std::to_string(value) +
                               " is refused; it stays " + std::to_string(itemCount),
                           this);
        return;
    }
    itemCount = value;
    // Speed is in normalised lengths per second, so more items mean a slower glide: with
    // speedInterpolation 8, 4 items give 2 and 16 items give 0.5.
    speed = speedInterpolation / static_cast<float>(value);
}

float DragSnapper::Delta() const { return 1.0f / (static_cast<float>(itemCount) - elementSize); }

bool DragSnapper::SnapTarget(int item, float& end) const {
    if (itemCount < 2) return false;
    const float span = static_cast<float>(itemCount) - elementSize;
    if (span == 0.0f || !std::isfinite(span)) return false;
    const float b = 1.0f / span;
    // With 10 items and an elementSize of 3.75, b is 0.16 and item 4 ends at 0.64 + 0.08 - 0.3 =
    // 0.42.
    end = b * static_cast<float>(item) + b / 2.0f - elementSize * b / 2.0f;
    if (item > itemCount - 3) {
        // The start rule below tests this new value: with 3 items, item 1 becomes 2 and stays at
        // the end, while with 2 items every target is the start.
        item = itemCount - 1;
        end = 1.0f;
    }
    if (item <= 1) end = 0.0f;
    return true;
}

void DragSnapper::SetItem(int item) {
    // Comes before the checks, so even a refused snap halts the running one.
    snapRoutine.Stop();
    if (!scrollRect) {
        Engine::Log::Error("Scroll Rect can not be null", this);
        return;
    }
    if (itemCount < 2) return;
    const float span = static_cast<float>(itemCount) - elementSize;
    if (span == 0.0f || !std::isfinite(span)) {
        Engine::Log::Error("[DragSnapper] " + Name() + ": " + std::to_string(itemCount) +
                               " items with an element size as large leave no span between items; nothing moves",
                           this);
        return;
    }
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        Engine::Log::Error("[DragSnapper] " + Name() + ": a snap needs a speed above 0; nothing moves", this);
        return;
    }
    float end = 0.0f;
    // The checks above already rule out each case in which SnapTarget returns false, so its result
    // is not tested.
    SnapTarget(item, end);
    const float start = Position();
    // Going from 0 to 0.42 at speed 0.5 takes 0.84 s.
    const float duration = std::abs((end - start) / speed);
    snapRoutine = StartRoutine(Glide(Engine::Ref<DragSnapper>(this), start, end, duration));
}

int DragSnapper::CurrentItem() {
    if (!scrollRect) return 0;
    const float b = Delta();
    if (!std::isfinite(b) || b == 0.0f) return 0;
    // Halfway between two items goes to the even one.
    return static_cast<int>(std::nearbyint(Position() / b));
}

void DragSnapper::NextItem(int step) { SetItem(CurrentItem() + step); }

void DragSnapper::OnBeginDrag(Engine::UI::PointerEventData&) { snapRoutine.Stop(); }

void DragSnapper::OnEndDrag(Engine::UI::PointerEventData&) { snapRoutine.Stop(); }

float DragSnapper::Position() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view) return 0.0f;
    return direction == SnapDirection::Horizontal ? view->HorizontalNormalizedPosition()
                                                  : view->VerticalNormalizedPosition();
}

void DragSnapper::SetPosition(float value) {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    if (direction == SnapDirection::Horizontal) view->SetHorizontalNormalizedPosition(value);
    else view->SetVerticalNormalizedPosition(value);
}

Engine::Routine DragSnapper::Glide(Engine::Ref<DragSnapper> self, float start, float end, float duration) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await Engine::EndOfFrame{};
        DragSnapper* snapper = self.Get();
        if (!snapper) co_return;
        const float dt = static_cast<float>(Engine::Time::DeltaTime());
        // A snap to the current position has a duration of 0 and finishes in one pass instead of
        // dividing by it.
        progress = duration > 0.0f ? std::min(1.0f, progress + dt / duration) : 1.0f;
        // A curve that overshoots cannot carry the view beyond start or end.
        const float mix = std::clamp(snapper->curve.Evaluate(progress), 0.0f, 1.0f);
        snapper->SetPosition(start + (end - start) * mix);
    }
    co_await Engine::EndOfFrame{};
    // Lands exactly on the target even if the curve does not finish at 1.
    if (DragSnapper* snapper = self.Get()) snapper->SetPosition(end);
}

} // namespace Plix::UI
