#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// A weapon module moved during a reload (Cage is the magazine).
QORV_ENUM(ModuleSlot, int32_t, None = 0, Cage = 1, Muzzle = 2, Butt = 3, Zevier = 4, Bolt = 5)

} // namespace Qorv
