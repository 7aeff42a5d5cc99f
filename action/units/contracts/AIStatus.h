#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The mood of a bot brain, which selects the actions it runs.
QORV_ENUM(AIStatus, int32_t, Calmness = 0, Interest = 1, Aggression = 2, Fear = 3, Panic = 4, Finder = 5)

} // namespace Qorv
