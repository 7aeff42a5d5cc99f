/*
 * Adds team lists and scores to the base join and death handling, which runs first in both
 * methods.
 */
#include "action/match/rules/TeamDeathmatchProcessor.h"

#include "action/units/contracts/INetPlayer.h"
#include "core/registry/ExtensionsBase.h"

#include <algorithm>

namespace Qorv {

void TeamDeathmatchProcessor::OnPlayerLoaded(INetPlayer* player) {
    GameRulesBase::OnPlayerLoaded(player);
    if (!player || !ValidTeam(player->TeamID(), "OnPlayerLoaded")) return;
    std::vector<Engine::Ref<INetPlayer>>& list = teams[player->TeamID()].Players;
    // A repeated join must not list the player twice.
    if (std::none_of(list.begin(), list.end(), [player](const auto& p) { return p.Get() == player; }))
        list.emplace_back(player);
}

void TeamDeathmatchProcessor::OnPlayerDeath(INetPlayer* player, INetPlayer* performer) {
    GameRulesBase::OnPlayerDeath(player, performer);
    // The base handler's early return on null ends only that handler, so the test is needed again
    // here.
    if (!player || !performer) return;
    const int team = performer->TeamID();
    if (!ValidTeam(team, "OnPlayerDeath")) return;
    // Incremented before it is read, so the UI gets the new total.
    const int score = ++teams[team].Score;
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::SetTeamScore, {team, score});
}

} // namespace Qorv
