/*
 * Works out which level settings apply from the player's ship records, then derives the quick-buy
 * ship from them. The designer collections are held from construction, while the player's records
 * are fetched anew at each call, so a newly owned ship counts at the next one. Results are plain
 * pointers into the collections and are not owned by the caller.
 */
#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"

#include "data/DataLookups.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

ReferenceSettingsLevelHelper::ReferenceSettingsLevelHelper()
    : units(ExtensionsBase::GetRefs<ReferenceUnits>(ReferenceType::Units)),
      settingsUnitsLevels(ExtensionsBase::GetRefs<ReferenceSettingsUnitLevels>(ReferenceType::LevelSettings)) {}

ReferenceSettingsUnitLevel* ReferenceSettingsLevelHelper::CurrentSettings() {
    // Stays -1 when nothing is owned, which normally matches no record and so leads to the level 1
    // fallback.
    int64_t key = -1;
    if (auto* owned = ExtensionsBase::GetDatas<DataUnits>(ReferenceType::Units)) {
        // The walk stops at the first kind never owned, so a kind owned out of turn (an upgrade
        // that skips a level) does not raise the key.
        for (size_t i = 0; i < owned->Items().size(); ++i) {
            auto* unit = static_cast<DataUnit*>(owned->Items()[i].get());
            if (unit->OwnNumber() == 0) break;
            // The maximum keeps the key right even if the records are not sorted by level. With
            // levels 1, 2 and 3 owned, 4 never owned and 5 owned, the key is 3.
            if (ReferenceUnit* designer = unit->Reference()) key = std::max(key, designer->Level());
        }
    }
    ReferenceSettingsUnitLevels* levels = settingsUnitsLevels.Get();
    if (!levels) {
        Engine::Log::Error("No level settings: the designer collection LevelSettings was not found");
        return nullptr;
    }
    if (ReferenceSettingsUnitLevel* found = levels->SettingsOfLevel(key)) return found;
    ReferenceSettingsUnitLevel* first = levels->SettingsOfLevel(1);
    if (!first) Engine::Log::Error("No level settings for level " + std::to_string(key) + " nor for level 1");
    return first;
}

std::string ReferenceSettingsLevelHelper::CurrentFastBuyUnitId() {
    ReferenceSettingsUnitLevel* settings = CurrentSettings();
    // CurrentSettings has already logged the reason, so nothing is logged again here.
    if (!settings) return {};
    ReferenceUnits* ships = units.Get();
    ReferenceUnit* unit = ships ? ships->UnitOfLevel(settings->FastBuyLevel()) : nullptr;
    if (!unit) {
        Engine::Log::Error("No ship of the quick-buy level " + std::to_string(settings->FastBuyLevel()));
        return {};
    }
    return unit->Id();
}

} // namespace Qorv
