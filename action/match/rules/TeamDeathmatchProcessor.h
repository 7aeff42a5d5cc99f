#pragma once

#include "action/match/rules/GameRulesBase.h"

namespace Qorv {

/// Team against team: a joined player enters the team of its TeamID, and each death adds 1 to the
/// score of the performer's team (a team mate's or one's own death too) and posts
/// Message::SetTeamScore (layout: core/bus/Message.h) to the UI hub.
class TeamDeathmatchProcessor : public GameRulesBase {
public:
    void OnPlayerLoaded(INetPlayer* player) override;
    void OnPlayerDeath(INetPlayer* player, INetPlayer* performer) override;
};

} // namespace Qorv
