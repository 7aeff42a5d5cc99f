#pragma once

#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "services/ads/AdsAdmobPlacement.h"
#include "services/ads/AdsCallbacks.h"
#include "services/ads/IAdsService.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// The Admob provider (StaticType::AdsAdmob). No network is bound: no ad is ever available, and
/// each show is answered false on the next frame. The application ids are read from the
/// configuration ("admob.iOSId", "admob.androidId"), never logged. Designer field: "placementsList".
class AdsAdmob : public StaticBehaviour, public IAdsService {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsAdmob; }

    /// Run for every result before the caller's callback.
    AdsCompleteHandler OnAdsComplete;
    /// The designer's placements; a show of another id adds one.
    std::vector<AdsAdmobPlacement> placementsList;

    void Init() override {}
    /// Logs the warning "Ads Admob: SHOW", keeps the callback with the placement and answers it
    /// false on the next frame.
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;
    bool AdAvailable(std::string_view placementId) override {
        (void)placementId;
        return false;
    }
    /// The placement of that id (the later of two with one id), or nullptr.
    AdsAdmobPlacement* GetPlacement(std::string_view placementId);

    /// The application id for iOS from the configuration (empty when not configured).
    std::string IOSId() const;
    /// The application id for Android from the configuration.
    std::string AndroidId() const;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, placementsList); }

private:
    std::unordered_map<std::string, size_t> index;
    size_t indexed = 0;
};

} // namespace Qorv
