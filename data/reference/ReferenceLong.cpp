/*
 * Carries a counter's default through JSON and designer fields, and its description and maximum
 * through designer fields alone.
 */
#include "data/reference/ReferenceLong.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict ReferenceLong::Serialize() const {
    Engine::ValueDict dictionary = ReferenceBase::Serialize();
    dictionary.Set("defaultValue", Engine::Value(defaultValue));
    return dictionary;
}

void ReferenceLong::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceBase::Deserealize(dictionary);
    // The description and the maximum have no JSON key, so a merge keeps the values they had.
    defaultValue = ExtensionsBase::Extract<int64_t>(dictionary, "defaultValue");
}

void ReferenceLong::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceBase::DeclareFields(v);
    QORV_FIELD(v, defaultValue);
    QORV_FIELD(v, description);
    QORV_FIELD(v, maxValue);
}

} // namespace Qorv
