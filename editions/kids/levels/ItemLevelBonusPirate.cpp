#include "editions/kids/levels/ItemLevelBonusPirate.h"

#include "editions/kids/LevelObjectBase.h"

namespace Qorv::ZIVIDA {

void ItemLevelBonusPirate::InitLevel(LevelObjectBase* obj, DataLocation* locationData) {
    Prepare(obj, locationData);
    // The items are the template's own: each reports to the panel, and the last one wins.
    activeItemsCount = 0;
    for (const auto& draggable : draggableObjects)
        if (UI::ItemDraggable* item = draggable.Get()) {
            item->SetContainer(this);
            ++activeItemsCount;
        }
    if (activeItemsCount == 0) activeItemsCount = -1;
}

} // namespace Qorv::ZIVIDA
