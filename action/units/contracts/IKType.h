#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The view an inverse-kinematics goal serves.
QORV_ENUM(IKType, int32_t, None = 0, FirstPerson = 1, ThirdPerson = 2)

} // namespace Qorv
