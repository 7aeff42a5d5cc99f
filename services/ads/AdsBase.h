#pragma once

#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "services/ads/AdsCallbacks.h"
#include "services/ads/AdsLocalNetwork.h"
#include "services/ads/AdsPlacementBase.h"
#include "services/ads/IAdsNetwork.h"
#include "services/ads/AdsNetworkKeys.h"
#include "services/ads/IAdsService.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// Base of the providers bound to an ad network through IAdsNetwork (IronSource, AppLovin). Its
/// placements find their logic by their logic type; the network is the SDK adapter given by
/// SetNetwork, else the provider's own local network (local ads when switched on in designer data,
/// otherwise never an ad ready). The network's application ids are read from the configuration
/// ("<network>.iOSId", "<network>.androidId"), never logged.
///
/// Designer fields: "placementsList", "localRewarded", "localInterstitial".
class AdsBase : public StaticBehaviour, public IAdsService {
public:
    AdsBase();
    ~AdsBase() override;

    /// Run for every result before the caller's callback.
    AdsCompleteHandler OnAdsComplete;
    /// The designer's placements (set before the provider is first used).
    std::vector<AdsPlacementBase> placementsList;

    /// Starts the network with the keys, then loads every placement of the list in list order.
    void Init() override;
    /// Shows through the placement; its result reaches OnAdsComplete, then callback. A placement
    /// the provider does not hold, or one without a logic, is answered false on the next frame.
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;
    /// The placement exists and is ready.
    bool AdAvailable(std::string_view placementId) override;
    /// The placement of that id (the later of two with one id), or nullptr.
    virtual AdsPlacementBase* GetPlacement(std::string_view placementId);

    /// The network's application id for iOS from the configuration (empty when not configured).
    std::string IOSId() const;
    /// The network's application id for Android from the configuration.
    std::string AndroidId() const;

    /// Binds the placements to an SDK adapter; nullptr goes back to the local network.
    void SetNetwork(IAdsNetwork* value);
    /// The network in use.
    IAdsNetwork* Network();
    /// The provider's own network and its local ads settings.
    AdsLocalNetwork& LocalNetwork() { return localNetwork; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    /// The network's name in the configuration ("ironsource").
    virtual std::string_view ConfigName() const = 0;
    /// The keys the network starts with: the application id of the running platform.
    virtual AdsNetworkKeys Keys() const;
    /// The configured text of "<network>.<key>", empty when not configured.
    std::string Configured(std::string_view key) const;
    /// Builds the id index once and hands every placement the network.
    void BindPlacements();

private:
    AdsLocalNetwork localNetwork;
    Engine::Ref<IAdsNetwork> sdk;
    std::unordered_map<std::string, size_t> placements;
    bool placementsBuilt = false;
};

} // namespace Qorv
