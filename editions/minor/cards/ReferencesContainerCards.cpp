/*
 * Sends lookups for cards and slots to the container's own collections and the other kinds to its
 * base.
 */
#include "editions/minor/cards/ReferencesContainerCards.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

ReferenceCollection* ReferencesContainerCards::GetRefs(ReferenceType type) {
    // The caller gets a bare pointer: ownership stays with the field, and an unset field gives
    // nullptr.
    if (type == ReferenceType::CardSlots) return slots.get();
    if (type == ReferenceType::Cards) return cards.get();
    return ReferencesContainerBase::GetRefs(type);
}

void ReferencesContainerCards::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBase::DeclareCollections(v);
    DeclarePointerField(v, "cards", cards);
    DeclarePointerField(v, "slots", slots);
}

} // namespace Qorv
