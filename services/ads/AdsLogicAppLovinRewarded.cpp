/*
 * Maps AppLovin rewarded events to one result per show and keeps an ad loading. The reward event
 * answers true; the hidden and failed-to-display events answer false and then load again. This
 * works because Answer uses up the handler, so the first of these events in a show decides its
 * result.
 */
#include "services/ads/AdsLogicAppLovinRewarded.h"

#include "engine/Log.h"

#include <utility>

namespace Qorv {

AdsLogicAppLovinRewarded::AdsLogicAppLovinRewarded(std::string placementId, std::string platformId,
                                                   std::function<void(bool)> callback)
    : AdsLogicIronSource(std::move(placementId), std::move(platformId), std::move(callback)) {
    // Reads the member, as the parameter of the same name is already moved from.
    Engine::Log::Error(this->placementId + " Subscribe");
}

void AdsLogicAppLovinRewarded::Load(const MessageParameters& parameters) {
    (void)parameters;
    NetworkLoad();
}

void AdsLogicAppLovinRewarded::Show(const MessageParameters& parameters) {
    (void)parameters;
    NetworkShow();
}

void AdsLogicAppLovinRewarded::OnRewardedAdLoadFailedEvent(const std::string& unitId, int errorCode) {
    (void)errorCode;
    Engine::Log::Error("OnRewardedAdLoadFailedEvent! " + unitId);
    // Waits before loading again, so that a network that fails at once is not asked in a tight
    // loop.
    ReloadLater();
}

void AdsLogicAppLovinRewarded::OnRewardedAdLoadedEvent(const std::string& unitId) {
    (void)unitId;
    Engine::Log::Error("OnRewardedAdLoadedEvent!");
}

void AdsLogicAppLovinRewarded::OnRewardedAdDisplayedEvent(const std::string& unitId) {
    (void)unitId;
    Engine::Log::Error("OnRewardedAdDisplayedEvent!");
}

void AdsLogicAppLovinRewarded::OnRewardedAdClickedEvent(const std::string& unitId) {
    (void)unitId;
    Engine::Log::Error("OnRewardedAdClickedEvent!");
}

void AdsLogicAppLovinRewarded::OnRewardedAdReceivedRewardEvent(const std::string& unitId) {
    (void)unitId;
    // Answers without waiting for the ad to be hidden, and leaves loading the next ad to the
    // hidden event.
    Answer(true);
}

void AdsLogicAppLovinRewarded::OnRewardedAdHiddenEvent(const std::string& unitId) {
    (void)unitId;
    Engine::Log::Error("OnRewardedAdHiddenEvent!");
    // After a reward the handler is already used up and this false goes nowhere; it counts when
    // the ad was closed early.
    Answer(false);
    Load({});
}

void AdsLogicAppLovinRewarded::OnRewardedAdFailedToDisplayEvent(const std::string& unitId, int errorCode) {
    (void)unitId;
    (void)errorCode;
    Engine::Log::Error("OnRewardedAdFailedToDisplayEvent!");
    Answer(false);
    Load({});
}

void AdsLogicAppLovinRewarded::ReportShowFailed(int errorCode) { OnRewardedAdFailedToDisplayEvent(platformId, errorCode); }

// The reward has to come before the hidden event, or the show would be answered false. With
// completed true the handler gets true and the later false is ignored; with completed false the
// hidden event gives the false. Both ways load the next ad once.
void AdsLogicAppLovinRewarded::ReportShowEnded(bool completed) {
    OnRewardedAdDisplayedEvent(platformId);
    if (completed) OnRewardedAdReceivedRewardEvent(platformId);
    OnRewardedAdHiddenEvent(platformId);
}

} // namespace Qorv
