#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The body part a hit lands on.
QORV_ENUM(ColliderType, int32_t, None = 0, Body = 1, Head = 2, All = 3, Arm = 4, Leg = 5, Hand = 6, Foot = 7)

} // namespace Qorv
