#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// How an impact applies: once for good, periodically or for a time.
QORV_ENUM(ImpactType, int32_t, None = 0, Permanent = 1, Periodic = 2, Timer = 3)

} // namespace Qorv
