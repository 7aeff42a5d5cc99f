/*
 * Bounds-checks a team number before indexing the colour list; the sign test comes first because a
 * negative number cast to size_t becomes huge.
 */
#include "action/match/room/OfflineTeamManager.h"

#include "engine/Log.h"

#include <string>

namespace Qorv {

Engine::UI::Color OfflineTeamManager::GetColor(int team) const {
    if (team < 0 || static_cast<size_t>(team) >= colors.size()) {
        Engine::Log::Error(Description() + ": no colour for team " + std::to_string(team), this);
        return Engine::UI::Color(1.0f);
    }
    return colors[static_cast<size_t>(team)];
}

} // namespace Qorv
