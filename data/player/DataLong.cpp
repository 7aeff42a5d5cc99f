/*
 * Keeps a whole-number record whose Set, Increment and Reward store the new value before calling
 * Send, so whoever hears the change already reads it. Additions go through SaturatingAdd.
 */
#include "data/player/DataLong.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"
#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"

namespace Qorv {

DataLong::DataLong(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    // A reference of another type leaves the value at 0.
    if (auto* counter = dynamic_cast<const ReferenceLong*>(&reference)) value = counter->DefaultValue();
}

void DataLong::Set(int64_t v) {
    value = v;
    Send();
}

void DataLong::Increment(int64_t delta) {
    // Plain signed addition would be undefined behaviour on overflow, hence the helper.
    value = SaturatingAdd(value, delta);
    Send();
}

ReferenceLong* DataLong::Reference() { return dynamic_cast<ReferenceLong*>(Data::Reference()); }

Engine::ValueDict DataLong::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("value", Engine::Value(value));
    return dictionary;
}

void DataLong::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    value = ExtensionsBase::Extract<int64_t>(dictionary, "value");
}

bool DataLong::Reward(IPrice& price, IPayer* payer) {
    // The amount is truncated before the addition, so a price of 2.9 adds 2.
    value = SaturatingAdd(value, TruncateToLong(price.GetAmount(payer)));
    Send();
    return true;
}

std::string DataLong::GetText() {
    const ReferenceLong* designer = Reference();
    if (!designer) return {};
    return ExtensionMethods::Format(ExtensionMethods::Translate(designer->Description()), value, designer->MaxValue());
}

} // namespace Qorv
