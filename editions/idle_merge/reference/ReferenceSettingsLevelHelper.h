#pragma once

#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {

/// Finds the level settings that apply now: those of the highest ship level the player has
/// owned without gaps from the first. Each user makes its own; the two designer collections are
/// looked up when it is made.
class ReferenceSettingsLevelHelper {
public:
    ReferenceSettingsLevelHelper();

    /// The settings of the highest ship level owned in an unbroken run from the first kind (in the
    /// order of the player's records), else those of level 1; nullptr, logged, when neither
    /// exists.
    ReferenceSettingsUnitLevel* CurrentSettings();
    /// The id of the ship the quick-buy button sells now; empty, logged, when there is none.
    std::string CurrentFastBuyUnitId();

    ReferenceUnits* Units() const { return units.Get(); }
    ReferenceSettingsUnitLevels* SettingsUnitsLevels() const { return settingsUnitsLevels.Get(); }

private:
    Engine::Ref<ReferenceUnits> units;
    Engine::Ref<ReferenceSettingsUnitLevels> settingsUnitsLevels;
};

} // namespace Qorv
