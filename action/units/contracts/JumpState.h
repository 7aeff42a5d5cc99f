#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The phase of a jump, as animators and controllers pass it.
QORV_ENUM(JumpState, int32_t, None = -1, Start = 0, Air = 1, Land = 2)

} // namespace Qorv
