#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kind of unit a loader makes.
QORV_ENUM(ControllerType, int32_t, Human = 0, Tank = 1, Car = 2)

} // namespace Qorv
