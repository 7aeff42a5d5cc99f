#pragma once

#include "action/weapons/contracts/IExplosionSystem.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Collider;
}

namespace Qorv {

class ICollider;
class Settings;

/// The explosion service (StaticType::ExplosionSystem): every hittable thing whose collider lies
/// within the radius of the request's settings, on the layers of mask, is processed once, after
/// distance / 100 seconds (a wave at 100 units a second), with the full settings; the first of
/// its colliders the physics query gives counts. The waits hold the things weakly and a copy of
/// the settings, so a thing destroyed meanwhile is skipped. Survives scene loads.
/// Description "[ExplosionSystem] " + the object's name. Designer field: "mask".
class ExplosionSystem : public SceneBehaviourBase, public StaticService, public IExplosionSystem {
public:
    /// Speed of the blast wave in units per second.
    static constexpr float WaveSpeed = 100.0f;

    Engine::LayerMask mask;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, mask); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ExplosionSystem; }
    bool IsEmpty() const override { return false; }
    std::string Description() const override { return "[ExplosionSystem] " + Owner()->Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const MessageParameters&) override {}

    void Explosion(const MessageParameters& parameters) override;

protected:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override { UnregisterInstance(); }

private:
    static Engine::Routine ExplosionDelay(Engine::Ref<Engine::Collider> collider, Engine::Ref<ICollider> thing,
                                          std::shared_ptr<Settings> settings, int performerId, glm::vec3 centre,
                                          int team, float delay);
};

} // namespace Qorv
