/*
 * Passes a text's default between designer fields and JSON, leaving the JSON work beyond the
 * base's to StoredFields.
 */
#include "data/reference/ReferenceString.h"

#include "core/files/StoredFields.h"

namespace Qorv {

Engine::ValueDict ReferenceString::Serialize() const {
    return StoredFields::WriteOwn<ReferenceBase>(*this);
}

void ReferenceString::Deserealize(const Engine::ValueDict* dictionary) {
    // A null dictionary leaves the text as it was.
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    StoredFields::ReadOwn<ReferenceBase>(*this, *dictionary);
}

void ReferenceString::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
}

} // namespace Qorv
