#pragma once

#include "core/registry/StaticBehaviour.h"
#include "services/ads/AdsCallbacks.h"
#include "services/ads/AdsPlacement.h"
#include "services/ads/IAdsService.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Qorv {

/// The provider of the engine maker's ad service (StaticType::AdsEngine). No network is bound:
/// no ad is ever available, and each show is answered false on the next frame.
class AdsManager : public StaticBehaviour, public IAdsService {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsEngine; }

    /// Run for every result before the caller's callback.
    AdsCompleteHandler OnAdsComplete;

    void Init() override {}
    /// Keeps the callback with the placement (made on first request) and answers it false on the
    /// next frame.
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;
    bool AdAvailable(std::string_view placementId) override {
        (void)placementId;
        return false;
    }
    /// The placement of that id, or nullptr when it was never requested.
    AdsPlacement* GetPlacement(std::string_view placementId);

private:
    std::map<std::string, AdsPlacement, std::less<>> placements;
};

} // namespace Qorv
