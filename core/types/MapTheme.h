#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The look of a map, which decides the cover props that fit it.
QORV_ENUM(MapTheme, int32_t, Common = 0, Military = 1, Building = 2, Apocalyptic = 3)

} // namespace Qorv
