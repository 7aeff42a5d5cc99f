/*
 * Collects the colliders in a sphere round the muzzle, sends a Hit message for each one still
 * alive, then passes it to the ICollider that WeaponHits finds for it. Listeners run between these
 * steps and may destroy objects, so handles are checked again after each message.
 */
#include "action/weapons/behaviour/MeleeWeapon.h"

#include "action/weapons/behaviour/WeaponHits.h"
#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Qorv {

using WeaponHits::NoRegistry;
using WeaponHits::Registry;

void MeleeWeapon::Perform() {
    AdvancePoint();
    Engine::Log::Info("Use Melee weapon");
    Engine::SceneObject* point = Point();
    if (!point) return;
    const glm::vec3 origin = point->Position();
    const std::vector<Engine::Collider*> colliders =
        Engine::Physics::OverlapSphere(origin, Setting(SettingName::Scope)->current, mask);
    // Each collider as a handle: a hit may destroy the next one.
    std::vector<Engine::Ref<Engine::Collider>> reached(colliders.begin(), colliders.end());
    // Tested once before the loop, so a missing registry gives one error per strike, not one per
    // collider.
    const bool registry = Registry() != nullptr;
    if (!registry && !reached.empty()) Engine::Log::Error(NoRegistry + point->Name());
    for (const Engine::Ref<Engine::Collider>& handle : reached) {
        Engine::Collider* collider = handle.Get();
        if (!collider) continue;
        // An overlap gives no contact point, so the owner's position stands in for it. It is
        // copied now because the owner may be gone after the message.
        const glm::vec3 position = collider->Owner()->Position();
        Event(Qorv::Message::Hit, {hit, collider->SharedMaterial(), origin, position - origin});
        // A listener of the Hit message may have destroyed this collider.
        if (!handle) continue;
        if (ICollider* thing = WeaponHits::Find(handle.Get()))
            thing->Process(performerId, handle.Get(), settings.Get(), position, team);
    }
}

} // namespace Qorv
