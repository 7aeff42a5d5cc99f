#pragma once

#include "services/ads/AdsLogicIronSource.h"

#include <string>

namespace Qorv {

/// Rewarded ads of IronSource. A show ends in one result: true when the network grants the reward
/// before the ad closes, false when it closes without one or fails to show.
class AdsLogicIronSourceRewarded : public AdsLogicIronSource {
public:
    using AdsLogicIronSource::AdsLogicIronSource;

    AdType Type() const override { return AdType::Rewarded; }
    bool Ready() override { return NetworkReady(); }
    void Load(const MessageParameters& parameters) override;
    void Show(const MessageParameters& parameters) override;

    /// The show counts as not watched (unless the reward already answered it).
    void RewardedVideoAdClosedEvent();
    /// The reward was granted: the show counts as watched.
    void RewardedVideoAdRewardedEvent();
    /// The show counts as not watched.
    void RewardedVideoAdShowFailedEvent(int errorCode);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);

    void ReportShowFailed(int errorCode) override;
    void ReportShowEnded(bool completed) override;
};

} // namespace Qorv
