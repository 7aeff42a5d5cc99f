#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv::QUESTS {

/// What a story quest asks of the player.
QORV_ENUM(QuestType, int32_t, None = 0, Move = 1, Attack = 2, Defence = 3, Speech = 4, Interact = 5, Take = 6,
          Survive = 7, Complex = 8);

} // namespace Qorv::QUESTS
