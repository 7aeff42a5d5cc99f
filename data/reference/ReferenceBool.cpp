/*
 * Carries a player flag's default through JSON and designer fields, on top of what the base record
 * stores.
 */
#include "data/reference/ReferenceBool.h"

#include "core/files/StoredFields.h"

namespace Qorv {

Engine::ValueDict ReferenceBool::Serialize() const {
    return StoredFields::WriteOwn<ReferenceBase>(*this);
}

void ReferenceBool::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the record as it is and does not reach the base's read.
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferenceBase>(*this, *dictionary);
}

void ReferenceBool::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
}

} // namespace Qorv
