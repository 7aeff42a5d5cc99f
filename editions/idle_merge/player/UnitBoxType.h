#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The look of a closed box on the board.
QORV_ENUM(UnitBoxType, int32_t, Usual = 0, Shop = 1, Gold = 2)

} // namespace Qorv
