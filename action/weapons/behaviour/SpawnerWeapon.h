#pragma once

#include "action/weapons/behaviour/WeaponLogic.h"
#include "engine/Routine.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Qorv {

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

} // namespace Qorv
