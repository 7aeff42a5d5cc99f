/*
 * Reads and writes an upgrade line together with its nested grades, which handle their own JSON. A
 * null dictionary leaves the line as it was.
 */
#include "editions/idle_merge/reference/ReferencePermanentBonus.h"

#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"

namespace Qorv {

using ExtensionsBase::Extract;

Engine::ValueDict ReferencePermanentBonus::Serialize() const {
    Engine::ValueDict dictionary = ReferenceBonus::Serialize();
    dictionary.Set("place", Engine::Value(place));
    dictionary.Set("grades", Engine::Value(grades->Serialize()));
    return dictionary;
}

void ReferencePermanentBonus::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBonus::Deserealize(dictionary);
    place = Extract<int64_t>(dictionary, "place");
    grades->Deserealize(Extract<const Engine::ValueDict*>(dictionary, "grades"));
    // Has to come last: the base read supplies the id and the grades must already be filled. It
    // also drops their by-number map, which could hold the old numbers.
    grades->NameAfter(id);
}

void ReferencePermanentBonus::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBonus::DeclareFields(v);
    QORV_FIELD(v, place);
    // The visitor may leave the pointer empty, while Serialize and Deserealize dereference it
    // directly.
    DeclarePointerField(v, "grades", grades);
    // The accessor promises an object.
    if (!grades) grades = std::make_shared<ReferenceBonusGrades>();
}

} // namespace Qorv
