#pragma once

#include "action/match/contracts/GamePhase.h"
#include "core/MessageParameters.h"

#include <optional>
#include <string_view>

namespace Qorv::MatchChecks {

/// The phase a NetEvent::GamePhase carries (its first int), when the room's master sent it and the
/// match has such a phase; otherwise one error line naming what was refused, and none.
std::optional<GamePhase> PhaseFrom(const MessageParameters& parameters, std::string_view what);

} // namespace Qorv::MatchChecks
