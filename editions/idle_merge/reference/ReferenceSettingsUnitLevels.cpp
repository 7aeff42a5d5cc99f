/*
 * Finds settings by exact level through a map built on demand; choosing a fallback is left to the
 * caller.
 */
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"

namespace Qorv {

const ReferenceSettingsUnitLevels::LevelMap& ReferenceSettingsUnitLevels::ItemsByLevel() {
    if (!itemsByLevel) {
        itemsByLevel.emplace();
        for (const auto& record : items)
            if (record) (*itemsByLevel)[record->Level()] = record;
    }
    return *itemsByLevel;
}

ReferenceSettingsUnitLevel* ReferenceSettingsUnitLevels::SettingsOfLevel(int64_t level) {
    const LevelMap& map = ItemsByLevel();
    auto found = map.find(level);
    return found == map.end() ? nullptr : found->second.get();
}

// Must also run after SetLevel on a listed record, since the map keeps the level it was built
// with.
void ReferenceSettingsUnitLevels::ResetCaches() {
    ReferenceCollectionOf<ReferenceSettingsUnitLevel>::ResetCaches();
    itemsByLevel.reset();
}

} // namespace Qorv
