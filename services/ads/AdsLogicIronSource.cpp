/*
 * Shared core of the network-bound logics. A concrete logic passes Load and Show to NetworkLoad
 * and NetworkShow, the network's events come back to the concrete logic, and that calls Answer or
 * ReloadLater. NetworkShow arms the handler and Answer uses it up, which is what limits a show to
 * one result.
 */
#include "services/ads/AdsLogicIronSource.h"

#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "engine/Log.h"
#include "engine/Routine.h"

#include <utility>

namespace Qorv {

namespace {

// Networks report a failed load at once; asking again at once would spin, so reloads wait.
constexpr double ReloadDelaySeconds = 3.0;

// Unscaled: a paused game (time scale 0) still gets its ads loaded.
Engine::Routine LoadAfter(Engine::Ref<AdsLogicIronSource> logic, double seconds) {
    co_await Engine::WaitUnscaledSeconds{seconds};
    // The logic may be destroyed during the wait, so it is looked up again before use.
    if (AdsLogicIronSource* live = logic.Get()) live->Load({});
}

} // namespace

// The handler is copied into callback first and moved into resultHandler second. Members are set
// in declaration order, so callback must stay declared before resultHandler, or it would copy a
// moved-from function.
AdsLogicIronSource::AdsLogicIronSource(std::string placementId, std::string platformId,
                                       std::function<void(bool)> callback)
    : placementId(std::move(placementId)), platformId(std::move(platformId)), callback(callback),
      resultHandler(std::move(callback)) {}

AdsLogicIronSource::~AdsLogicIronSource() {
    // The derived part is already destroyed here, so a network's UnSubscribe must not call Type or
    // the other pure virtual methods of the logic.
    if (IAdsNetwork* current = Network()) current->UnSubscribe(*this);
    if (ExtensionsBase::Exists(StaticType::Routines))
        if (auto* routines = ExtensionsBase::Instance<IRoutines>(StaticType::Routines))
            routines->StopStaticRoutine(this);
}

void AdsLogicIronSource::SetNetwork(IAdsNetwork* value) {
    if (value == Network()) return;
    // UnSubscribe and Subscribe both act on the current network, so the old one is unhooked before
    // Reset and the new one hooked after it.
    UnSubscribe();
    network.Reset(value);
    Subscribe();
}

void AdsLogicIronSource::Subscribe() {
    if (IAdsNetwork* current = Network()) current->Subscribe(*this);
}

void AdsLogicIronSource::UnSubscribe() {
    if (IAdsNetwork* current = Network()) current->UnSubscribe(*this);
}

bool AdsLogicIronSource::NetworkReady() {
    IAdsNetwork* current = Network();
    return current && current->Ready(*this);
}

void AdsLogicIronSource::NetworkLoad() {
    if (IAdsNetwork* current = Network()) current->Load(*this);
}

void AdsLogicIronSource::NetworkShow() {
    // Armed before the network is asked, because a network may report the result from inside its
    // Show, as the local one does without a usable host.
    callback = resultHandler;
    if (IAdsNetwork* current = Network()) {
        current->Show(*this);
        return;
    }
    Engine::Log::Error("Ads placement '" + placementId + "' has no ad network: the ad is not shown");
    Answer(false);
}

void AdsLogicIronSource::Answer(bool result) {
    // Events that arrive after the show was answered stop here.
    if (!callback) return;
    // The handler is taken out and cleared before it runs: a nested Answer finds nothing to run,
    // and a show started from inside the handler keeps the callback it has just armed.
    std::function<void(bool)> taken = std::move(callback);
    callback = nullptr;
    taken(result);
}

void AdsLogicIronSource::ReloadLater() {
    auto* routines = ExtensionsBase::Exists(StaticType::Routines)
                         ? ExtensionsBase::Instance<IRoutines>(StaticType::Routines)
                         : nullptr;
    if (!routines) {
        Engine::Log::Error("No routine host: ads placement '" + placementId + "' is not loaded again");
        return;
    }
    routines->StartStaticRoutine(this, LoadAfter(Engine::Ref<AdsLogicIronSource>(this), ReloadDelaySeconds));
}

} // namespace Qorv
