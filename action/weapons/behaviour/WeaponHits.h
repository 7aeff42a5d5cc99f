#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Qorv {

class ICollider;

/// Strikes every collider within Scope of the muzzle point, once each, credited to the weapon's
/// performer.
class MeleeWeapon : public WeaponLogic {
public:
    void Perform() override;
};

/// Casts a ray from the muzzle towards the main camera's aim point, spread by the dispersion.
class RayWeapon : public WeaponLogic {
public:
    void Perform() override;
};

/// Asks the shells pool for a shell (Message::ShellRequest).
class ShellWeapon : public WeaponLogic {
public:
    void Perform() override;
};

/// Computes a ballistic arc on Prepare and launches a shell along it.
class GrenadeLauncher : public WeaponLogic {
public:
    GrenadeLauncher() : trajectory(12, glm::vec3(0.0f)) {}
    void Prepare() override;
    void Perform() override;
    const std::vector<glm::vec3>& Trajectory() const { return trajectory; }

private:
    std::vector<glm::vec3> trajectory;
};

/// Shows a placement preview where the weapon points and places a turret there.
class SpawnerWeapon : public WeaponLogic {
public:
    ~SpawnerWeapon() override;
    void Prepare() override;
    void Perform() override;
    Engine::SceneObject* TurretHologram() const { return turretHologram.Get(); }
    Engine::SceneObject* TurretWeapon() const { return turretWeapon.Get(); }

private:
    static Engine::Routine Targeting(Engine::Ref<SpawnerWeapon> self, glm::vec3 origin, glm::vec3 direction);
    // The preview, made from its template on first need; nullptr when it cannot be made.
    Engine::SceneObject* Hologram();

    Engine::Ref<Engine::SceneObject> turretHologram;
    Engine::Ref<Engine::SceneObject> turretWeapon;
    // The preview has been placed on ground since the last Prepare.
    bool placed = false;
};

namespace WeaponHits {

/// The hittable thing of a collider from the colliders registry, or nullptr (also without a registry).
ICollider* Find(Engine::Collider* collider);

} // namespace WeaponHits

} // namespace Qorv
