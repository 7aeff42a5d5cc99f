#pragma once

#include "action/match/rules/GameRulesBase.h"

#include <vector>

namespace Qorv {

/// Every player for himself: the base rules as they are.
class DeathmatchProcessor : public GameRulesBase {};

/// Team against team: a joined player enters the team of its TeamID, and each death adds 1 to the
/// score of the performer's team (a team mate's or one's own death too) and posts
/// Message::SetTeamScore (layout: core/bus/Message.h) to the UI hub.
class TeamDeathmatchProcessor : public GameRulesBase {
public:
    void OnPlayerLoaded(INetPlayer* player) override;
    void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;
};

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
