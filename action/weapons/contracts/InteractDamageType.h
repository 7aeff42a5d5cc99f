#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How a damageable object hurts: by exploding when its crashable breaks, or by killing a player
/// that touches it (always, or only while it moves faster than its Speed).
QORV_ENUM(InteractDamageType, int32_t, None = 0, Explosion = 1, StaticCollision = 2, DynamicCollision = 3)

} // namespace Qorv
