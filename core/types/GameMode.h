#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Team sizes of a battle, carried by Message::ToBattle from the lobby's battle button.
QORV_ENUM(GameMode, int32_t, Solo = 0, Duet = 1, Squad = 2)

} // namespace Qorv
