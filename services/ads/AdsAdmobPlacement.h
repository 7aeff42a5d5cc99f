#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "services/ads/AdType.h"
#include "services/ads/AdsCallbacks.h"

#include <string>
#include <utility>

namespace Qorv {

/// A placement of the Admob provider. No network is bound: never ready, and loading and showing
/// do nothing. Designer fields: "placementId", "admobAndroidId", "admobIosId", "type",
/// "available"; an empty unit id stands for the product's unit id from the configuration
/// ("admob.unitId").
class AdsAdmobPlacement {
public:
    AdsAdmobPlacement() = default;
    explicit AdsAdmobPlacement(std::string placementId) : placementId(std::move(placementId)) {}

    /// Set by the provider for each show; run once with the result.
    AdsCompleteHandler OnAdsComplete;
    std::string placementId;
    std::string admobAndroidId;
    std::string admobIosId;
    AdType type = AdType::Rewarded;
    bool available = true;

    /// The unit id on Android: the designer's, else the configured one.
    std::string AndroidUnitId() const;
    /// The unit id on the other platforms: the designer's, else the configured one.
    std::string IosUnitId() const;

    bool Ready() const { return false; }
    void Load(const MessageParameters& parameters) { (void)parameters; }
    void Show(const MessageParameters& parameters) { (void)parameters; }
    void ShowRewarded() {}
    void ShowInterstial() {}

    /// Handlers of the network's reward-video events; each logs that it was received.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoLeftApplication();

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, placementId);
        QORV_FIELD(v, admobAndroidId);
        QORV_FIELD(v, admobIosId);
        QORV_FIELD(v, type);
        QORV_FIELD(v, available);
    }
};

} // namespace Qorv
