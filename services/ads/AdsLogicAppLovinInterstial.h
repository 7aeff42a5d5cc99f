#pragma once

#include "services/ads/AdsLogicIronSource.h"

#include <string>

namespace Qorv {

/// Interstitial ads of AppLovin. A show ends in one result, false, given by the closed event; being
/// dismissed or failing to show only loads the next ad. The network's end of a show, shown or not,
/// is followed by the closed event.
class AdsLogicAppLovinInterstial : public AdsLogicIronSource {
public:
    /// Logs the error-level line: the placement id followed by " Subscribe".
    AdsLogicAppLovinInterstial(std::string placementId, std::string platformId, std::function<void(bool)> callback);

    AdType Type() const override { return AdType::Interstial; }
    bool Ready() override { return NetworkReady(); }
    void Load(const MessageParameters& parameters) override;
    void Show(const MessageParameters& parameters) override;

    /// Loads again 3 s later.
    void OnInterstitialFailedEvent(const std::string& unitId, int errorCode);
    /// Loads the next ad.
    void InterstitialFailedToDisplayEvent(const std::string& unitId, int errorCode);
    /// Loads the next ad.
    void OnInterstitialDismissedEvent(const std::string& unitId);
    /// Answers the show under way false (once).
    void RewardedVideoAdClosedEvent();
    void OnInterstitialLoadedEvent(const std::string& unitId);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);

    void ReportShowFailed(int errorCode) override;
    void ReportShowEnded(bool completed) override;
};

} // namespace Qorv
