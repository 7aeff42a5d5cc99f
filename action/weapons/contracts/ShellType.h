#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a shell is.
QORV_ENUM(ShellType, int32_t, None = 0, Missile = 1, Grenade = 2, Bullet = 3, PhysicsGrenade = 4)

} // namespace Qorv
