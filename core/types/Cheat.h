#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Commands of the developer console, carried as the first value of Message::Cheat.
QORV_ENUM(Cheat, int32_t,
    None = 0, Debug = 1, Credits = 2, Expa = 3, Suicide = 4, GameType = 5, SetMap = 6, Slomo = 7)

} // namespace Qorv
