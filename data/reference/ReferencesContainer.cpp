/*
 * Adds the room and department collections to the base container, both in lookup by kind and in
 * the declared designer fields.
 */
#include "data/reference/ReferencesContainer.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

ReferenceCollection* ReferencesContainer::GetRefs(ReferenceType type) {
    switch (type) {
    // An unset collection answers nullptr here and does not fall through to the base.
    case ReferenceType::Room: return rooms.get();
    case ReferenceType::Department: return departments.get();
    default: return ReferencesContainerBase::GetRefs(type);
    }
}

void ReferencesContainer::DeclareFields(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareFields(v);
    DeclarePointerField(v, "departments", departments);
    DeclarePointerField(v, "rooms", rooms);
}

} // namespace Qorv
