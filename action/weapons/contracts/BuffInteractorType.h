#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What a buff interactor applies impacts to.
QORV_ENUM(BuffInteractorType, int32_t, None = 0, Unit = 1, Weapon = 2)

} // namespace Qorv
