#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The parameter set of a unit's rig.
QORV_ENUM(AnimatorLogicType, int32_t, None = 0, RifleAnimsetPro = 1, ToonSoldiers = 2, SimplePack = 3, Animation = 4)

} // namespace Qorv
