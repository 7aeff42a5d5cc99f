#pragma once

#include "data/player/DataCollection.h"
#include "data/contracts/IUnitLevels.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "flow/IUnitMerges.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Qorv {

/// The player's ship kinds (ReferenceType::Units), one record per kind. A merge of any kind
/// raises OnMerge here as well (the merge quests listen to it).
class DataUnits : public DataCollectionOf<DataUnit, ReferenceType::Units>, public IUnitLevels, public IUnitMerges {
public:
    using LevelMap = std::unordered_map<int64_t, Engine::Ref<DataUnit>>;
    using DataCollection::Add;

    /// Raised after every merge of any ship kind.
    Engine::Callbacks<> OnMerge;

    /// Level to record, built at the first call from every record by its designer level (a later
    /// record of the same level wins) and not rebuilt afterwards.
    const LevelMap& ItemsByLevel();
    /// The record of that level, or nullptr.
    DataUnit* UnitOfLevel(int64_t level);
    IUnitRecord* UnitByLevel(int64_t level) override { return UnitOfLevel(level); }
    /// Raises OnMerge.
    void OnMergeMethod() { OnMerge.Invoke(); }
    /// The merge event as the merge quests see it.
    Engine::Callbacks<>& MergeEvent() override { return OnMerge; }

    /// Takes ship-kind records only (another record is logged and dropped) and relays each
    /// record's OnMerge to the collection's.
    void Add(std::unique_ptr<Qorv::Data> record) override;

private:
    std::optional<LevelMap> itemsByLevel;
};

} // namespace Qorv
