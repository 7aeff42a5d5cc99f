#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The list of the quest windows a quest belongs to (designer data, stored as its number).
QORV_ENUM(QuestSection, int32_t, DailyQuests = 0, Achievements = 1)

} // namespace Qorv
