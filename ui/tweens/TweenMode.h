#pragma once

#include "engine/EnumNames.h"

namespace Qorv::UI {

/// How a tween runs each cycle: PingPong goes to the target and back to the start in the same time;
/// OneWay only goes to the target.
QORV_ENUM(TweenMode, int, PingPong = 0, OneWay = 1)

} // namespace Qorv::UI
