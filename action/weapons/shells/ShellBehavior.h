#pragma once

#include "action/weapons/contracts/ITeam.h"
#include "action/weapons/contracts/ShellType.h"
#include "action/weapons/shells/Shell.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsHandlers.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Qorv {

class Settings;

/// A flying shell: runs its flight logic every physics step and explodes when its trigger touches
/// something that is not of its team, or when its lifetime (LifeTime min to max seconds) is over.
/// It keeps its own copy of the firing weapon's numbers, so a weapon that goes meanwhile changes
/// nothing. Designer fields: "shellType", "rigidbody" (its own object's body when unset), "vfxId".
class ShellBehavior : public SceneBehaviourBase, public ITeam, public Engine::IPhysicsStep, public Engine::ITouchHandler {
public:
    ShellType type = ShellType::None;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    int vfxId = 0;

    void DeclareFields(Engine::FieldVisitor& v);

    /// Takes a copy of the weapon's numbers (unless they are already its own) and the flight
    /// logic, and starts the lifetime.
    void Init(const Settings* settings, std::unique_ptr<Shell> shell);
    /// Takes a copy of the weapon's numbers and gives it.
    Settings* AdoptSettings(const Settings* weaponSettings);

    int Team() const override { return team; }
    void SetTeam(int value) override { team = value; }
    int PerformerId() const { return performerId; }
    void SetPerformerId(int value) { performerId = value; }
    ShellType Type() const { return type; }
    Engine::Rigidbody* Rig();
    Settings* GetSettings() const { return settings.get(); }
    Shell* Flight() const { return shell.get(); }
    bool Exploded() const { return exploded; }

    /// The effect, the explosion request [performer, team, position, collider, settings], then the
    /// shell goes. Only once.
    void Explode(Engine::Collider* collider);

    void OnPhysicsStep(float stepSeconds) override;
    void OnTouchEnter(Engine::Collider& other) override;

private:
    static Engine::Routine LifeTime(ShellBehavior* self, float seconds);

    std::shared_ptr<Settings> settings;
    std::unique_ptr<Shell> shell;
    int team = 0;
    int performerId = -1;
    bool exploded = false;
};

} // namespace Qorv
