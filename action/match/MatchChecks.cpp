#include "action/match/MatchChecks.h"

#include "action/weapons/NetChecks.h"
#include "engine/Log.h"

#include <string>

namespace Qorv::MatchChecks {

std::optional<GamePhase> PhaseFrom(const MessageParameters& parameters, std::string_view what) {
    if (!NetChecks::FromMaster(parameters, what)) return std::nullopt;
    const int value = ExtensionMethods::Get<int>(parameters, 0);
    const auto phase = static_cast<GamePhase>(value);
    if (!Engine::EnumNames<GamePhase>::IsDefined(phase)) {
        Engine::Log::Error(std::string(what) + " refused: no phase " + std::to_string(value));
        return std::nullopt;
    }
    return phase;
}

} // namespace Qorv::MatchChecks
