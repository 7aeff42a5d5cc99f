/*
 * Runs the shape sorting load on an emptied item list, then sizes its own counter and randomiser
 * from the resulting item count.
 */
#include "editions/kids/levels/ItemLevelTypeSorting.h"

#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ItemLevelShapeSorting.h"

namespace Qorv::ZIVIDA {

void ItemLevelTypeSorting::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    items.clear();
    ItemLevelShapeSorting::InitLevel(obj, locationData);
    activeItemsCount = itemCount;
    itemRandomiser = ListRandomizer(itemCount);
}

} // namespace Qorv::ZIVIDA
