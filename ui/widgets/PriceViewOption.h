#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv::UI {

/// What a price view leaves out: HideRight hides the back behind the right label, HideLeft the
/// back behind the left one.
QORV_ENUM(PriceViewOption, int32_t, None = 0, HideRight = 1, HideLeft = 2)

} // namespace Qorv::UI
