#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The currencies of a shop price.
QORV_ENUM(ValutaName, int32_t, None = 0, Credits = 1, Expa = 2, Gold = 3, Point = 4, Money = 5)

} // namespace Qorv
