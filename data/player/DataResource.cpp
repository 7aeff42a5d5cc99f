/*
 * Holds a resource balance, with payments and rewards both passing through Increment as negative
 * or positive deltas. That keeps the rule linking value and score in one place.
 */
#include "data/player/DataResource.h"

#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"

namespace Qorv {

DataResource::DataResource(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    if (auto* resource = dynamic_cast<const ReferenceResource*>(&reference))
        value = static_cast<double>(resource->DefaultValue());
}

void DataResource::Set(double v) {
    value = v;
    Send();
}

void DataResource::Increment(double delta) {
    value += delta;
    // Spending never lowers the score: from value 10 and score 10, -4 gives 6 and 10, then +5
    // gives 11 and 15.
    if (delta > 0) score += delta;
    // Catches up with a balance that was set without touching the score.
    if (score < value) score = value;
    Send();
}

ReferenceResource* DataResource::Reference() { return dynamic_cast<ReferenceResource*>(Data::Reference()); }

Engine::ValueDict DataResource::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("value", Engine::Value(value));
    return dictionary;
}

void DataResource::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    value = ExtensionsBase::Extract<double>(dictionary, "value");
}

bool DataResource::CheckPay(IPrice& price, IPayer* payer) { return value >= price.GetAmount(payer); }

bool DataResource::Pay(IPrice& price, IPayer* payer) {
    // No balance test here, so CheckPay must come first.
    Increment(-price.GetAmount(payer));
    return true;
}

bool DataResource::Reward(IPrice& price, IPayer* payer) {
    Increment(price.GetAmount(payer));
    return true;
}

} // namespace Qorv
