#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a map is for.
QORV_ENUM(MapType, int32_t, None = 0, Loading = 1, Hangar = 2, Tutorial = 3, Battle = 4)

} // namespace Qorv
