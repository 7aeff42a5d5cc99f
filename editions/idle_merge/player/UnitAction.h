#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How a ship came into a board slot (DataSlot::SetUnit): it decides the slot's state and whether
/// the ship kind counts one more owned ship.
QORV_ENUM(UnitAction, int32_t,
    Moved = 0, Merged = 1, Bought = 2, BoughtFast = 3, Generated = 4, Removed = 5, GeneratedGold = 6)

} // namespace Qorv
