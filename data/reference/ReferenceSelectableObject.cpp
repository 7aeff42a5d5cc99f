#include "data/reference/ReferenceSelectableObject.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict ReferenceSelectableObject::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("isDefault", Engine::Value(isDefault));
    return dictionary;
}

void ReferenceSelectableObject::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    isDefault = ExtensionsBase::Extract<bool>(dictionary, "isDefault");
}

void ReferenceSelectableObject::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, isDefault);
}

} // namespace Qorv
