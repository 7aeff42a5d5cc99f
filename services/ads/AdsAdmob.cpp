/*
 * Answers ad requests without a network by handing shows and placement lookups to shared helpers,
 * and reads the application ids from ServiceConfig at each call, so a reload reaches the next one.
 */
#include "services/ads/AdsAdmob.h"

#include "engine/Log.h"
#include "services/ServiceConfig.h"

#include <utility>

namespace Qorv {

std::string AdsAdmob::IOSId() const { return ServiceConfig::Get("admob.iOSId", ""); }
std::string AdsAdmob::AndroidId() const { return ServiceConfig::Get("admob.androidId", ""); }

AdsAdmobPlacement* AdsAdmob::GetPlacement(std::string_view placementId) {
    return FindPlacement(placementsList, index, indexed, placementId);
}

void AdsAdmob::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    Engine::Log::Warning("Ads Admob: SHOW");
    // callback is moved from here, so nothing after this call may use it.
    ShowWithoutNetwork(*this, placementId, std::move(callback));
}

} // namespace Qorv
