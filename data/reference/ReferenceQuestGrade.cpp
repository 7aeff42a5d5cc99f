/*
 * Stores one goal of a quest, with its level, the amount to reach and the reward, in JSON and in
 * designer fields.
 */
#include "data/reference/ReferenceQuestGrade.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

// The reward exists from the start, because the methods below dereference it without a null check.
ReferenceQuestGrade::ReferenceQuestGrade() : reward(std::make_shared<ReferenceRewardResource>()) {}

Engine::ValueDict ReferenceQuestGrade::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("amount", Engine::Value(amount));
    dictionary.Set("reward", Engine::Value(reward->Serialize()));
    return dictionary;
}

void ReferenceQuestGrade::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    level = Extract<int64_t>(dictionary, "level");
    amount = Extract<double>(dictionary, "amount");
    reward->Deserealize(Extract<const Engine::ValueDict*>(dictionary, "reward"));
    // Set after both reads, so it uses the id just read and replaces one from the reward's own
    // JSON: grade "g1" names its reward "g1.reward".
    reward->SetId(id + ".reward");
}

void ReferenceQuestGrade::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, level);
    QORV_FIELD(v, amount);
    v.Field("reward", *reward);
    QORV_FIELD(v, iconUnactive);
}

} // namespace Qorv
