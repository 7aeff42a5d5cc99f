/*
 * Carries out what prices and rewards have in common: the amount, the labels and the payment
 * itself, which is left to a player record found in the payer's collections. Pay runs the virtual
 * steps Check, Analitycs and Do in that order, so a derived price can replace one step and keep
 * the sequence. The designer record and the discount bonus are looked up on first use and cached,
 * which ties every change of their keys to a reset of the cache.
 */
#include "data/prices/ReferencePrice.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IPayer.h"
#include "core/files/JsonConversion.h"
#include "data/prices/CurrencyAnalitycs.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/DataLookups.h"
#include "data/contracts/IBoardSlots.h"
#include "data/contracts/IPermanentBonus.h"
#include "data/reference/Reference.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

std::string ReferencePrice::Icon() const {
    if (!icon.empty()) return icon;
    if (Qorv::Reference* resource = ReferenceResource()) return resource->Icon();
    return icon;
}

std::string ReferencePrice::GetIcon(std::string_view type, std::string_view quality) const {
    Qorv::Reference* resource = ReferenceResource();
    return resource ? resource->GetIcon(type, quality) : std::string();
}

std::string ReferencePrice::TextRight() const { return Translate(textRight); }

std::string ReferencePrice::GetAmountString(IPayer* payer) {
    return ExtensionMethods::ToFormatNumber(GetAmount(payer));
}

void ReferencePrice::Return(IPayer* payer) { (void)payer; }

// A failed check returns before anything is reported or paid, and the callback is then never
// called. The report comes before Do, so its amount is worked out from the player's state before
// the payment.
bool ReferencePrice::Pay(IPayer* payer, Callback callback) {
    if (!Check(payer)) return false;
    Analitycs(payer);
    Do(payer, std::move(callback));
    return true;
}

void ReferencePrice::Analitycs(IPayer* payer) {
    const std::string_view eventName = CurrencyAnalitycs::EventName(resourceId);
    if (eventName.empty()) return;
    // The category matters just for the resources that have an event name; without it the report
    // is dropped with an error, but the payment still goes on.
    if (category.empty()) {
        Engine::Log::Error(ExtensionMethods::Format(
            "Price '{0}' pays {1} without an analytics category: set its category!", Id(), resourceId), this);
        return;
    }
    CurrencyAnalitycs::Send(eventName, CurrencyAnalitycs::Parameters(category, Id(), GetAmount(payer)));
}

// This version never calls the callback: it has no later outcome to tell, and the caller goes by
// the result of Pay.
void ReferencePrice::Do(IPayer* payer, Callback callback) {
    (void)callback;
    if (Qorv::Data* record = PayingRecord(payer)) record->Pay(*this, payer);
}

bool ReferencePrice::Check(IPayer* payer) {
    (void)payer;
    return true;
}

double ReferencePrice::GetAmount(IPayer* payer) {
    (void)payer;
    // Without a discount id the amount is returned as it is, fractions included; the rounding
    // below applies once an id is set, even if its bonus is not found.
    if (discountId.empty()) return amount;
    // A line without a current grade or without a Discount setting gives no discount: the full
    // amount is charged, rounded like every discounted amount.
    float d = 0.0f;
    if (IPermanentBonus* bonus = Discount())
        if (const Settings* settings = bonus->CurrentGradeSettings())
            d = settings->Item(SettingName::Discount)->current;
    // The factor is worked out in single precision, as the designers' tables were.
    const float factor = 1.0f - d;
    // An amount of 80 with a discount of 0.25 gives 60. Single precision can tip the rounding: a
    // discount of 0.1 makes the factor about 0.89999998, so 15 becomes 13.4999996 instead of 13.5.
    return ExtensionMethods::Round(amount * static_cast<double>(factor), 0);
}

