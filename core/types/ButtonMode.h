#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The state of an input button, carried as the second value of Message::Button.
QORV_ENUM(ButtonMode, int32_t, Down = 0, Press = 1, Up = 2)

} // namespace Qorv
