/*
 * Applies a hit on this device: Hit gives the damage and collider type, ApplyHere takes it off and
 * tells the UI.
 */
#include "action/weapons/damage/LocalHPSystemProcessor.h"

#include "action/weapons/damage/LocalHit.h"

namespace Qorv {

void LocalHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    // Has to come before ApplyHere, which uses both pointers unchecked.
    if (LocalHitDetail::Skips(hpSystem, hitPoints, isDestroyed, team)) return;
    const auto [damage, type] = Hit(collider, parameters, true);
    LocalHitDetail::ApplyHere(*this, hpSystem, hitPoints, performerId, damage, type, true);
}

} // namespace Qorv
