#pragma once

#include "editions/kids/levels/SortingLevelBase.h"
#include "editions/kids/levels/ItemLevelShapeSorting.h"

namespace Qorv::ZIVIDA {

/// Sorting by kind of thing: as shape sorting, its own draggables destroyed with it.
class ItemLevelTypeSorting : public ItemLevelShapeSorting {
public:
    ItemLevelTypeSorting() { levelType = LevelType::TypeSorting; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void DestroySelf() override { SortingLevelBase::DestroySelf(); }

private:
    int activeItemsCount = -1;
};

} // namespace Qorv::ZIVIDA
