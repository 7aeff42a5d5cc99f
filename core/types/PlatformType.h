#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kind of platform the program runs on, as scene objects switch themselves on or off by it.
QORV_ENUM(PlatformType, int32_t, None = 0, Standalone = 1, WebGL = 2, Mobile = 3)

} // namespace Qorv
