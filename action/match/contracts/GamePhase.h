#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The phase of a networked match. The values travel over the network and the bus (an int);
/// WaitingForExit is declared and never entered.
QORV_ENUM(GamePhase, int32_t, WaitingForPlayers = 0, Game = 1, Result = 2, WaitingForStart = 3, WaitingForExit = 4)

} // namespace Qorv
