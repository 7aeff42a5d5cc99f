/*
 * Fires a single ray per use: the direction comes from the camera's aim point or the muzzle, is
 * spread by the dispersion, and the first thing met within Scope gets a Hit message and then, if
 * WeaponHits finds an ICollider for it, the hit itself. A miss ends the use with no message from
 * here.
 */
#include "action/weapons/behaviour/RayWeapon.h"

#include "action/units/contracts/IUnitController.h"
#include "action/weapons/behaviour/WeaponHits.h"
#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

namespace Qorv {

using WeaponHits::NoRegistry;
using WeaponHits::Registry;

void RayWeapon::Perform() {
    AdvancePoint();
    Engine::SceneObject* point = Point();
    Engine::Log::Info("Use Ray weapon! " + (point ? point->Name() : std::string("null")));
    if (!point) return;
    const glm::vec3 origin = point->Position();
    glm::vec3 aim = PointForward();
    // The camera aims the weapons of the unit this device controls; another unit's (a bot's, a
    // remote player's) fire where their muzzle points.
    const IUnitController* holder = point->GetComponentInParent<IUnitController>();
    auto* camera = dynamic_cast<IMainCamera*>(ExtensionsBase::Instance(StaticType::MainCamera));
    // A weapon without a unit above it in the hierarchy is aimed by the camera too.
    if (camera && (!holder || holder->IsMine())) {
        const glm::vec3 toward = camera->PointFromCamera() - origin;
        // An aim point practically at the muzzle has no direction, and normalizing a zero vector
        // gives NaN; the muzzle's forward is kept then.
        if (glm::dot(toward, toward) > 1e-12f) aim = glm::normalize(toward);
    }
    // The spread is added to a unit vector, so a sideways offset of 0.01 turns the ray by about
    // 0.57 degrees.
    glm::vec3 direction = aim + Dispersion();
    direction = glm::dot(direction, direction) > 1e-12f ? glm::normalize(direction) : aim;
    Engine::RaycastHit hitInfo;
    if (!Engine::Physics::Raycast(origin, direction, hitInfo, Setting(SettingName::Scope)->current, mask)) return;
    // Sent before the registry test, so listeners learn of the impact even when no ICollider can
    // be looked up.
    Event(Qorv::Message::Hit, {hit, hitInfo.sharedMaterial.Get(), hitInfo.point, hitInfo.normal});
    if (!Registry()) {
        Engine::Log::Error(NoRegistry + point->Name());
        return;
    }
    if (ICollider* thing = WeaponHits::Find(hitInfo.collider.Get()))
        thing->Process(performerId, hitInfo.collider.Get(), settings.Get(), hitInfo.point, team);
}

} // namespace Qorv
