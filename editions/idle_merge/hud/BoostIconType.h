#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a boost icon item stands for: nothing, a time lap, or a lump of money.
QORV_ENUM(BoostIconType, int32_t, None = 0, TimeLap = 1, TimeMoney = 2)

} // namespace Qorv
