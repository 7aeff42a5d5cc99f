/*
 * Carries a season's data in two forms: a dictionary with the base keys plus isDefault and
 * galleryId, and designer fields, which also hold requirement and sold.
 */
#include "editions/minor/tower/ReferenceSeason.h"

namespace Qorv {

Engine::ValueDict ReferenceSeason::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("isDefault", Engine::Value(isDefault));
    dictionary.Set("galleryId", Engine::Value(static_cast<int64_t>(galleryId)));
    return dictionary;
}

void ReferenceSeason::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // A key that is absent or of another type leaves its field as it was, so a partial dictionary
    // changes only what it names.
    if (const Engine::Value* value = dictionary->Find("isDefault"))
        if (const bool* flag = value->AsBool()) isDefault = *flag;
    if (const Engine::Value* value = dictionary->Find("galleryId"))
        if (const int64_t* whole = value->AsLong()) galleryId = static_cast<int>(*whole);
}

void ReferenceSeason::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, requirement);
    QORV_FIELD(v, galleryId);
    QORV_FIELD(v, isDefault);
    QORV_FIELD(v, sold);
    // Set last when reading, so the type is Seasons whatever the base fields held.
    if (v.IsReading()) type = ReferenceType::Seasons;
}

} // namespace Qorv
