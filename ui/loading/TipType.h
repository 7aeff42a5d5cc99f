#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv::UI {

/// What a loading tip is about; the numbers are designer data.
QORV_ENUM(TipType, int32_t, None = -1, Weapon = 0, Map = 1, Ability = 2, Shop = 3)

} // namespace Qorv::UI
