/*
 * Prepare starts a routine that casts a ray at each frame's end and moves a hologram to the ground
 * it meets; Perform stops the routine and puts a turret where the hologram stands. The placed flag
 * links the two: the routine sets it on its first hit, and Prepare and Perform clear it. Both
 * scene objects are held weakly, so either may vanish at any time.
 */
#include "action/weapons/behaviour/SpawnerWeapon.h"

#include "content/ObjectTemplate.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace Qorv {

SpawnerWeapon::~SpawnerWeapon() {
    // The routine is registered under this object's address, so it is stopped before that address
    // goes stale.
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) host->StopStaticRoutine(this);
}

Engine::SceneObject* SpawnerWeapon::Hologram() {
    // A hologram that was destroyed leaves the handle empty and is made anew.
    if (Engine::SceneObject* made = turretHologram.Get()) return made;
    Engine::SceneObject* point = Point();
    if (!point) return nullptr;
    const std::unique_ptr<ObjectTemplate> preview = ObjectTemplate::Load("Units/TurretHologram");
    if (!preview) {
        Engine::Log::Error("[Weapon] the template 'Units/TurretHologram' is missing");
        return nullptr;
    }
    turretHologram.Reset(preview->Instantiate(*point->GetWorld()));
    return turretHologram.Get();
}

void SpawnerWeapon::Prepare() {
    Engine::Log::Info(ExtensionMethods::FormatString("[Prepare SpawnerWeapon!]", "color:orange"));
    Engine::SceneObject* point = Point();
    if (!point) return;
    // Without this, a Perform before the new ray meets ground would use the previous spot.
    placed = false;
    // Origin and direction are copied here, so the ray stays on this line until the next Prepare,
    // even if the muzzle moves.
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines))
        host->StartStaticRoutine(this, Targeting(Engine::Ref<SpawnerWeapon>(this), point->Position(), PointForward()));
    if (Engine::SceneObject* preview = turretHologram.Get()) preview->SetActive(true);
}

Engine::Routine SpawnerWeapon::Targeting(Engine::Ref<SpawnerWeapon> self, glm::vec3 origin, glm::vec3 direction) {
    while (self) {
        // Waiting at the top lets every continue below pass a frame instead of spinning. The
        // weapon may die during the wait, hence the second test of self.
        co_await Engine::EndOfFrame{};
        if (!self) co_return;
        Engine::RaycastHit ground;
        if (!Engine::Physics::Raycast(origin, direction, ground, self->Setting(SettingName::Scope)->current,
                                      self->mask))
            continue;
        Engine::SceneObject* preview = self->Hologram();
        Engine::SceneObject* point = self->Point();
        if (!preview || !point) continue;
        const glm::vec3 forward = point->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // Only the heading is kept, so the preview stands upright however the muzzle tilts:
        // forward (1, 0, 0) gives 90 degrees, (0, 0, 1) gives 0.
        const float yaw = std::atan2(forward.x, forward.z);
        preview->SetPosition(ground.point);
        preview->SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        preview->SetActive(true);
        self->placed = true;
    }
}

void SpawnerWeapon::Perform() {
    Engine::Log::Info(ExtensionMethods::FormatString("[Perform SpawnerWeapon!]", "color:orange"));
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) host->StopStaticRoutine(this);
    Engine::SceneObject* preview = turretHologram.Get();
    if (preview) preview->SetActive(false);
    // A destroyed hologram counts as no placement, even with placed still set.
    if (!preview || !placed) {
        // Fired before the preview ever found ground: there is no place to put a turret.
        Engine::Log::Warning("[Weapon] the spawner has no placement yet: no turret is placed");
        AdvancePoint();
        return;
    }
    // One Prepare serves for one turret; another Perform without it ends in the warning above.
    placed = false;
    const std::unique_ptr<ObjectTemplate> turret = ObjectTemplate::Load("Units/TurretWeapon");
    if (!turret) {
        Engine::Log::Error("[Weapon] the template 'Units/TurretWeapon' is missing");
    } else if (Engine::SceneObject* made = turret->Instantiate(*preview->GetWorld())) {
        made->SetPosition(preview->Position());
        made->SetRotation(preview->Rotation());
        // The handle follows the newest turret; earlier ones are not removed here.
        turretWeapon.Reset(made);
    }
    AdvancePoint();
}

} // namespace Qorv
