#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The kinds of battle statistics a unit's identity and the statistics service count.
QORV_ENUM(StatisticParameter, int32_t, None = -1, Damage = 0, Time = 1, Distance = 2, Weapon = 3, Shots = 4,
          Hits = 5, Frags = 6, Accuracy = 7, Credits = 8, Experience = 9, Battles = 10, Victories = 11,
          Respawns = 12, Deaths = 13)

} // namespace Qorv
