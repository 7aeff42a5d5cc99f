/*
 * Maps AppLovin interstitial events to reloads and to the one result of a show. Load and Show go
 * to the network helpers of the base class, which also hold the handler that Answer runs. The two
 * Report methods replay a general outcome as this network's events, with the closed event last.
 */
#include "services/ads/AdsLogicAppLovinInterstial.h"

#include "engine/Log.h"

#include <utility>

namespace Qorv {

AdsLogicAppLovinInterstial::AdsLogicAppLovinInterstial(std::string placementId, std::string platformId,
                                                       std::function<void(bool)> callback)
    : AdsLogicIronSource(std::move(placementId), std::move(platformId), std::move(callback)) {
    // The parameter of the same name has already been moved from, so the text must come from the
    // member.
    Engine::Log::Error(this->placementId + " Subscribe");
}

void AdsLogicAppLovinInterstial::Load(const MessageParameters& parameters) {
    (void)parameters;
    NetworkLoad();
}

void AdsLogicAppLovinInterstial::Show(const MessageParameters& parameters) {
    (void)parameters;
    NetworkShow();
}

void AdsLogicAppLovinInterstial::OnInterstitialFailedEvent(const std::string& unitId, int errorCode) {
    (void)unitId;
    (void)errorCode;
    // A failed load waits before it is tried again; calling Load here could loop, since the
    // failure may be reported at once.
    ReloadLater();
}

void AdsLogicAppLovinInterstial::InterstitialFailedToDisplayEvent(const std::string& unitId, int errorCode) {
    (void)unitId;
    (void)errorCode;
    Load({});
}

void AdsLogicAppLovinInterstial::OnInterstitialDismissedEvent(const std::string& unitId) {
    (void)unitId;
    Load({});
}

// Answer clears the handler, so a second closed event for the same show does nothing.
void AdsLogicAppLovinInterstial::RewardedVideoAdClosedEvent() { Answer(false); }

// Nothing is recorded here because Ready asks the network each time.
void AdsLogicAppLovinInterstial::OnInterstitialLoadedEvent(const std::string& unitId) { (void)unitId; }
void AdsLogicAppLovinInterstial::RewardedVideoAdOpenedEvent() {}
void AdsLogicAppLovinInterstial::RewardedVideoAdStartedEvent() {}
void AdsLogicAppLovinInterstial::RewardedVideoAdEndedEvent() {}
void AdsLogicAppLovinInterstial::RewardedVideoAvailabilityChangedEvent(bool available) { (void)available; }

// Only the closed event answers; every show ends with it, so each show is answered once.
void AdsLogicAppLovinInterstial::ReportShowFailed(int errorCode) {
    // The next ad is requested before the closed event runs the result handler.
    InterstitialFailedToDisplayEvent(platformId, errorCode);
    RewardedVideoAdClosedEvent();
}

// Both values of completed end in Answer(false); the flag only chooses which event asks for the
// next ad.
void AdsLogicAppLovinInterstial::ReportShowEnded(bool completed) {
    // An interstitial that did not complete is one the network could not show.
    if (completed) OnInterstitialDismissedEvent(platformId);
    else InterstitialFailedToDisplayEvent(platformId, 0);
    RewardedVideoAdClosedEvent();
}

} // namespace Qorv
