/*
 * Turns a weapon's settings and the collider it struck into an amount of damage and a collider
 * type, and passes death and respawn on to the hit points system. Init has to run first, since the
 * system and its hit points are borrowed pointers taken there.
 */
#include "action/weapons/damage/HPSystemProcessor.h"

#include "action/weapons/damage/HitPointsSystem.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace Qorv {

void HPSystemProcessor::Die(int performerId, INetPlayer*, ColliderType colliderType) {
    isDestroyed = true;
    if (hpSystem) hpSystem->Die(performerId, static_cast<int>(colliderType));
}

void HPSystemProcessor::Init(IHitPointsSystem* system) {
    hpSystem = dynamic_cast<HitPointsSystem*>(system);
    hitPoints = system ? system->HitPoints() : nullptr;
}

void HPSystemProcessor::Process(int, Engine::Collider*, Settings*, int) { Engine::Log::Error("Process!"); }

void HPSystemProcessor::Respawn() {
    isDestroyed = false;
    // Filled before RespawnComplete, which reports the current value to the UI.
    if (hitPoints) hitPoints->current = hitPoints->max;
    if (hpSystem) hpSystem->RespawnComplete();
}

std::pair<float, ColliderType> HPSystemProcessor::Hit(Engine::Collider* collider, Settings* parameters,
                                                      bool truncate) const {
    float damage = parameters ? parameters->Item(SettingName::Damage)->RandomValue() : 0.0f;
    // Truncation comes before the multiplier, so the result may still have a fraction: 7.8 becomes
    // 7, and a multiplier of 0.5 makes it 3.5.
    if (truncate) damage = std::trunc(damage);
    if (!collider) {
        Engine::Log::Error((hpSystem ? hpSystem->Name() : std::string()) + " collider is null!");
        return {damage, ColliderType::None};
    }
    // The type follows the collider's shape, while the multiplier is looked up separately.
    const ColliderType type =
        dynamic_cast<Engine::SphereCollider*>(collider) ? ColliderType::Head : ColliderType::Body;
    if (hpSystem) {
        const auto& dependencies = hpSystem->Dependencies();
        auto it = dependencies.find(collider);
        if (it != dependencies.end()) damage *= it->second.GetMultiplier(collider);
    }
    return {damage, type};
}

} // namespace Qorv
