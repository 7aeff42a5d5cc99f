/*
 * Holds the ship-kind records, finds them by level and passes their merge events on. Records enter
 * through Add, which hooks each one's OnMerge; level lookups go through a map built once on
 * demand.
 */
#include "editions/idle_merge/player/DataUnits.h"

#include "engine/Log.h"

namespace Qorv {

const DataUnits::LevelMap& DataUnits::ItemsByLevel() {
    // Records added after this first build stay out of the map, so level lookups must wait until
    // loading is done.
    if (!itemsByLevel) {
        itemsByLevel.emplace();
        for (const auto& item : Items()) {
            auto* unit = static_cast<DataUnit*>(item.get());
            if (ReferenceUnit* designer = unit->Reference()) (*itemsByLevel)[designer->Level()] = Engine::Ref<DataUnit>(unit);
        }
    }
    return *itemsByLevel;
}

DataUnit* DataUnits::UnitOfLevel(int64_t level) {
    const LevelMap& map = ItemsByLevel();
    auto found = map.find(level);
    return found == map.end() ? nullptr : found->second.Get();
}

void DataUnits::Add(std::unique_ptr<Qorv::Data> record) {
    if (!record) return;
    auto* unit = dynamic_cast<DataUnit*>(record.get());
    if (!unit) {
        Engine::Log::Error("Units take ship-kind records only: '" + record->Id() + "' dropped", this);
        return;
    }
    // The move empties record, so the callback is attached through the pointer taken earlier.
    DataCollection::Add(std::move(record));
    unit->OnMerge.Add([this] { OnMergeMethod(); });
}

} // namespace Qorv
