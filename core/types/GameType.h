#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kind of game the game-mode service holds for the editions that ask.
QORV_ENUM(GameType, int32_t, Hiding = 0, Cards = 1)

} // namespace Qorv
