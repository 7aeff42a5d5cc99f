#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The match rules a scene runs (GameRules' "rules").
QORV_ENUM(Rules, int32_t, None = 0, BattleRoyale = 1, Deathmatch = 2, TeamDeathmatch = 3)

} // namespace Qorv
