#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Where a model is put: the third-person body, the first-person view or the shop.
QORV_ENUM(ModelPointType, int32_t, ThirdPerson = 0, FirstPerson = 1, Shop = 2)

} // namespace Qorv
