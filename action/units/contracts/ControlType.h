#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How a stick drives a car: the direction to go, or throttle and turn.
QORV_ENUM(ControlType, int32_t, Absolute = 0, Relative = 1)

} // namespace Qorv
