/*
 * Builds a placement's network logic on first use and carries each show's result back to the
 * caller and to analytics. Ready, Load and Show go through Logic(), which picks a class by
 * logicType and type and hands it a callback into HandleShowResult. That method runs the handler
 * first and reports second, holding its own copies because the handler may destroy the placement.
 * The network has to be set before the logic is used; SetNetwork also passes a later change on to
 * a logic already built.
 */
#include "services/ads/AdsPlacementBase.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "services/ads/AdsLogicAppLovinInterstial.h"
#include "services/ads/AdsLogicAppLovinRewarded.h"
#include "services/ads/AdsLogicIronSourceInterstial.h"
#include "services/ads/AdsLogicIronSourceRewarded.h"

namespace Qorv {

// The logic, handler and bindings start empty in the copy, so it builds its own logic, whose
// callback points at the copy.
AdsPlacementBase::AdsPlacementBase(const AdsPlacementBase& other)
    : Engine::Object(other), placementId(other.placementId), androidId(other.androidId), iosId(other.iosId),
      type(other.type), available(other.available), logicType(other.logicType) {}

// The target drops its handler and built logic but keeps its own network and analytics bindings.
AdsPlacementBase& AdsPlacementBase::operator=(const AdsPlacementBase& other) {
    if (this == &other) return *this;
    placementId = other.placementId;
    androidId = other.androidId;
    iosId = other.iosId;
    type = other.type;
    available = other.available;
    logicType = other.logicType;
    OnAdsComplete = nullptr;
    logic.reset();
    // Cleared together with the logic, so the next Logic() call builds one from the new ids and
    // type; left set, it would return nullptr from then on.
    logicBuilt = false;
    return *this;
}

AdsPlacementBase::~AdsPlacementBase() = default;

void AdsPlacementBase::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, placementId);
    QORV_FIELD(v, androidId);
    QORV_FIELD(v, iosId);
    QORV_FIELD(v, type);
    QORV_FIELD(v, available);
    QORV_FIELD(v, logicType);
}

AdsLogicBase* AdsPlacementBase::Logic() {
    if (logicBuilt) return logic.get();
    // Set before building, so an unsupported logic type is reported once and later calls return
    // nullptr quietly.
    logicBuilt = true;
    // The logic outlives no placement, but a copy of this placement is another object: the weak
    // handle keeps a result from reaching a placement that is gone.
    auto result = [self = Engine::Ref<AdsPlacementBase>(this)](bool watched) {
        if (AdsPlacementBase* live = self.Get()) live->HandleShowResult(watched);
    };
    // Held by the type that has SetNetwork, which the AppLovin logics share too; the member keeps
    // only the AdsLogicBase view.
    std::unique_ptr<AdsLogicIronSource> built;
    if (logicType == AdsLogicType::AppLovin) {
#if defined(__ANDROID__)
        const std::string& unitId = androidId;
#else
        const std::string& unitId = iosId;
#endif
        if (type == AdType::Rewarded) built = std::make_unique<AdsLogicAppLovinRewarded>(placementId, unitId, result);
        else built = std::make_unique<AdsLogicAppLovinInterstial>(placementId, unitId, result);
    } else if (logicType == AdsLogicType::IronSource) {
        // IronSource logics get placementId as the unit id as well; androidId and iosId serve
        // AppLovin only.
        if (type == AdType::Rewarded)
            built = std::make_unique<AdsLogicIronSourceRewarded>(placementId, placementId, result);
        else built = std::make_unique<AdsLogicIronSourceInterstial>(placementId, placementId, result);
    } else {
        Engine::Log::Error("Ads placement '" + placementId + "' has no ads logic for the logic type " +
                           ToString(logicType));
        return nullptr;
    }
    // Passes on the network bound so far, which is null when the provider has not given one.
    built->SetNetwork(network.Get());
    logic = std::move(built);
    return logic.get();
}

void AdsPlacementBase::SetNetwork(IAdsNetwork* value) {
    network.Reset(value);
    // The cast gives null while no logic exists; Logic() then passes the stored network on when it
    // builds one.
    if (auto* bound = dynamic_cast<AdsLogicIronSource*>(logic.get())) bound->SetNetwork(value);
}

bool AdsPlacementBase::Ready() {
    AdsLogicBase* current = Logic();
    return current && current->Ready();
}

void AdsPlacementBase::Load(const MessageParameters& parameters) {
    BindAnalitycs();
    if (AdsLogicBase* current = Logic()) current->Load(parameters);
}

void AdsPlacementBase::Show(const MessageParameters& parameters) {
    if (AdsLogicBase* current = Logic()) {
        current->Show(parameters);
        return;
    }
    // This path skips HandleShowResult, so the caller hears false and analytics gets no event.
    RunOnce(OnAdsComplete, placementId, false);
}

IAnalitycs* AdsPlacementBase::BindAnalitycs() {
    // The handle is weak, so a service that has gone is looked up again on the next call.
    if (IAnalitycs* bound = analitycs.Get()) return bound;
    if (!ExtensionsBase::Exists(StaticType::Analitycs)) return nullptr;
    IAnalitycs* found = ExtensionsBase::Instance<IAnalitycs>(StaticType::Analitycs);
    analitycs.Reset(found);
    return found;
}

void AdsPlacementBase::HandleShowResult(bool result) {
    // The handler may destroy the provider and this placement with it: keep what the report needs.
    const std::string id = placementId;
    const AdsLogicType kind = logicType;
    // Tested after the handler has run: members may be touched only while this handle still finds
    // the placement.
    Engine::Ref<AdsPlacementBase> self(this);
    RunOnce(OnAdsComplete, id, result);

    Engine::ValueDict data;
    data.Set("placement", Engine::Value(id));
    data.Set("result", Engine::Value(result));
    data.Set("type", Engine::Value(ToString(kind)));
    // A placement whose provider never loaded it (AppLovin loads nothing at start) binds here.
    IAnalitycs* service = self ? BindAnalitycs()
                               : (ExtensionsBase::Exists(StaticType::Analitycs)
                                      ? ExtensionsBase::Instance<IAnalitycs>(StaticType::Analitycs)
                                      : nullptr);
    if (!service) {
        Engine::Log::Warning("No analytics service: the result of ads placement '" + id + "' is not reported");
        return;
    }
    service->SendEvent("video_ads_watch", data);
    service->SendADS("ad_watched", data);
}

} // namespace Qorv
