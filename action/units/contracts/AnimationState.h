#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// A rig's stance.
QORV_ENUM(AnimationState, int32_t, Normal = 0, Guard = 1)

} // namespace Qorv
