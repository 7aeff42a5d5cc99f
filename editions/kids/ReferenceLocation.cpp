/*
 * Saves and restores a location with its nested levels, through JSON dictionaries and through
 * designer fields. Both ways of reading end in NameLevels, which needs the id and the levels to be
 * in place by then. The levels sit in a shared collection that may be absent, and the lookups then
 * act as if it were empty.
 */
#include "editions/kids/ReferenceLocation.h"

#include "core/files/JsonConversion.h"
#include "data/reference/DesignerPointer.h"
#include "editions/kids/ReferenceLevels.h"

namespace Qorv::ZIVIDA {

namespace {

// A missing key and a value that is not text both give an empty string. The caller must have
// checked the dictionary for null.
std::string Text(const Engine::ValueDict* dictionary, std::string_view key) {
    const Engine::Value* value = dictionary->Find(key);
    const std::string* text = value ? value->AsText() : nullptr;
    return text ? *text : std::string();
}

} // namespace

// The pointer is borrowed: the levels collection keeps the record alive.
ReferenceLevel* ReferenceLocation::GetLevelByType(LevelType levelType) const {
    if (!levels) return nullptr;
    for (const auto& level : levels->List())
        if (level && level->levelType == levelType) return level.get();
    return nullptr;
}

std::vector<std::shared_ptr<ReferenceLevel>> ReferenceLocation::Levels() const {
    return levels ? levels->List() : std::vector<std::shared_ptr<ReferenceLevel>>{};
}

Engine::ValueDict ReferenceLocation::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("levelSelectBack", Engine::Value(levelSelectBack));
    dictionary.Set("blankIcon", Engine::Value(blankIcon));
    dictionary.Set("levelIconBack", Engine::Value(levelIconBack));
    dictionary.Set("levelBonusIconBack", Engine::Value(levelBonusIconBack));
    // Without a collection an empty one is written, so the key is present either way.
    dictionary.Set("levels", Engine::Value(levels ? levels->Serialize() : ReferenceLevels().Serialize()));
    dictionary.Set("isDefault", Engine::Value(isDefault));
    return dictionary;
}

void ReferenceLocation::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // An absent text key clears its field, while an absent "levels" or "isDefault" leaves the
    // present value.
    levelSelectBack = Text(dictionary, "levelSelectBack");
    blankIcon = Text(dictionary, "blankIcon");
    levelIconBack = Text(dictionary, "levelIconBack");
    levelBonusIconBack = Text(dictionary, "levelBonusIconBack");
    if (!levels) levels = std::make_shared<ReferenceLevels>();
    if (const Engine::Value* value = dictionary->Find("levels"))
        if (const Engine::ValueDict* nested = value->AsDict()) levels->Deserealize(nested);
    if (const Engine::Value* value = dictionary->Find("isDefault"))
        if (const bool* flag = value->AsBool()) isDefault = *flag;
    NameLevels();
}

void ReferenceLocation::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, levelSelectBack);
    QORV_FIELD(v, blankIcon);
    QORV_FIELD(v, levelIconBack);
    QORV_FIELD(v, levelBonusIconBack);
    QORV_FIELD(v, animatedIcon);
    DeclarePointerField(v, "levels", levels);
    QORV_FIELD(v, isDefault);
    QORV_FIELD(v, isReady);
    QORV_FIELD(v, hidden);
    QORV_FIELD(v, navigationMenu);
    QORV_FIELD(v, bonusBlockingObject);
    QORV_FIELD(v, blurColor);
    if (v.IsReading()) {
        type = ReferenceType::Locations;
        NameLevels();
    }
}

// Fills empty names only, so a name that was read is kept and a second call changes nothing.
void ReferenceLocation::NameLevels() {
    if (!levels) return;
    for (const auto& level : levels->List())
        if (level && level->Name().empty()) level->SetName(id + ".name");
}

} // namespace Qorv::ZIVIDA
