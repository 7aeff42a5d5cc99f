/*
 * Applies a hit on this device at the plain Damage setting, whichever collider was struck.
 */
#include "action/weapons/damage/MyHPSystemProcessor.h"

#include "action/weapons/damage/LocalHit.h"
#include "data/settings/Settings.h"

#include <cmath>

namespace Qorv {

void MyHPSystemProcessor::Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) {
    HPSystemProcessor::Process(performerId, collider, parameters, team);
    if (LocalHitDetail::Skips(hpSystem, hitPoints, isDestroyed, team)) return;
    // The fraction is cut off, so 12.9 takes 12; without parameters the hit is worth 0 but is
    // still announced to subscribers.
    const float damage = parameters ? std::trunc(parameters->Item(SettingName::Damage)->current) : 0.0f;
    LocalHitDetail::ApplyHere(*this, hpSystem, hitPoints, performerId, damage, ColliderType::None, false);
}

} // namespace Qorv
