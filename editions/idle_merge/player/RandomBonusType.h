#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a floating random bonus gives: an earning boost, or golden boxes.
QORV_ENUM(RandomBonusType, int32_t, Earning = 0, GoldBox = 1)

} // namespace Qorv
