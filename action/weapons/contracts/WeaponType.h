#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The logic a weapon builds.
QORV_ENUM(WeaponType, int32_t, Melee = 0, Ray = 1, Shell = 2, Grenader = 3, Spawner = 4)

} // namespace Qorv
