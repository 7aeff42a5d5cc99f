#pragma once

#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Qorv {

/// The level settings of the idle merge edition (ReferenceType::LevelSettings), found by the
/// highest owned ship level they apply to. The designer data holds one for level 1: the fallback
/// of every level without its own.
class ReferenceSettingsUnitLevels : public ReferenceCollectionOf<ReferenceSettingsUnitLevel> {
public:
    using LevelMap = std::unordered_map<int64_t, std::shared_ptr<ReferenceSettingsUnitLevel>>;

    /// maxUnitLevel to record, built at the first call from the list in order (a later record of
    /// the same level wins).
    const LevelMap& ItemsByLevel();
    /// The record of that maxUnitLevel, or nullptr.
    ReferenceSettingsUnitLevel* SettingsOfLevel(int64_t level);

protected:
    void ResetCaches() override;

private:
    std::optional<LevelMap> itemsByLevel;
};

} // namespace Qorv
