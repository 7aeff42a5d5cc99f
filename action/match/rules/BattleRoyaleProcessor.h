#pragma once

#include "action/match/rules/GameRulesBase.h"

#include <vector>

namespace Qorv {

/// Last one standing: a death first takes the dead player off the active players (nothing fills
/// that list yet), then the base rules run.
class BattleRoyaleProcessor : public GameRulesBase {
public:
    void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;
    const std::vector<Engine::Ref<INetPlayer>>& ActivePlayers() const { return activePlayers; }

private:
    std::vector<Engine::Ref<INetPlayer>> activePlayers;
};

} // namespace Qorv
