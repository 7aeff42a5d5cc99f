#pragma once

#include "engine/EnumNames.h"

namespace Qorv {

/// Role of a waypoint on its way. The merge edition's track earns at Finish and takes cargo at
/// Start; None is a plain turning point.
QORV_ENUM(WaypointType, int, None = 0, Finish = 1, Start = 2)

} // namespace Qorv
