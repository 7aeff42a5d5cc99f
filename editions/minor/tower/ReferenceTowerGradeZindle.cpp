/*
 * Stores a tower grade as its base record plus a nested price, which must stay non-null because
 * Serialize dereferences it unchecked.
 */
#include "editions/minor/tower/ReferenceTowerGradeZindle.h"

namespace Qorv {

Engine::ValueDict ReferenceTowerGradeZindle::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("price", Engine::Value(price->Serialize()));
    return dictionary;
}

void ReferenceTowerGradeZindle::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // The fresh price drops the earlier values even when the key is absent, and a pointer taken
    // from Price() before this call may no longer be valid.
    price = std::make_shared<ReferencePriceResource>();
    if (const Engine::Value* value = dictionary->Find("price"))
        if (const Engine::ValueDict* nested = value->AsDict()) price->Deserealize(nested);
}

void ReferenceTowerGradeZindle::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    DeclarePointerField(v, "price", price);
    // Restores the price if the visit left the pointer empty.
    if (!price) price = std::make_shared<ReferencePriceResource>();
}

} // namespace Qorv
