/*
 * Turns IronSource rewarded events into one result per show: whichever of the reward, closed and
 * show-failed events comes first decides it. Unlike the interstitial logic, no event here loads
 * the next ad.
 */
#include "services/ads/AdsLogicIronSourceRewarded.h"

namespace Qorv {

void AdsLogicIronSourceRewarded::Load(const MessageParameters& parameters) {
    (void)parameters;
    NetworkLoad();
}

void AdsLogicIronSourceRewarded::Show(const MessageParameters& parameters) {
    (void)parameters;
    NetworkShow();
}

void AdsLogicIronSourceRewarded::RewardedVideoAdClosedEvent() { Answer(false); }
// Must come before the closed event to count, since Answer runs the handler once.
void AdsLogicIronSourceRewarded::RewardedVideoAdRewardedEvent() { Answer(true); }

void AdsLogicIronSourceRewarded::RewardedVideoAdShowFailedEvent(int errorCode) {
    (void)errorCode;
    Answer(false);
}

void AdsLogicIronSourceRewarded::RewardedVideoAdOpenedEvent() {}
void AdsLogicIronSourceRewarded::RewardedVideoAdStartedEvent() {}
void AdsLogicIronSourceRewarded::RewardedVideoAdEndedEvent() {}
void AdsLogicIronSourceRewarded::RewardedVideoAvailabilityChangedEvent(bool available) { (void)available; }

void AdsLogicIronSourceRewarded::ReportShowFailed(int errorCode) { RewardedVideoAdShowFailedEvent(errorCode); }

// With completed true the reward event answers true and the closed event finds the handler used
// up; with completed false the closed event answers false.
void AdsLogicIronSourceRewarded::ReportShowEnded(bool completed) {
    RewardedVideoAdOpenedEvent();
    RewardedVideoAdStartedEvent();
    if (completed) {
        RewardedVideoAdEndedEvent();
        RewardedVideoAdRewardedEvent();
    }
    RewardedVideoAdClosedEvent();
}

} // namespace Qorv
