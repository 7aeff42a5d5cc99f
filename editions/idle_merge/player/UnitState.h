#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// State of a board slot, stored as its number in the slots file: Hidden is a free slot or a
/// closed box, Normal a ship that can be dragged, Busy a ship sailing on a track lane.
QORV_ENUM(UnitState, int32_t, Hidden = 0, Normal = 1, Busy = 2)

} // namespace Qorv
