/*
 * Loads and stores a leader effect from JSON or designer fields, and fills in an icon path when
 * none was given.
 */
#include "editions/followers/data/ReferenceEffectMabbex.h"

#include "core/files/JsonConversion.h"

namespace Qorv::MABBEX {

// Needs id, so both loaders call it after their base has run. An id of "spark" gives
// "UI/Icons/Effects/spark"; an icon already set is kept.
void ReferenceEffectMabbex::DefaultIcon() {
    if (icon.empty()) icon = "UI/Icons/Effects/" + id;
}

Engine::ValueDict ReferenceEffectMabbex::Serialize() const {
    Engine::ValueDict dictionary = ReferenceObjectMabbex::Serialize();
    dictionary.Set("effectId", Engine::Value(static_cast<int64_t>(effectId)));
    return dictionary;
}

void ReferenceEffectMabbex::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    ReferenceObjectMabbex::Deserealize(dictionary);
    // A missing key resets the effect to none, while a stored 0 stays 0.
    effectId = dictionary->Find("effectId") ? ExtensionsBase::Extract<int32_t>(dictionary, "effectId") : -1;
    DefaultIcon();
}

void ReferenceEffectMabbex::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceObjectMabbex::DeclareFields(v);
    QORV_FIELD(v, effectId);
    if (v.IsReading()) DefaultIcon();
}

} // namespace Qorv::MABBEX
