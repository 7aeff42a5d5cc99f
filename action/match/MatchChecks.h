#pragma once

#include "action/match/contracts/GamePhase.h"
#include "core/bus/MessageParameters.h"

#include <optional>
#include <string_view>

namespace Qorv {
class INetPlayer;
}

namespace Qorv::MatchChecks {

/// The phase a NetEvent::GamePhase carries (its first int), when the room's master sent it and the
/// match has such a phase; otherwise one error line naming what was refused, and none.
std::optional<GamePhase> PhaseFrom(const MessageParameters& parameters, std::string_view what);

/// True when a NetEvent::PlayerDead may be believed: it comes from the room's master (which hosts
/// the bots) or from the peer whose view died. Otherwise one error line naming what was refused.
bool DeathFromOwner(const MessageParameters& parameters, INetPlayer* dead, std::string_view what);

/// A player's view id: its sync's ViewID (looked up), else its PlayerID.
int ViewOf(INetPlayer* player);

} // namespace Qorv::MatchChecks
