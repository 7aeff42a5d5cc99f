/*
 * Picks the ad unit id for each platform and logs the network's reward-video events. The handlers
 * change no state, so these events affect neither Ready() nor a stored OnAdsComplete.
 */
#include "services/ads/AdsAdmobPlacement.h"

#include "engine/Log.h"
#include "services/ServiceConfig.h"

namespace Qorv {

namespace {

// The fallback is the same for both platforms: with only admobIosId filled in, IosUnitId() returns
// it while AndroidUnitId() reads the configured id.
std::string UnitIdOr(const std::string& designer) {
    if (!designer.empty()) return designer;
    return ServiceConfig::Get("admob.unitId", "");
}

} // namespace

std::string AdsAdmobPlacement::AndroidUnitId() const { return UnitIdOr(admobAndroidId); }
std::string AdsAdmobPlacement::IosUnitId() const { return UnitIdOr(admobIosId); }

void AdsAdmobPlacement::HandleRewardBasedVideoLoaded() {
    Engine::Log::Info("HandleRewardBasedVideoLoaded event received");
}
void AdsAdmobPlacement::HandleRewardBasedVideoOpened() {
    Engine::Log::Info("HandleRewardBasedVideoOpened event received");
}
void AdsAdmobPlacement::HandleRewardBasedVideoStarted() {
    Engine::Log::Info("HandleRewardBasedVideoStarted event received");
}
void AdsAdmobPlacement::HandleRewardBasedVideoLeftApplication() {
    Engine::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

} // namespace Qorv
