#pragma once

#include "engine/EnumNames.h"

#include <cstdint>

namespace Qorv {

/// The events peers of a networked match raise to each other (one byte on the wire), carried
/// first by Message::NetMessageReceive.
QORV_ENUM(NetEvent, uint8_t, None = 0, DestroyObject = 1, Damage = 2, FracturedExplosion = 3, GamePhase = 4,
          PlayerLoaded = 5, PlayersLoaded = 6, PlayerDead = 7, EndBattle = 8, PlayerInstatiated = 9,
          StartBattle = 10, PrepareToStartBattle = 11, Effect = 12, Respawn = 13, PlayerExit = 14, Timer = 15)

} // namespace Qorv
