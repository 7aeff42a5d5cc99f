#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The stored ownership state of a shop entity.
QORV_ENUM(ItemShopState, int32_t, Locked = 0, Priced = 1, Selected = 2, Available = 3)

} // namespace Qorv
