/*
 * Routes ad requests by placement id to the designer's placements and carries the results back to
 * the caller. Init, AdAvailable and ShowAds all reach BindPlacements first, directly or through
 * GetPlacement, so any of them may be the first call. Network() chooses between the SDK adapter
 * and the local network anew on each call.
 */
#include "services/ads/AdsBase.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "services/ServiceConfig.h"

#include <utility>

namespace Qorv {

AdsBase::AdsBase() : localNetwork(this) {}

AdsBase::~AdsBase() = default;

void AdsBase::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, placementsList);
    v.Field("localRewarded", localNetwork.rewarded);
    v.Field("localInterstitial", localNetwork.interstitial);
}

std::string AdsBase::Configured(std::string_view key) const {
    std::string name(ConfigName());
    name += '.';
    name += key;
    return ServiceConfig::Get(name, "");
}

std::string AdsBase::IOSId() const { return Configured("iOSId"); }
std::string AdsBase::AndroidId() const { return Configured("androidId"); }

AdsNetworkKeys AdsBase::Keys() const {
    AdsNetworkKeys keys;
#if defined(__ANDROID__)
    keys.appId = AndroidId();
#else
    keys.appId = IOSId();
#endif
    return keys;
}

IAdsNetwork* AdsBase::Network() {
    if (IAdsNetwork* adapter = sdk.Get()) return adapter;
    return &localNetwork;
}

void AdsBase::SetNetwork(IAdsNetwork* value) {
    sdk.Reset(value);
    if (value && !sdk) Engine::Log::Error("An ad network adapter must be an engine object; " + Description() +
                                          " keeps its local network");
    // Before the first binding there is nothing to rebind: BindPlacements will hand out whatever
    // Network() returns by then.
    if (!placementsBuilt) return;
    for (AdsPlacementBase& placement : placementsList) placement.SetNetwork(Network());
}

void AdsBase::BindPlacements() {
    if (placementsBuilt) return;
    placementsBuilt = true;
    for (size_t i = 0; i < placementsList.size(); ++i) {
        placementsList[i].SetNetwork(Network());
        // A repeated id overwrites the earlier index: for the ids a, b, a the entry a ends at 2,
        // though the placement at 0 still gets the network.
        placements[placementsList[i].placementId] = i;
    }
}

AdsPlacementBase* AdsBase::GetPlacement(std::string_view placementId) {
    BindPlacements();
    auto found = placements.find(std::string(placementId));
    // The index is built once, so the range check covers a list that has become shorter since.
    if (found == placements.end() || found->second >= placementsList.size()) return nullptr;
    return &placementsList[found->second];
}

void AdsBase::Init() {
    BindPlacements();
    Network()->Init(Keys());
    for (AdsPlacementBase& placement : placementsList) placement.Load({});
}

bool AdsBase::AdAvailable(std::string_view placementId) {
    AdsPlacementBase* placement = GetPlacement(placementId);
    return placement && placement->Ready();
}

void AdsBase::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    // Copied because the next-frame answer needs the id after the caller's view may have ended.
    const std::string id(placementId);
    AdsPlacementBase* placement = GetPlacement(id);
    if (!placement || !placement->Logic()) {
        Engine::Log::Warning(ExtensionMethods::Format("Ads placement '{0}' cannot be shown by {1}", id, Description()));
        CallNextFrame(*this, [handler = Completion(this, std::move(callback)), id] { handler(id, false); });
        return;
    }
    if (placement->OnAdsComplete) {
        Engine::Log::Warning("Ads placement '" + id + "' is shown again before its last show ended: that one counts as not watched");
        // The earlier handler must run before the assignment below replaces it, or the first
        // caller would never get an answer.
        RunOnce(placement->OnAdsComplete, id, false);
    }
    placement->OnAdsComplete = Completion(this, std::move(callback));
    placement->Show(MessageParameters(Owner()));
}

} // namespace Qorv
