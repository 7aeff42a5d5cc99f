#pragma once

#include "engine/EnumNames.h"

#include <cstdint>
#include <map>

namespace Qorv {

/// Input axes, carried by Message::Axis. A value's name is also the name of the engine's input
/// axis it stands for.
QORV_ENUM(Axis, int32_t, Horizontal = 0, Vertical = 1, Mouse_X = 2, Mouse_Y = 3, Mouse_Scroll = 4)

/// The dictionary form of Message::Axis: axis number to value. The input service sends a pointer
/// to its own dictionary; a receiver reads it during the message and keeps no pointer to it.
using AxisDictionary = std::map<int, float>;

} // namespace Qorv
