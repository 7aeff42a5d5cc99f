#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What happened to an object that shows an effect or makes a sound: the keys of its per-object
/// effect and sound tables.
QORV_ENUM(EffectTarget, int32_t, None = 0, Destroy = 1, Kill = 2, Hit = 3, Shot = 4, Reloading = 5,
          Wield = 6, UnWield = 7, Dry = 8, Step = 9, PickUp = 10)

} // namespace Qorv
