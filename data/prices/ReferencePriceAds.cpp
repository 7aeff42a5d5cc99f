#include "data/prices/ReferencePriceAds.h"

#include "core/ExtensionsBase.h"
#include "core/IADS.h"
#include "core/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

namespace Qorv {

namespace {

IADS* AdsService(const ReferencePriceAds& price) {
    IADS* ads = ExtensionsBase::Exists(StaticType::AdsManager)
                    ? ExtensionsBase::Instance<IADS>(StaticType::AdsManager)
                    : nullptr;
    if (!ads) Engine::Log::Error("No ads service: the ad price '" + price.Id() + "' cannot be paid", &price);
    return ads;
}

} // namespace

bool ReferencePriceAds::Check(IPayer* payer) {
    if (requirement && !requirement->Check(payer)) return false;
    IADS* ads = AdsService(*this);
    return ads && ads->AdAvailable(placementId);
}

void ReferencePriceAds::Do(IPayer* payer, Callback callback) {
    if (requirement) requirement->Update(payer);
    if (IADS* ads = AdsService(*this)) ads->ShowAds(placementId, callback);
    ReferencePrice::Do(payer, std::move(callback));
}

std::string ReferencePriceAds::GetAmountString(IPayer* payer) {
    (void)payer;
    return Translate(amountText);
}

void ReferencePriceAds::Analitycs(IPayer* payer) { (void)payer; }

Engine::ValueDict ReferencePriceAds::Serialize() const {
    Engine::ValueDict dictionary = ReferencePrice::Serialize();
    dictionary.Set("requirement", requirement ? Engine::Value(requirement->Serialize()) : Engine::Value());
    dictionary.Set("placementId", Engine::Value(placementId));
    dictionary.Set("amountText", Engine::Value(amountText));
    return dictionary;
}

void ReferencePriceAds::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferencePrice::Deserealize(dictionary);
    requirement = MakeReference<RequirementTimeResource>(
        ExtensionsBase::Extract<const Engine::ValueDict*>(dictionary, "requirement"));
    placementId = ExtensionsBase::Extract<std::string>(dictionary, "placementId");
    amountText = ExtensionsBase::Extract<std::string>(dictionary, "amountText");
}

void ReferencePriceAds::DeclareFields(Engine::FieldVisitor& v) {
    ReferencePrice::DeclareFields(v);
    v.Field("placementId", placementId, std::string());
    DeclarePointerField(v, "requirement", requirement);
    v.Field("amountText", amountText, std::string("label_free"));
    if (!requirement) requirement = std::make_shared<RequirementTimeResource>();
}

} // namespace Qorv
