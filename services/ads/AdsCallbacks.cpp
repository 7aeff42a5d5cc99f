/*
 * Puts a call off to the next frame where the host can run a routine.
 */
#include "services/ads/AdsCallbacks.h"

#include "engine/Routine.h"

namespace Qorv {

namespace {

// Taken by value, so the coroutine owns the call while it is suspended.
Engine::Routine CallAfterFrame(std::function<void()> call) {
    co_await Engine::NextFrame{};
    if (call) call();
}

} // namespace

void CallNextFrame(Engine::Behaviour& host, std::function<void()> call) {
    if (!call) return;
    if (host.IsActiveAndEnabled() && !host.IsDestroying()) {
        host.StartRoutine(CallAfterFrame(std::move(call)));
        return;
    }
    call();
}

} // namespace Qorv
