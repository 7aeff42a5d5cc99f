/*
 * Holds the guard and the last step of a hit applied on this device. A processor asks Skips first
 * and then hands its damage to ApplyHere, which needs both pointers set.
 */
#include "action/weapons/damage/LocalHit.h"

#include "action/weapons/damage/HPSystemProcessor.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/HitType.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <string>

namespace Qorv::LocalHitDetail {

void ApplyHere(HPSystemProcessor& processor, HitPointsSystem* system, Clamper* hitPoints, int performerId,
               float damage, ColliderType type, bool toUI) {
    // Stops a large hit at 0: with 30 left, a hit of 50 becomes 30, and 30 is also what the
    // messages and the log show.
    damage = std::min(damage, hitPoints->current);
    hitPoints->current -= damage;
    system->Event(Qorv::Message::Hit, {HitType::None, damage});
    if (toUI)
        ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::Hit,
                                 {damage, system->Owner()->Position(), system->Owner(), type});
    Engine::Log::Warning(system->Name() + " process '" + std::to_string(damage) + "'! HP: '" +
                         hitPoints->ToString() + "'");
    // Runs last, so the hit is announced before the death.
    if (hitPoints->current <= 0.0f) processor.Die(performerId, nullptr, ColliderType::None);
}

bool Skips(HitPointsSystem* system, Clamper* hitPoints, bool destroyed, int team) {
    // The null tests stand first because system->Team() would otherwise run on a null system.
    return !system || !hitPoints || destroyed || team == system->Team();
}

} // namespace Qorv::LocalHitDetail
