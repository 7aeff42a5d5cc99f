#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How the player collects the income earned while the game was closed: Usual pays it once, Ads
/// twice after a rewarded video, Gems three times for gems.
QORV_ENUM(OfflineEarningGettingType, int32_t, Usual = 1, Ads = 2, Gems = 3)

} // namespace Qorv
