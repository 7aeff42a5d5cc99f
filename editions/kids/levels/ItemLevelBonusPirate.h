#pragma once

#include "editions/kids/levels/ItemLevelBonus.h"

namespace Qorv::ZIVIDA {

/// The pirate bonus: a drag bonus whose items are its template's own (draggableObjects); it deals
/// nothing, gives each of its items the panel as their container, and is won when the last of
/// them has been placed and pulsed.
class ItemLevelBonusPirate : public ItemLevelBonus {
public:
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
};

} // namespace Qorv::ZIVIDA
