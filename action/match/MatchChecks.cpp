/*
 * Decides whether a received match message may be acted on, from its sender and its content. A
 * refusal comes back as an empty optional or false, so the caller only has to stop. DeathFromOwner
 * relies on ViewOf to compare the sender's id with the dead player's.
 */
#include "action/match/MatchChecks.h"

#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISync.h"
#include "action/weapons/NetChecks.h"
#include "engine/Log.h"

#include <string>

namespace Qorv::MatchChecks {

std::optional<GamePhase> PhaseFrom(const MessageParameters& parameters, std::string_view what) {
    if (!NetChecks::FromMaster(parameters, what)) return std::nullopt;
    const int value = ExtensionMethods::Get<int>(parameters, 0);
    const auto phase = static_cast<GamePhase>(value);
    // The cast accepts any int, so the value is checked against the declared phases: 4 passes, 7
    // is refused.
    if (!Engine::EnumNames<GamePhase>::IsDefined(phase)) {
        Engine::Log::Error(std::string(what) + " refused: no phase " + std::to_string(value));
        return std::nullopt;
    }
    return phase;
}

bool DeathFromOwner(const MessageParameters& parameters, INetPlayer* dead, std::string_view what) {
    const std::optional<NetSender> sender = NetChecks::SenderOf(parameters);
    // The master is accepted even when dead is null; for other senders the null test comes before
    // ViewOf, which dereferences its argument.
    if (sender && (sender->master || (dead && sender->playerId == ViewOf(dead)))) return true;
    Engine::Log::Error(std::string(what) + " refused: " + (sender ? ToString(*sender) : std::string("no sender")) +
                       " does not play the dead unit");
    return false;
}

int ViewOf(INetPlayer* player) {
    const ISync* sync = player->Sync();
    return sync ? sync->ViewID() : player->PlayerID();
}

} // namespace Qorv::MatchChecks
