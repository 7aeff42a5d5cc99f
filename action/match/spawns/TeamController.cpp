/*
 * Passes a team number to parts gathered on the first call that has an owner; references to parts
 * destroyed since then are skipped.
 */
#include "action/match/spawns/TeamController.h"

#include "action/weapons/contracts/ITeam.h"
#include "engine/SceneObject.h"

namespace Qorv {

void TeamController::SetTeam(int value) {
    team = value;
    if (!found && Owner()) {
        found = true;
        for (ITeam* part : Owner()->GetComponentsInChildren<ITeam>(true)) teams.emplace_back(part);
    }
    for (const Engine::Ref<ITeam>& part : teams)
        if (ITeam* alive = part.Get()) alive->SetTeam(value);
}

} // namespace Qorv
