/*
 * Implements the base player record, which points to its designer record by kind and id and saves
 * just those two with its own id. Reference resolves that link on demand and caches the result.
 * GetBonus and the payment methods are neutral defaults: no bonus, and every price accepted with
 * nothing changed. Two free functions keep 64-bit results within range.
 */
#include "data/player/Data.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "engine/Log.h"

#include <cmath>
#include <limits>

namespace Qorv {

using ExtensionsBase::Extract;

Data::Data(std::string id, const IReference& reference)
    : id(std::move(id)), referenceId(reference.Id()), referenceType(reference.Type()) {}

float Data::GetBonus(SettingName name) const {
    (void)name;
    return 0.0f;
}

IReference* Data::Reference() {
    // The id test rejects a cached record once SetReferenceId or Deserealize has pointed this one
    // elsewhere.
    if (IReference* cached = reference.Get(); cached && cached->Id() == referenceId) return cached;
    ReferenceCollection* collection = ExtensionsBase::GetRefs<ReferenceCollection>(referenceType);
    if (!collection) {
        Engine::Log::Error(ExtensionMethods::Format("Reference collection '{0}' was not found!", referenceType));
        return nullptr;
    }
    const std::shared_ptr<IReference>* found = collection->ItemsDict().Find(referenceId);
    if (!found) {
        reference.Reset();
        Engine::Log::Error(ExtensionMethods::Format("{0} with id '{1}' was not found!", referenceType, referenceId));
        return nullptr;
    }
    reference.Reset(found->get());
    return found->get();
}

Engine::ValueDict Data::Serialize() const {
    Engine::ValueDict dictionary;
    dictionary.Set("id", Engine::Value(id));
    dictionary.Set("refId", Engine::Value(referenceId));
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(referenceType)));
    return dictionary;
}

void Data::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the record and its revision untouched.
    if (!dictionary) return;
    // The classes read their own keys after these, with nothing run in between.
    Revise();
    id = Extract<std::string>(dictionary, "id");
    // Older files name the designer id "referenceId".
    referenceId = Extract<std::string>(dictionary, dictionary->Contains("refId") ? "refId" : "referenceId");
    referenceType = static_cast<Qorv::ReferenceType>(static_cast<int32_t>(Extract<int64_t>(dictionary, "type")));
}

bool Data::CheckPay(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    return true;
}

bool Data::Pay(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    return true;
}

bool Data::Reward(IPrice& price, IPayer* payer) {
    (void)price;
    (void)payer;
    return true;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs two operands of the same sign, so b alone tells which end was passed: the
    // maximum plus 1 stays the maximum, the minimum plus -1 the minimum.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t TruncateToLong(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<int64_t>::max();
    // Strictly below, because -2^63 itself fits and can be cast. In range, -2.7 becomes -2.
    if (value < -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(value));
}

} // namespace Qorv
