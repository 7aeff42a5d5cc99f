/*
 * Finds ship kinds by level and drafts the record of the next ship. ItemsByLevel fills a map from
 * the list on first use, UnitOfLevel searches it, and ResetCaches discards it so that the next
 * search builds it again.
 */
#include "editions/idle_merge/reference/ReferenceUnits.h"

#include "core/files/JsonConversion.h"

#include <string>

namespace Qorv {

const ReferenceUnits::LevelMap& ReferenceUnits::ItemsByLevel() {
    // The optional being set marks the map as built, so an empty list is not walked again on each
    // call.
    if (!itemsByLevel) {
        itemsByLevel.emplace();
        for (const auto& unit : items)
            if (unit) (*itemsByLevel)[unit->Level()] = unit;
    }
    return *itemsByLevel;
}

ReferenceUnit* ReferenceUnits::UnitOfLevel(int64_t level) {
    const LevelMap& map = ItemsByLevel();
    auto found = map.find(level);
    return found == map.end() ? nullptr : found->second.get();
}

std::optional<Engine::ValueDict> ReferenceUnits::NewItem() const {
    std::optional<Engine::ValueDict> item = ReferenceCollection::NewItem();
    if (!item) return item;
    const int64_t level = ExtensionsBase::Extract<int64_t>(&*item, "level") + 1;
    // Ship ids carry the level in at least two digits after "units.ship0": units.ship001, units.ship010.
    const std::string id = std::string("units.ship0") + (level < 10 ? "0" : "") + std::to_string(level);
    const std::string picture = "UI/Icons/Units/unit_" + std::to_string(level);
    item->Set("level", Engine::Value(level));
    item->Set("id", Engine::Value(id));
    item->Set("name", Engine::Value(id + ".name"));
    item->Set("icon", Engine::Value(picture + "_slot"));
    item->Set("iconSlot", Engine::Value(picture + "_slot"));
    item->Set("iconAction", Engine::Value(picture + "_track"));
    item->Set("iconHidden", Engine::Value(picture + "_hidden"));
    return item;
}

// The map shares ownership of the kinds, so a stale one would keep removed kinds alive and still
// find them by their old level.
void ReferenceUnits::ResetCaches() {
    ReferenceCollectionOf<ReferenceUnit>::ResetCaches();
    itemsByLevel.reset();
}

} // namespace Qorv
