#include "editions/idle_merge/CaseItemGenerationSettings.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"

namespace Qorv {

Engine::ValueDict CaseItemGenerationSettings::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("weight", Engine::Value(weight));
    return dictionary;
}

void CaseItemGenerationSettings::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    level = ExtensionsBase::Extract<int64_t>(dictionary, "level");
    weight = ExtensionsBase::Extract<int64_t>(dictionary, "weight");
    std::string label = ExtensionMethods::Format("Unit {0} = {1}", level, weight);
    name = label;
    SetId(std::move(label));
}

void CaseItemGenerationSettings::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, level);
    QORV_FIELD(v, weight);
}

} // namespace Qorv
