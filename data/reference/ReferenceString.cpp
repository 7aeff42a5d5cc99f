#include "data/reference/ReferenceString.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict ReferenceString::Serialize() const {
    Engine::ValueDict dictionary = ReferenceBase::Serialize();
    dictionary.Set("defaultValue", Engine::Value(defaultValue));
    return dictionary;
}

void ReferenceString::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    defaultValue = ExtensionsBase::Extract<std::string>(dictionary, "defaultValue");
}

void ReferenceString::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
}

} // namespace Qorv
