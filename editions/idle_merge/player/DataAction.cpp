/*
 * Saves and loads an action record as the base's fields plus one integer, and finds its designer
 * action through a cached reference.
 */
#include "editions/idle_merge/player/DataAction.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

DataAction::DataAction(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceAction* DataAction::Reference() {
    // Comparing ids drops a kept action once referenceId names another one; the base lookup then
    // replaces it.
    if (ReferenceAction* cached = referenceAction.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceAction*>(Data::Reference());
    referenceAction.Reset(found);
    return found;
}

Engine::ValueDict DataAction::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("reward", Engine::Value(rewardSummary));
    return dictionary;
}

void DataAction::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    rewardSummary = ExtensionsBase::Extract<int64_t>(dictionary, "reward");
}

} // namespace Qorv
