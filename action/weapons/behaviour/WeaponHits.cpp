#include "action/weapons/behaviour/WeaponHits.h"

#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "action/weapons/shells/BallisticAiming.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "action/units/contracts/IUnitController.h"
#include "core/routines/IRoutines.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace Qorv {

namespace {

ICollidersContainer* Registry() {
    return dynamic_cast<ICollidersContainer*>(ExtensionsBase::Instance(StaticType::CollidersContainer));
}

const char* NoRegistry = "Please, put 'CollidersContainer' to SystemInstantiator! ";

} // namespace

ICollider* WeaponHits::Find(Engine::Collider* collider) {
    ICollidersContainer* registry = Registry();
    return registry && collider ? registry->GetCollider(collider) : nullptr;
}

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
    const bool registry = Registry() != nullptr;
    if (!registry && !reached.empty()) Engine::Log::Error(NoRegistry + point->Name());
    for (const Engine::Ref<Engine::Collider>& handle : reached) {
        Engine::Collider* collider = handle.Get();
        if (!collider) continue;
        const glm::vec3 position = collider->Owner()->Position();
        Event(Qorv::Message::Hit, {hit, collider->SharedMaterial(), origin, position - origin});
        if (!handle) continue;
        if (ICollider* thing = WeaponHits::Find(handle.Get()))
            thing->Process(performerId, handle.Get(), settings.Get(), position, team);
    }
}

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
    if (camera && (!holder || holder->IsMine())) {
        const glm::vec3 toward = camera->PointFromCamera() - origin;
        if (glm::dot(toward, toward) > 1e-12f) aim = glm::normalize(toward);
    }
    glm::vec3 direction = aim + Dispersion();
    direction = glm::dot(direction, direction) > 1e-12f ? glm::normalize(direction) : aim;
    Engine::RaycastHit hitInfo;
    if (!Engine::Physics::Raycast(origin, direction, hitInfo, Setting(SettingName::Scope)->current, mask)) return;
    Event(Qorv::Message::Hit, {hit, hitInfo.sharedMaterial.Get(), hitInfo.point, hitInfo.normal});
    if (!Registry()) {
        Engine::Log::Error(NoRegistry + point->Name());
        return;
    }
    if (ICollider* thing = WeaponHits::Find(hitInfo.collider.Get()))
        thing->Process(performerId, hitInfo.collider.Get(), settings.Get(), hitInfo.point, team);
}

void ShellWeapon::Perform() {
    AdvancePoint();
    Engine::SceneObject* point = Point();
    if (!point) return;
    Event(Qorv::Message::ShellRequest, {shellId, performerId, point->Position(), point->Rotation(), target.Get(),
                                        AimingPoint(), settings.Get(), team});
}

void GrenadeLauncher::Prepare() {
    Engine::SceneObject* point = Point();
    if (!point) return;
    const glm::vec3 origin = point->Position();
    const glm::vec3 aim = AimingPoint();
    BallisticAiming::GetBallisticTarget(origin, PointForward(), origin, aim, glm::distance(origin, aim), 70.0f,
                                        -20.0f, 12, trajectory);
    Event(Qorv::Message::WeaponPrepared, {trajectory});
}

void GrenadeLauncher::Perform() {
    AdvancePoint();
    Engine::Log::Info("Perform Grenade Launcher");
    Engine::SceneObject* point = Point();
    if (!point) return;
    Event(Qorv::Message::ShellRequest, {shellId, performerId, point->Position(), point->Rotation(), target.Get(),
                                        AimingPoint(), settings.Get(), team, trajectory});
}

SpawnerWeapon::~SpawnerWeapon() {
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) host->StopStaticRoutine(this);
}

Engine::SceneObject* SpawnerWeapon::Hologram() {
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
    placed = false;
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines))
        host->StartStaticRoutine(this, Targeting(Engine::Ref<SpawnerWeapon>(this), point->Position(), PointForward()));
    if (Engine::SceneObject* preview = turretHologram.Get()) preview->SetActive(true);
}

Engine::Routine SpawnerWeapon::Targeting(Engine::Ref<SpawnerWeapon> self, glm::vec3 origin, glm::vec3 direction) {
    while (self) {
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
    if (!preview || !placed) {
        // Fired before the preview ever found ground: there is no place to put a turret.
        Engine::Log::Warning("[Weapon] the spawner has no placement yet: no turret is placed");
        AdvancePoint();
        return;
    }
    placed = false;
    const std::unique_ptr<ObjectTemplate> turret = ObjectTemplate::Load("Units/TurretWeapon");
    if (!turret) {
        Engine::Log::Error("[Weapon] the template 'Units/TurretWeapon' is missing");
    } else if (Engine::SceneObject* made = turret->Instantiate(*preview->GetWorld())) {
        made->SetPosition(preview->Position());
        made->SetRotation(preview->Rotation());
        turretWeapon.Reset(made);
    }
    AdvancePoint();
}

} // namespace Qorv
