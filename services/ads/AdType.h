#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kinds of ads a placement shows (the misspelt name is the designer data's).
QORV_ENUM(AdType, int32_t, Rewarded = 0, Interstial = 1)

} // namespace Qorv
