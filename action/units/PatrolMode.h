#pragma once

#include "engine/EnumNames.h"

namespace Qorv {

/// How a way is meant to be walked: PingPong to the end and back again, Cycle from the last
/// waypoint on to the first, OneWay a single pass. A way only carries the mode; whoever walks the
/// way interprets it.
QORV_ENUM(PatrolMode, int, PingPong = 0, Cycle = 1, OneWay = 2, Random = 3)

} // namespace Qorv
