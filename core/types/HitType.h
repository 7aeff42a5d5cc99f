#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Kinds of hits; with the surface's material they choose the impact effect.
QORV_ENUM(HitType, int32_t, None = -1, Bullet = 0, Explosion = 1, Melee = 2)

} // namespace Qorv
