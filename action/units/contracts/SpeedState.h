#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The gait of a walking unit.
QORV_ENUM(SpeedState, int32_t, Idle = 0, Walk = 1, Run = 2, Sprint = 3)

} // namespace Qorv
