/*
 * Carries a level record to and from its JSON dictionary and its designer fields, adding to what
 * the base record handles. The JSON key "type" holds the level type here, so the record's own kind
 * is set again after a read.
 */
#include "editions/kids/ReferenceLevel.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/JsonConversion.h"

namespace Qorv::ZIVIDA {

Engine::ValueDict ReferenceLevel::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    // "type" of a level is its level type: the record's kind is known from its collection.
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(levelType)));
    dictionary.Set("isDefault", Engine::Value(isDefault));
    dictionary.Set("isBonus", Engine::Value(isBonus));
    dictionary.Set("isCurrent", Engine::Value(isCurrent));
    dictionary.Set("isLocked", Engine::Value(isLocked));
    return dictionary;
}

void ReferenceLevel::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // Set after the base has read the dictionary, in which "type" holds a level type and not a
    // record kind.
    type = ReferenceType::Levels;
    // Numbers outside 0 to LevelType::Bonus become None, so -1 is not cast to the enum.
    const int64_t kind = ExtensionsBase::Extract<int64_t>(dictionary, "type");
    levelType = kind >= 0 && kind <= static_cast<int64_t>(LevelType::Bonus) ? static_cast<LevelType>(kind)
                                                                             : LevelType::None;
    isDefault = ExtensionsBase::Extract<bool>(dictionary, "isDefault");
    isBonus = ExtensionsBase::Extract<bool>(dictionary, "isBonus");
    isCurrent = ExtensionsBase::Extract<bool>(dictionary, "isCurrent");
    isLocked = ExtensionsBase::Extract<bool>(dictionary, "isLocked");
}

void ReferenceLevel::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, levelType);
    QORV_FIELD(v, levelObject);
    QORV_FIELD(v, isCurrent);
    QORV_FIELD(v, isDefault);
    QORV_FIELD(v, isBonus);
    QORV_FIELD(v, isLocked);
    // Only a read restores the kind; other visits leave it as it is.
    if (v.IsReading()) type = ReferenceType::Levels;
}

} // namespace Qorv::ZIVIDA
