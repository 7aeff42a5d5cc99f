/*
 * Stores and loads the object through StoredFields, which is told the base class; the field
 * isDefault is named only in DeclareFields, not in the JSON methods.
 */
#include "data/reference/ReferenceSelectableObject.h"

#include "core/files/StoredFields.h"

namespace Qorv {

Engine::ValueDict ReferenceSelectableObject::Serialize() const {
    return StoredFields::WriteOwn<Reference>(*this);
}

void ReferenceSelectableObject::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    StoredFields::ReadOwn<Reference>(*this, *dictionary);
}

void ReferenceSelectableObject::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, isDefault);
}

} // namespace Qorv
