#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The shop operations a screen asks for on an entity.
QORV_ENUM(ItemOperationType, int32_t, Buy = 0, Sell = 1, Set = 2, Unlock = 3)

} // namespace Qorv
