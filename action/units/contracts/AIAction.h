#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kind of a bot action.
QORV_ENUM(AIAction, int32_t, None = 0, Rest = 1, Movement = 2, Patrol = 3, Attack = 4, Follow = 5, Alarm = 6,
          Search = 7)

} // namespace Qorv