Qorv::Reference* ReferencePrice::ReferenceResource() const {
    // The cached record is returned without comparing it with the current keys. Code that assigns
    // resourceType or resourceId directly must reset the cache too, as the setters and both
    // readers do.
    if (Qorv::Reference* cached = referenceResource.Get()) return cached;
    Qorv::Reference* found = ExtensionsBase::GetRef<Qorv::Reference>(resourceType, resourceId);
    if (found) referenceResource.Reset(found);
    return found;
}

IPermanentBonus* ReferencePrice::Discount() const {
    if (IPermanentBonus* cached = discount.Get()) return cached;
    // The bonus is looked up without the payer, so the payer passed to GetAmount has no influence
    // on the discount.
    IPermanentBonus* found = ExtensionsBase::GetData<IPermanentBonus>(ReferenceType::PermatentBonuses, discountId);
    if (found) discount.Reset(found);
    return found;
}

Qorv::Data* ReferencePrice::PayingRecord(IPayer* payer) const {
    // Looked up at each call and not cached, because the record depends on the payer. A null
    // payer, a missing collection and an unknown id all end in the same error.
    if (Qorv::Data* record = FindRecord(payer ? payer->GetDatas<DataCollection>(resourceType) : nullptr, resourceId)) return record;
    Engine::Log::Error(ExtensionMethods::Format("Resource ID: {0} was not found!", resourceId), this);
    return nullptr;
}

Qorv::Data* ReferencePrice::FindRecord(DataCollection* collection, const std::string& referenceId) {
    if (!collection) return nullptr;
    // Find gives a pointer to the stored pointer, null when the id is absent, so it is tested
    // before the record is read from it.
    Qorv::Data* const* found = collection->Dictionary().Find(referenceId);
    return found ? *found : nullptr;
}

IBoardSlots* ReferencePrice::Board(IPayer* payer) const {
    // A dynamic_cast of null is null, so no payer, no Slots collection and a collection that is
    // not a board share the one error below.
    auto* slots = dynamic_cast<IBoardSlots*>(payer ? payer->GetDatas(ReferenceType::Slots) : nullptr);
    if (!slots) Engine::Log::Error(ExtensionMethods::Format("Data Slots is NULL: '{0}' reads no board", Id()), this);
    return slots;
}

std::string ReferencePrice::Translate(const std::string& key) { return ExtensionMethods::Translate(key); }

// The labels and the colour are not written here; they pass through DeclareFields alone, so
// reading this dictionary back leaves them as they were.
Engine::ValueDict ReferencePrice::Serialize() const {
    Engine::ValueDict dictionary = ReferenceIcon::Serialize();
    dictionary.Set("resourceType", Engine::Value(static_cast<int64_t>(resourceType)));
    dictionary.Set("resourceId", Engine::Value(resourceId));
    dictionary.Set("amount", Engine::Value(amount));
    dictionary.Set("priceType", Engine::Value(PriceType()));
    dictionary.Set("category", Engine::Value(category));
    dictionary.Set("discountId", Engine::Value(discountId));
    return dictionary;
}

void ReferencePrice::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceIcon::Deserealize(dictionary);
    resourceType = static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "resourceType")));
    resourceId = Extract<std::string>(dictionary, "resourceId");
    amount = Extract<double>(dictionary, "amount");
    category = Extract<std::string>(dictionary, "category");
    discountId = Extract<std::string>(dictionary, "discountId");
    // The keys may have changed, so records found under the old ones must not be served again.
    discount.Reset();
    referenceResource.Reset();
}

void ReferencePrice::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceIcon::DeclareFields(v);
    QORV_FIELD(v, resourceType);
    QORV_FIELD(v, resourceId);
    QORV_FIELD(v, amount);
    QORV_FIELD(v, textLeft);
    QORV_FIELD(v, textRight);
    QORV_FIELD(v, color);
    QORV_FIELD(v, category);
    QORV_FIELD(v, discountId);
    // Writing leaves the keys alone, so the caches are dropped just when the visitor reads.
    if (v.IsReading()) {
        discount.Reset();
        referenceResource.Reset();
    }
}

} // namespace Qorv
