/*
 * Carries an offer's reward through both its JSON and designer-field forms, after the base's
 * fields. The constructor makes the reward, so the other methods can use it untested.
 */
#include "data/reference/ReferenceActionBase.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

ReferenceActionBase::ReferenceActionBase() : reward(std::make_shared<ReferenceRewardUniversal>()) {}

Engine::ValueDict ReferenceActionBase::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("reward", Engine::Value(reward->Serialize()));
    return dictionary;
}

void ReferenceActionBase::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // Replaces the reward object, so a raw pointer from an earlier Reward call may dangle;
    // DeclareFields reads into the existing one instead.
    reward = MakeReference<ReferenceRewardUniversal>(ExtensionsBase::Extract<const Engine::ValueDict*>(dictionary, "reward"));
}

void ReferenceActionBase::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    v.Field("reward", *reward);
}

} // namespace Qorv
