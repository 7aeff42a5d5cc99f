#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// First-person hand triggers; a value's name is the trigger's name.
QORV_ENUM(HandsAnimationType, int32_t, None = -1, Reload = 0, ReloadShell = 1, Fire = 2, Take = 3, Idle = 4,
          ReloadEmpty = 5)

} // namespace Qorv
