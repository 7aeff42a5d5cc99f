#include "data/reference/ReferenceBool.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict ReferenceBool::Serialize() const {
    Engine::ValueDict dictionary = ReferenceBase::Serialize();
    dictionary.Set("defaultValue", Engine::Value(defaultValue));
    return dictionary;
}

void ReferenceBool::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    defaultValue = ExtensionsBase::Extract<bool>(dictionary, "defaultValue");
}

void ReferenceBool::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
}

} // namespace Qorv
