/*
 * Sells or gives a time warp and counts how many were given. Buy takes the price first and Reward
 * takes none; both end in Give, which pays out the designer record's reward, raises the count and
 * announces it.
 */
#include "editions/idle_merge/player/DataTimeWarp.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"

namespace Qorv {

DataTimeWarp::DataTimeWarp(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceTimeWarp* DataTimeWarp::Reference() {
    // The id is compared as well, so a changed referenceId leads to a new lookup; a failed one
    // caches null and is tried again next time.
    if (ReferenceTimeWarp* cached = referenceWarp.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceTimeWarp*>(Data::Reference());
    referenceWarp.Reset(found);
    return found;
}

bool DataTimeWarp::Buy(IPayer* payer) {
    ReferenceTimeWarp* reference = Reference();
    // Without a designer record nothing is paid, and the same error is logged.
    if (!reference || !reference->Price()->Pay(payer, nullptr)) {
        Engine::Log::Error(ExtensionMethods::Format("Can't buy '{0}'", referenceId), this);
        return false;
    }
    return Give(payer);
}

bool DataTimeWarp::Reward(IPrice& price, IPayer* payer) {
    (void)price;
    return Give(payer);
}

bool DataTimeWarp::Give(IPayer* payer) {
    ReferenceTimeWarp* reference = Reference();
    if (!reference) return false;
    reference->Reward()->Pay(payer, nullptr);
    // Stays at the largest int64_t instead of wrapping.
    count = SaturatingAdd(count, 1);
    // The count is player data like any other: announced, so that the next save keeps it.
    Send();
    return true;
}

Engine::ValueDict DataTimeWarp::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("count", Engine::Value(count));
    return dictionary;
}

void DataTimeWarp::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    count = ExtensionsBase::Extract<int64_t>(dictionary, "count");
}

} // namespace Qorv
