/*
 * Answers a request to end the player with a logged warning, changing nothing.
 */
#include "action/match/room/OfflinePlayerData.h"

#include "engine/Log.h"

namespace Qorv {

void OfflinePlayerData::Suicide() { Engine::Log::Warning(Description() + ": Suicide refused: the service holds no unit", this); }

} // namespace Qorv
