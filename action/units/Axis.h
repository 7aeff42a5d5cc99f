#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Input axes, carried by Message::Axis. A value's name is also the name of the engine's input
/// axis it stands for.
QORV_ENUM(Axis, int32_t, Horizontal = 0, Vertical = 1, Mouse_X = 2, Mouse_Y = 3, Mouse_Scroll = 4)

} // namespace Qorv
