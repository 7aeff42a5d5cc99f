/*
 * Stores one row of a box table and, on reading, derives its name and id from its two numbers.
 */
#include "editions/idle_merge/CaseItemGenerationSettings.h"

#include "core/files/StoredFields.h"
#include "core/text/ExtensionMethodsText.h"

namespace Qorv {

Engine::ValueDict CaseItemGenerationSettings::Serialize() const {
    return StoredFields::WriteOwn<Reference>(*this);
}

void CaseItemGenerationSettings::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    StoredFields::ReadOwn<Reference>(*this, *dictionary);
    // Built after both reads, so it replaces a name or id they brought: level 3 and weight 50 give
    // "Unit 3 = 50".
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
