/*
 * Removes the dead player by object identity, ahead of the base handler, which returns early on a
 * null performer.
 */
#include "action/match/rules/BattleRoyaleProcessor.h"

#include <vector>

namespace Qorv {

void BattleRoyaleProcessor::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
    std::erase_if(activePlayers, [player](const auto& p) { return p.Get() == player; });
    GameRulesBase::OnPlayerDeath(player, performer);
}

} // namespace Qorv
