/*
 * Runs a row of icons that seems endless by moving icons from one end to the other. Each frame is
 * in one of three states: dragging, gliding to the target (canSnap), or coasting until the scroll
 * is slow enough for Settle. Settle fixes the target, rotates the row and shifts the content back
 * by the same distance, then lets the glide begin. The arrows and the page request choose the
 * target themselves and set skipTargetSearch so that Settle keeps it.
 */
#include "editions/kids/ScrollRectSnap3.h"

#include "editions/kids/ScrollRectSnapBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLocationIcon.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

namespace Qorv::ZIVIDA {

// ---- the shared part ----

// ---- the endless carousel ----

void ScrollRectSnap3::OnStarted() {
    ScrollRectSnapBase::OnStarted();
    StartRoutine(Prepare(Engine::Ref<ScrollRectSnap3>(this)));
}

Engine::Routine ScrollRectSnap3::Prepare(Engine::Ref<ScrollRectSnap3> self) {
    co_await Engine::EndOfFrame{};
    ScrollRectSnap3* snap = self.Get();
    if (!snap) co_return;
    // Collected before the first rotation: possibleTargets keeps this order for good, and Settle
    // counts its steps round that list while the icons themselves change places.
    snap->CollectTargets();
    // Without icons there is no first anchor: the carousel stays idle.
    if (snap->possibleTargets.empty()) co_return;
    snap->target = snap->possibleTargets.front();
    snap->cachedTarget = snap->possibleTargets.front();
    // Puts two icons to the left of the first: a row 0 1 2 3 4 5 becomes 4 5 0 1 2 3, with 0 then
    // centred.
    snap->ShiftRight(2);
    snap->SnapImmediately();
    snap->canSnap = true;
    // Set after the snap, so the following frames glide from the first icon to the played one.
    if (Engine::SceneObject* played = snap->PlayedTarget()) snap->target.Reset(played);
}

void ScrollRectSnap3::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::RequestPage || ExtensionMethods::Get<Page>(parameters, 0) != Page::Base) return;
    // Settle needs the former target to work out how far to rotate, so it is saved before the new
    // one is set.
    cachedTarget = target;
    if (Engine::SceneObject* played = PlayedTarget()) target.Reset(played);
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
    SnapImmediately();
}

void ScrollRectSnap3::MoveLeft() {
    if (possibleTargets.empty()) return;
    cachedTarget = target;
    const int index = IndexOf(target.Get());
    const int count = static_cast<int>(possibleTargets.size());
    // Wraps round: the first index, and also -1 for a target not in the list, leads to the last
    // icon.
    target = possibleTargets[static_cast<size_t>(index <= 0 ? count - 1 : index - 1)];
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
}

void ScrollRectSnap3::MoveRight() {
    if (possibleTargets.empty()) return;
    cachedTarget = target;
    const int index = IndexOf(target.Get());
    const int count = static_cast<int>(possibleTargets.size());
    target = possibleTargets[static_cast<size_t>(index < 0 || index + 1 >= count ? 0 : index + 1)];
    dragging = false;
    canSnap = false;
    skipTargetSearch = true;
}

// Reading the rectangle right after marking it forces the layout now, so that X measures the icons
// in their new places.
void ScrollRectSnap3::RebuildLayout() {
    if (Engine::UI::RectTransform* rect = content.Get()) {
        rect->MarkLayoutDirty();
        rect->GetRect();
    }
}

void ScrollRectSnap3::ShiftRight(int cycles) {
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    Engine::SceneObject* row = rect->Owner();
    for (int c = 0; c < cycles && row->ChildCount() > 1; ++c) row->Child(row->ChildCount() - 1)->SetSiblingIndex(0);
    RebuildLayout();
}

void ScrollRectSnap3::ShiftLeft(int cycles) {
    Engine::UI::RectTransform* rect = content.Get();
    if (!rect) return;
    Engine::SceneObject* row = rect->Owner();
    for (int c = 0; c < cycles && row->ChildCount() > 1; ++c) row->Child(0)->SetAsLastSibling();
    RebuildLayout();
}

void ScrollRectSnap3::ResetScrollRect() {
    if (Engine::UI::ScrollRect* view = scrollRect.Get()) {
        view->SetEnabled(false);
        view->SetEnabled(true);
    }
    // With both flags off, the next frames coast and then settle as after an ordinary release.
    dragging = false;
    canSnap = false;
}

void ScrollRectSnap3::OnFrame() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    if (dragging) {
        if (std::fabs(view->Velocity().x) > scrollMaxVelocity) ResetScrollRect();
        return;
    }
    if (canSnap) {
        // Horizontal inertia is cancelled so that it does not add to the glide.
        view->SetVelocity({0.0f, view->Velocity().y});
        if (speed <= 0.0f) return;
        MoveTowardTarget(static_cast<float>(Engine::Time::DeltaTime()));
        return;
    }
    if (std::fabs(view->Velocity().x) < velocityThreshold) Settle();
}

void ScrollRectSnap3::Settle() {
    if (skipTargetSearch) {
        // Holds for one settling only; the next swipe searches for the nearest icon again.
        skipTargetSearch = false;
    } else {
        cachedTarget = target;
        target.Reset(FindNearestValue());
    }
    canSnap = true;
    speed = originalSpeed;
    int n = IndexOf(cachedTarget.Get());
    const int a = IndexOf(target.Get());
    if (n < 0 || a < 0) return;
    const int count = static_cast<int>(possibleTargets.size());
    // The target lies to the left, so the steps are counted backwards through the list, wrapping
    // from 0 to the last index.
    if (X(cachedTarget.Get()) > X(target.Get())) {
        int steps = 0;
        while (n != a) {
            n = n - 1 < 0 ? count - 1 : n - 1;
            ++steps;
        }
        ShiftRight(steps);
        Snap(-std::fabs(X(cachedTarget.Get()) - X(target.Get())));
    } else {
        int steps = 0;
        while (n != a) {
            n = n + 1 >= count ? 0 : n + 1;
            ++steps;
        }
        // With the row 4 5 0 1 2 3, going from 0 to 1 takes one step and gives 5 0 1 2 3 4. At a
        // spacing of 300 the target has jumped 300 to the left, and the Snap by +300 puts it back
        // where it was seen, ready for the glide.
        ShiftLeft(steps);
        Snap(std::fabs(X(cachedTarget.Get()) - X(target.Get())));
    }
}

// ---- the finite carousel ----

} // namespace Qorv::ZIVIDA
