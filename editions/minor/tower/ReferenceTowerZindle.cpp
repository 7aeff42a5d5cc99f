/*
 * Stores a tower as its base record plus a nested collection of grades, which must stay non-null
 * because Serialize and Grades() dereference it unchecked.
 */
#include "editions/minor/tower/ReferenceTowerZindle.h"

namespace Qorv {

Engine::ValueDict ReferenceTowerZindle::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("grades", Engine::Value(grades->Serialize()));
    return dictionary;
}

void ReferenceTowerZindle::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // Updates the existing collection object, so a reference from Grades() stays valid; without
    // the key the grades stay as they were.
    if (const Engine::Value* value = dictionary->Find("grades"))
        if (const Engine::ValueDict* nested = value->AsDict()) grades->Deserealize(nested);
}

void ReferenceTowerZindle::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "grades", grades);
    if (!grades) grades = std::make_shared<ReferenceTowerGradesZindle>();
}

} // namespace Qorv
