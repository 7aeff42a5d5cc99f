/*
 * Carries a skin's data as a dictionary, where isDefault is the only key added to the base ones,
 * and as designer fields, which hold the other values too.
 */
#include "editions/minor/tower/ReferenceUnitZindle.h"

namespace Qorv {

Engine::ValueDict ReferenceUnitZindle::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("isDefault", Engine::Value(isDefault));
    return dictionary;
}

void ReferenceUnitZindle::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // An absent or non-boolean value leaves the flag unchanged.
    if (const Engine::Value* value = dictionary->Find("isDefault"))
        if (const bool* flag = value->AsBool()) isDefault = *flag;
}

void ReferenceUnitZindle::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, requirement);
    QORV_FIELD(v, galleryId);
    QORV_FIELD(v, isDefault);
    QORV_FIELD(v, unitSprite);
    QORV_FIELD(v, typeUnit);
    QORV_FIELD(v, sold);
    // Overrides whatever type the base fields held after reading.
    if (v.IsReading()) type = ReferenceType::Units;
}

} // namespace Qorv
