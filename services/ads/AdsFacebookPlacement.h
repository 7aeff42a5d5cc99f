#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "services/ads/AdType.h"
#include "services/ads/AdsCallbacks.h"

#include <string>
#include <utility>

namespace Qorv {

/// A placement of the Facebook provider. No network is bound: not ready unless set so, and loading
/// and showing do nothing. Designer fields: "placementId", "facebookPlacementId",
/// "facebookPlacementIOsId", "type", "available".
class AdsFacebookPlacement {
public:
    AdsFacebookPlacement() = default;
    explicit AdsFacebookPlacement(std::string placementId) : placementId(std::move(placementId)) {}

    /// Set by the provider for each show; run once with the result.
    AdsCompleteHandler OnAdsComplete;
    std::string placementId;
    std::string facebookPlacementId;
    std::string facebookPlacementIOsId;
    AdType type = AdType::Rewarded;
    bool available = true;

    bool Ready() const { return ready; }
    void SetReady(bool value) { ready = value; }
    void Load(const MessageParameters& parameters) { (void)parameters; }
    void Show(const MessageParameters& parameters) { (void)parameters; }
    void ShowRewarded() {}
    void ShowInterstial() {}

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, placementId);
        QORV_FIELD(v, facebookPlacementId);
        QORV_FIELD(v, facebookPlacementIOsId);
        QORV_FIELD(v, type);
        QORV_FIELD(v, available);
    }

private:
    bool ready = false;
};

} // namespace Qorv
