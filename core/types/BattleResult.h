#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How a match ended for the player.
QORV_ENUM(BattleResult, int32_t, Timeout = 0, Victory = 1, Defeat = 2, PlayerDead = 3, Draw = 4)

} // namespace Qorv
