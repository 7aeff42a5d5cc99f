/*
 * Carries a shell from launch to explosion. Init takes the settings and the flight logic and
 * starts a timer, OnPhysicsStep forwards to the flight logic, and a touch or the end of the timer
 * leads to Explode. The exploded flag is shared by these paths, so whichever comes first ends the
 * flight.
 */
#include "action/weapons/shells/ShellBehavior.h"

#include "action/weapons/behaviour/WeaponHits.h"
#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/IExplosionSystem.h"
#include "action/weapons/shells/Shell.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

void ShellBehavior::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("shellType", type);
    QORV_FIELD(v, rigidbody);
    QORV_FIELD(v, vfxId);
}

Engine::Rigidbody* ShellBehavior::Rig() {
    // The body is looked up on the first call that finds the field unset, then kept.
    if (!rigidbody) rigidbody.Reset(Owner()->GetComponent<Engine::Rigidbody>());
    return rigidbody.Get();
}

Settings* ShellBehavior::AdoptSettings(const Settings* weaponSettings) {
    // Without weapon settings a default Settings object is used, so the pointer returned is not
    // null.
    settings = weaponSettings ? weaponSettings->Clone() : std::make_shared<Settings>();
    return settings.get();
}

void ShellBehavior::Init(const Settings* weaponSettings, std::unique_ptr<Shell> flight) {
    // Shells::Create adopts the settings first and passes the same pointer here. Cloning again
    // would replace the object that the flight logic already refers to.
    if (!settings || weaponSettings != settings.get()) AdoptSettings(weaponSettings);
    shell = std::move(flight);
    const std::shared_ptr<Clamper> life = settings->Item(SettingName::LifeTime);
    // Each shell draws its own lifetime from the range, so shells fired together need not expire
    // together.
    const float seconds = Engine::Random::Range(life->min, life->max);
    if (IsActiveAndEnabled()) StartRoutine(LifeTime(this, seconds));
}

Engine::Routine ShellBehavior::LifeTime(ShellBehavior* self, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Null tells the explosion that nothing was touched.
    self->Explode(nullptr);
}

void ShellBehavior::OnPhysicsStep(float stepSeconds) {
    if (shell && !exploded) shell->OnPhysicsStep(stepSeconds);
}

void ShellBehavior::OnTouchEnter(Engine::Collider& other) {
    // A thing with a team controller of the same team is passed through; one without an ICollider
    // or a controller sets the shell off.
    if (exploded) return;
    if (ICollider* thing = WeaponHits::Find(&other))
        if (ITeam* controller = thing->TeamController(); controller && controller->Team() == team) return;
    Explode(&other);
}

void ShellBehavior::Explode(Engine::Collider* collider) {
    if (exploded) return;
    // Set before the calls to other services, so an Explode that arrives during them returns at
    // once.
    exploded = true;
    const glm::vec3 position = Owner()->Position();
    if (auto* effects = dynamic_cast<IEffects*>(ExtensionsBase::Instance(StaticType::Effects)))
        effects->Play(vfxId, position, Owner()->Rotation());
    if (auto* explosions = dynamic_cast<IExplosionSystem*>(ExtensionsBase::Instance(StaticType::ExplosionSystem)))
        explosions->Explosion({performerId, team, position, collider, settings.get()});
    else
        Engine::Log::Warning("[ShellBehavior] " + Owner()->Name() + ": no explosion service, nothing is hit");
    // The flight logic goes first, and the owner is destroyed last because the lines above still
    // read its name, position and rotation.
    shell.reset();
    GetWorld()->Destroy(Owner());
}

} // namespace Qorv
