#pragma once

#include "core/bus/ISubscriber.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Animator;
class SceneObject;
}

namespace Qorv {

class IHitPointsSystem;

/// The older animator of the rifle rig, driven straight by the unit's hit points system and its
/// movement and aiming messages: a 0.2 s "IsHit1" pulse on a hit, "IsDead" on death, "Speed" and
/// "Angle" from movement, the horizontal aim angle and, while the aim is less than 85 degrees to
/// the side, the vertical one. Aiming turns the root only while the rig walks ("InputMagnitude"
/// above 0.05). Without a hit points system it logs and hears nothing.
class AnimatorSystem : public SceneBehaviourBase, public virtual ISubscriber {
public:
    /// The object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Takes the hit points system, the state machine and the root of the own object (those set
    /// before are kept).
    void Init();

    Engine::Animator* StateMachine() const { return animator.Get(); }
    IHitPointsSystem* HitPointsSystem() const { return hitPointsSystem.Get(); }
    Engine::SceneObject* Root() const { return root.Get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, root);
        QORV_FIELD(v, angularSpd);
    }

    /// Designer fields.
    Engine::Ref<Engine::SceneObject> root;
    float angularSpd = 2.0f;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    /// The bool a hit pulses and the bool death sets.
    virtual const char* HitParameter() const { return "IsHit1"; }
    virtual const char* DeathParameter() const { return "IsDead"; }
    void OnHit();
    void OnDeath();
    virtual void OnMovement(glm::vec3 direction, float speed);
    virtual void OnAiming(glm::vec3 target);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<IHitPointsSystem> hitPointsSystem;
};

} // namespace Qorv
