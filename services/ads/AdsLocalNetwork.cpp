/*
 * Plays out a show without an SDK. Show picks the settings by the logic's kind, and the outcome
 * goes back through ReportShowEnded or ReportShowFailed, from a routine on the host or, without a
 * usable host, inside Show itself.
 */
#include "services/ads/AdsLocalNetwork.h"

#include "engine/Routine.h"
#include "services/ads/AdsLogicIronSource.h"

namespace Qorv {

namespace {

// The settings are a copy, so a show under way keeps its delay and result even if the fields
// change meanwhile.
Engine::Routine Report(Engine::Ref<AdsLogicIronSource> logic, AdsLocalSettings settings) {
    if (settings.enabled && settings.delay > 0.0) co_await Engine::WaitUnscaledSeconds{settings.delay};
    else co_await Engine::NextFrame{};
    // The logic can go away during the wait; its result is then dropped.
    AdsLogicIronSource* live = logic.Get();
    if (!live) co_return;
    if (settings.enabled) live->ReportShowEnded(settings.result);
    else live->ReportShowFailed(0);
}

} // namespace

bool AdsLocalNetwork::Ready(const AdsLogicIronSource& logic) { return For(logic.Type()).enabled; }

void AdsLocalNetwork::Show(AdsLogicIronSource& logic) {
    const AdsLocalSettings& settings = For(logic.Type());
    Engine::Behaviour* runner = host.Get();
    if (runner && runner->IsActiveAndEnabled() && !runner->IsDestroying()) {
        runner->StartRoutine(Report(Engine::Ref<AdsLogicIronSource>(&logic), settings));
        return;
    }
    // No frames to wait on: report at once (the mediation still hands the answer on a later frame).
    if (settings.enabled) logic.ReportShowEnded(settings.result);
    else logic.ReportShowFailed(0);
}

} // namespace Qorv
