#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The ad network a placement's logic talks to. Its name is the "type" of the ad analytics events.
QORV_ENUM(AdsLogicType, int32_t, None = 0, EngineAds = 1, Admob = 2, Facebook = 3, IronSource = 4, AppLovin = 5)

} // namespace Qorv
