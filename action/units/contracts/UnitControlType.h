#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Who drives a unit a loader has made: nobody yet, this device's player, or a bot's brain. The
/// numbers are this program's own (no file or peer carries them).
QORV_ENUM(UnitControlType, int32_t, None = 0, Local = 1, AI = 2)

} // namespace Qorv
