/*
 * Moves a row of icons in fixed order so that one rests at the centre. After a drag it waits for
 * the scrolling to slow down, picks the nearest anchor and glides to it over several late frames,
 * until speed drops to 0.
 */
#include "editions/kids/ScrollRectSnap2.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <cmath>
#include <limits>

namespace Qorv::ZIVIDA {

void ScrollRectSnap2::OnStarted() {
    ScrollRectSnapBase::OnStarted();
    StartRoutine(Prepare(Engine::Ref<ScrollRectSnap2>(this)));
}

// Takes a Ref because the component may be destroyed during the wait; the routine then just ends.
Engine::Routine ScrollRectSnap2::Prepare(Engine::Ref<ScrollRectSnap2> self) {
    co_await Engine::EndOfFrame{};
    ScrollRectSnap2* snap = self.Get();
    if (!snap) co_return;
    snap->CollectTargets();
    if (snap->possibleTargets.empty()) co_return;
    // The fourth icon when the row has four; a shorter row starts on its last.
    const size_t start = std::min<size_t>(3, snap->possibleTargets.size() - 1);
    snap->target = snap->possibleTargets[start];
    snap->SetContentX(snap->contentStartOffset);
}

void ScrollRectSnap2::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::RequestPage) return;
    // Without a played icon the present target stays and is centred again.
    if (Engine::SceneObject* played = PlayedTarget()) target.Reset(played);
    SnapImmediately();
}

void ScrollRectSnap2::OnLateFrame() {
    Engine::UI::ScrollRect* view = scrollRect.Get();
    if (!view || dragging || possibleTargets.empty()) return;
    if (canSnap) {
        view->SetVelocity({0.0f, view->Velocity().y});
        if (speed <= 0.0f) return;
        Engine::SceneObject* anchor = target.Get();
        if (!anchor) return;
        // Remembers the side before the move: a target at x = 100 gives -1, and finding it below 0
        // afterwards means it has crossed the centre.
        sign = X(anchor) > 0.0f ? -1 : 1;
        if (MoveTowardTarget(static_cast<float>(Engine::Time::DeltaTime()))) return;
        const float x = X(anchor);
        // The glide also ends when it has carried the target over the centre.
        if ((x > 0.0f && sign == 1) || (x < 0.0f && sign == -1)) {
            speed = 0.0f;
            SnapImmediately();
        }
        return;
    }
    if (std::fabs(view->Velocity().x) < velocityThreshold) {
        target.Reset(FindNearestValue());
        // The last glide ended by setting speed to 0, so it has to be restored for this one.
        speed = originalSpeed;
        canSnap = true;
    }
}

} // namespace Qorv::ZIVIDA
