#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Why a match result is shown, carried by Message::Result: the end of the match, the player's
/// death, or the Tab key held for the live table.
QORV_ENUM(ResultContext, int32_t, None = 0, CalculatedResult = 1, PlayerDead = 2, TabPressed = 3)

} // namespace Qorv
