/*
 * Moves a reward cycle in and out of JSON and shows it to field visitors; the step list takes part
 * only in the visitor path.
 */
#include "data/rewards/ReferenceRewardCounter.h"

#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"

namespace Qorv {

Engine::ValueDict ReferenceRewardCounter::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("rewardId", Engine::Value(dataCounterId));
    return dictionary;
}

void ReferenceRewardCounter::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // The key differs from the field's name, so it must stay the same as the one Serialize writes.
    dataCounterId = ExtensionsBase::Extract<std::string>(dictionary, "rewardId");
}

void ReferenceRewardCounter::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "rewards", rewards);
    QORV_FIELD(v, dataCounterId);
    // If the visit leaves the pointer null, an empty list takes its place, so Rewards() still has
    // an object to return.
    if (!rewards) rewards = std::make_shared<ReferenceRewardsUniversal>();
}

} // namespace Qorv
