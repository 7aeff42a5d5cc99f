/*
 * Implements a price paid by watching an ad: it can be paid when its optional requirement passes
 * and the ads service has an ad for the placement. Pay makes sure there is a service and then runs
 * the base sequence, in which Do updates the requirement, starts the ad and calls the base
 * payment. The service is looked up again at each use and never kept.
 */
#include "data/prices/ReferencePriceAds.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IADS.h"
#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "engine/Log.h"

#include <utility>

namespace Qorv {

namespace {

IADS* AdsService() {
    return ExtensionsBase::Exists(StaticType::AdsManager) ? ExtensionsBase::Instance<IADS>(StaticType::AdsManager)
                                                          : nullptr;
}

} // namespace

bool ReferencePriceAds::Check(IPayer* payer) {
    // A price without a requirement is limited by the ad alone; a failing requirement ends the
    // check before the service is asked.
    if (requirement && !requirement->Check(payer)) return false;
    // A build without an ads service has no ad to offer: asking is not a fault (the views of ad
    // prices ask at every redraw), paying is.
    IADS* ads = AdsService();
    return ads && ads->AdAvailable(placementId);
}

bool ReferencePriceAds::Pay(IPayer* payer, Callback callback) {
    // Check would also refuse without a service, but silently; testing here first leaves a line in
    // the log.
    if (!AdsService()) {
        Engine::Log::Error("No ads service: the ad price '" + Id() + "' cannot be paid", this);
        return false;
    }
    return ReferencePrice::Pay(payer, std::move(callback));
}

void ReferencePriceAds::Do(IPayer* payer, Callback callback) {
    if (requirement) requirement->Update(payer);
    // The callback is passed on without a move because it is used again below. The base drops it,
    // so the ads service is the one that can report the outcome.
    if (IADS* ads = AdsService()) ads->ShowAds(placementId, callback);
    else Engine::Log::Error("No ads service: the ad price '" + Id() + "' cannot be paid", this);
    ReferencePrice::Do(payer, std::move(callback));
}

std::string ReferencePriceAds::GetAmountString(IPayer* payer) {
    (void)payer;
    return Translate(amountText);
}

// Overrides the base report with nothing, so an ad price sends no currency event even if its
// resourceId names a currency.
void ReferencePriceAds::Analitycs(IPayer* payer) { (void)payer; }

Engine::ValueDict ReferencePriceAds::Serialize() const {
    Engine::ValueDict dictionary = ReferencePrice::Serialize();
    // A missing requirement is written as an empty value, so the key is present either way.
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
    QORV_FIELD(v, placementId);
    DeclarePointerField(v, "requirement", requirement);
    QORV_FIELD(v, amountText);
    // Comes after the pointer field, so a requirement that was read is kept and just a missing one
    // gets a default. This holds for writing as well: after either pass the pointer is set.
    if (!requirement) requirement = std::make_shared<RequirementTimeResource>();
}

} // namespace Qorv
