/*
 * Compares the level of the rank service's current rank with a stored threshold, which is written
 * and read together with the base requirement's fields.
 */
#include "data/requirements/RequirementUserLevel.h"

#include "core/files/JsonConversion.h"
#include "core/files/StoredFields.h"
#include "core/registry/ExtensionsBase.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"

namespace Qorv {

bool RequirementUserLevel::Check(IPayer* payer) {
    (void)payer;
    // Instance is asked only once Exists has confirmed the service; a null service or null rank
    // then also counts as not reached.
    if (!ExtensionsBase::Exists(StaticType::RankSystem)) return false;
    auto* ranks = ExtensionsBase::Instance<IRankSystem>(StaticType::RankSystem);
    IRank* current = ranks ? ranks->Current() : nullptr;
    return current && current->Level() >= level;
}

Engine::ValueDict RequirementUserLevel::Serialize() const {
    return StoredFields::WriteOwn<Requirement>(*this);
}

void RequirementUserLevel::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves level as it was, which is 1 on a new object.
    if (!dictionary) return;
    Requirement::Deserealize(dictionary);
    StoredFields::ReadOwn<Requirement>(*this, *dictionary);
}

void RequirementUserLevel::DeclareFields(Engine::FieldVisitor& v) {
    Requirement::DeclareFields(v);
    QORV_FIELD(v, level);
}

} // namespace Qorv
