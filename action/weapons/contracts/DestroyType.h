#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// What reported a Message::Destroy.
QORV_ENUM(DestroyType, int32_t, None = 0, CrashableObject = 1, HPSystem = 2, Animator = 3)

} // namespace Qorv
