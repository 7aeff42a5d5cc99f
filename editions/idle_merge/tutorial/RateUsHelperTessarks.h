#pragma once

#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "engine/Fields.h"
#include "ui/dialogs/RateUsHelperBase.h"

#include <cstdint>
#include <memory>

namespace Qorv {

class IPayer;

/// The idle merge edition's rate-us check: the shared check runs only for players whose level
/// settings now apply to ships above level 4 (the settings of the highest ship level owned
/// without gaps from the first), so that nobody is asked before they have played a while.
///
/// Designer fields: those of RateUsHelperBase ("rateUsKey", "refRateUsTime").
class RateUsHelperTessarks : public UI::RateUsHelperBase {
public:
    /// The shared check runs only above this ship level.
    static constexpr int64_t MinUnitLevel = 4;

    /// Makes a new level helper; when its current settings have a maxUnitLevel above
    /// MinUnitLevel, runs the shared check for payer.
    void Init(IPayer* payer) override;

    /// The level helper the last Init made, or nullptr before the first.
    ReferenceSettingsLevelHelper* LevelHelper() const { return levelHelper.get(); }

private:
    std::unique_ptr<ReferenceSettingsLevelHelper> levelHelper;
};

} // namespace Qorv
