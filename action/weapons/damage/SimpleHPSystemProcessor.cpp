/*
 * Works out the damage with Hit and leaves everything after that to HitPointsSystem::Damage, with
 * no team test of its own.
 */
#include "action/weapons/damage/SimpleHPSystemProcessor.h"

#include "action/weapons/damage/HitPointsSystem.h"

namespace Qorv {

void SimpleHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    const auto [damage, type] = Hit(collider, parameters, true);
    if (hpSystem) hpSystem->Damage(performerId, static_cast<int>(type), damage);
}

} // namespace Qorv
