#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a model shows.
QORV_ENUM(ModelType, int32_t, None = 0, Unit = 1, Weapon = 2, Item = 3)

} // namespace Qorv
