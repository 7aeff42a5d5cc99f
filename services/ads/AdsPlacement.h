#pragma once

#include "core/bus/MessageParameters.h"
#include "services/ads/AdsCallbacks.h"

#include <string>
#include <utility>

namespace Qorv {

/// A placement of the engine maker's ad service (AdsManager), made on its first request. No
/// network is bound: never ready, and loading and showing do nothing.
class AdsPlacement {
public:
    AdsPlacement() = default;
    explicit AdsPlacement(std::string placementId) : placementId(std::move(placementId)) {}

    /// Set by the provider for each show; run once with the result.
    AdsCompleteHandler OnAdsComplete;
    std::string placementId;

    bool Ready() const { return false; }
    void Load(const MessageParameters& parameters) { (void)parameters; }
    void Show(const MessageParameters& parameters) { (void)parameters; }
    void ShowRewarded() {}
    void ShowInterstial() {}
};

} // namespace Qorv
