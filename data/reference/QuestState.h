#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// Where a quest record stands; stored in the player's quest file as its number.
QORV_ENUM(QuestState, int32_t, Started = 0, Completed = 1, Collected = 2)

} // namespace Qorv
