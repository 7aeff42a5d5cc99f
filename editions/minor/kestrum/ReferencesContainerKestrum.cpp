/*
 * Adds the rifles to what the battle container offers: a lookup for their type is answered here,
 * every other type goes to the base class, and their designer field is declared after the base's.
 * A lookup gives nullptr while no rifle collection is set.
 */
#include "editions/minor/kestrum/ReferencesContainerKestrum.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv::KESTRUM {

ReferenceCollection* ReferencesContainerKestrum::GetRefs(ReferenceType type) {
    if (type == ReferenceType::Weapons) return weapons.get();
    return ReferencesContainerBattle::GetRefs(type);
}

void ReferencesContainerKestrum::DeclareCollections(Engine::FieldVisitor& v) {
    ReferencesContainerBattle::DeclareCollections(v);
    DeclarePointerField(v, "weapons", weapons);
}

} // namespace Qorv::KESTRUM
