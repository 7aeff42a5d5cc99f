#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a classed timed boost does.
QORV_ENUM(BonusClass, int32_t, None = 0, Speed = 1, Radius = 2, X2 = 3, Plus10 = 4, Magnet = 5)

} // namespace Qorv
