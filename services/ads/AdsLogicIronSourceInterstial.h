#pragma once

#include "services/ads/AdsLogicIronSource.h"

#include <string>

namespace Qorv {

/// Interstitial ads of IronSource. A show ends in one result: true when the ad closes after it
/// showed, false when it fails to show.
class AdsLogicIronSourceInterstial : public AdsLogicIronSource {
public:
    using AdsLogicIronSource::AdsLogicIronSource;

    AdType Type() const override { return AdType::Interstial; }
    bool Ready() override { return NetworkReady(); }
    void Load(const MessageParameters& parameters) override;
    void Show(const MessageParameters& parameters) override;

    /// The show counts as watched; then loads the next ad.
    void InterstitialAdClosedEvent();
    /// The show counts as not watched; then loads the next ad.
    void InterstitialAdShowFailedEvent(int errorCode);
    void InterstitialAdReadyEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdClickedEvent();

    void ReportShowFailed(int errorCode) override;
    void ReportShowEnded(bool completed) override;
};

} // namespace Qorv
