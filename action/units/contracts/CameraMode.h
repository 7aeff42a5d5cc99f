#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The top-down camera's projection.
QORV_ENUM(CameraMode, int32_t, Perspective = 0, Ortographic90 = 1, Ortographic45 = 2)

} // namespace Qorv
