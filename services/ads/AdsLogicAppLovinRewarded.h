#pragma once

#include "services/ads/AdsLogicIronSource.h"

#include <string>

namespace Qorv {

/// Rewarded ads of AppLovin. A show ends in one result: true when the network grants the reward,
/// false when the ad fails to show or is hidden without a reward.
class AdsLogicAppLovinRewarded : public AdsLogicIronSource {
public:
    /// Logs the error-level line: the placement id followed by " Subscribe".
    AdsLogicAppLovinRewarded(std::string placementId, std::string platformId, std::function<void(bool)> callback);

    AdType Type() const override { return AdType::Rewarded; }
    bool Ready() override { return NetworkReady(); }
    void Load(const MessageParameters& parameters) override;
    void Show(const MessageParameters& parameters) override;

    /// Logs "OnRewardedAdLoadFailedEvent! " and the unit id; loads again 3 s later.
    void OnRewardedAdLoadFailedEvent(const std::string& unitId, int errorCode);
    void OnRewardedAdLoadedEvent(const std::string& unitId);
    void OnRewardedAdDisplayedEvent(const std::string& unitId);
    void OnRewardedAdClickedEvent(const std::string& unitId);
    /// The reward was granted: the show counts as watched.
    void OnRewardedAdReceivedRewardEvent(const std::string& unitId);
    /// The ad was closed: a show without a reward counts as not watched; then loads the next ad.
    void OnRewardedAdHiddenEvent(const std::string& unitId);
    /// The show counts as not watched; then loads the next ad.
    void OnRewardedAdFailedToDisplayEvent(const std::string& unitId, int errorCode);

    void ReportShowFailed(int errorCode) override;
    void ReportShowEnded(bool completed) override;
};

} // namespace Qorv
