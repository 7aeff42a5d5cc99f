#pragma once

#include "core/contracts/IAnalitycs.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "services/ads/AdType.h"
#include "services/ads/AdsCallbacks.h"
#include "services/ads/AdsLogicBase.h"
#include "services/ads/AdsLogicType.h"
#include "services/ads/IAdsNetwork.h"

#include <memory>
#include <string>

namespace Qorv {

/// One ad slot of a network-bound provider (IronSource, AppLovin): the game's placement id, the
/// network's unit ids and the logic that talks to the network. Every result of a show goes to
/// OnAdsComplete and to analytics as "video_ads_watch" and "ad_watched".
///
/// Designer fields: "placementId", "androidId", "iosId", "type", "available", "logicType". A copy
/// takes the designer fields only: the logic, the handler and the bindings stay with the original.
class AdsPlacementBase : public Engine::Object {
public:
    AdsPlacementBase() = default;
    AdsPlacementBase(const AdsPlacementBase& other);
    AdsPlacementBase& operator=(const AdsPlacementBase& other);
    ~AdsPlacementBase() override;

    /// Set by the provider for each show; run once with the result.
    AdsCompleteHandler OnAdsComplete;
    std::string placementId;
    /// The network's unit id on Android.
    std::string androidId;
    /// The network's unit id on the other platforms.
    std::string iosId;
    AdType type = AdType::Rewarded;
    bool available = true;
    AdsLogicType logicType = AdsLogicType::EngineAds;

    /// The logic's readiness (false without a logic).
    virtual bool Ready();
    /// Binds the analytics service when not bound yet, then loads through the logic.
    virtual void Load(const MessageParameters& parameters);
    /// Shows through the logic; a placement without a logic answers false at once.
    virtual void Show(const MessageParameters& parameters);

    /// The logic, built once by logicType and type: AppLovin and IronSource logics for rewarded and
    /// interstitial ads; any other logic type has none (nullptr, reported once).
    AdsLogicBase* Logic();
    /// The network the logic talks to (given by the provider before the logic is used).
    void SetNetwork(IAdsNetwork* value);
    /// Runs OnAdsComplete once, then reports the result to analytics: {"placement", "result",
    /// "type" (the logic type's name)} as "video_ads_watch" (SendEvent), then "ad_watched" (SendADS).
    void HandleShowResult(bool result);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    IAnalitycs* BindAnalitycs();

    std::unique_ptr<AdsLogicBase> logic;
    bool logicBuilt = false;
    Engine::Ref<IAnalitycs> analitycs;
    Engine::Ref<IAdsNetwork> network;
};

} // namespace Qorv
