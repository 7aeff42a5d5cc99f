#pragma once

#include "data/contracts/IReferenceUnitLevels.h"
#include "data/reference/ReferenceCollection.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Qorv {

/// The ship kinds of the idle merge edition (ReferenceType::Units), one per level.
class ReferenceUnits : public ReferenceCollectionOf<ReferenceUnit>, public IReferenceUnitLevels {
public:
    using LevelMap = std::unordered_map<int64_t, std::shared_ptr<ReferenceUnit>>;

    /// Level to ship kind, built at the first call from the list in order (a later kind of the
    /// same level wins).
    const LevelMap& ItemsByLevel();
    /// The kind of that level, or nullptr.
    ReferenceUnit* UnitOfLevel(int64_t level);
    IReferenceUnit* ReferenceByLevel(int64_t level) override { return UnitOfLevel(level); }

    /// Designer tool: the JSON of a new ship after the last one (level + 1, its id, name and
    /// picture paths); nullopt for an empty collection.
    std::optional<Engine::ValueDict> NewItem() const override;

protected:
    void ResetCaches() override;

private:
    std::optional<LevelMap> itemsByLevel;
};

} // namespace Qorv
