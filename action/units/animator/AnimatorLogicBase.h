#pragma once

#include "action/units/contracts/IAnimatorLogic.h"
#include "engine/Ref.h"

namespace Engine {
class Animator;
class SceneObject;
}

namespace Qorv {

class IUnitController;

/// What the rigs' parameter sets share: the system that owns them, its state machine and root,
/// the turning rate, and a "nothing" for every operation a rig does not use. The state machine and
/// the root are held weakly: a set outlives neither its system nor the frame with a raw pointer.
class AnimatorLogicBase : public IAnimatorLogic {
public:
    void Hit() override {}
    void Jump(int) override {}
    void Death() override {}
    void Respawn() override {}
    void Crouch(bool) override {}
    void Reload(bool) override {}
    void SetWeapon(int) override {}
    void State(int) override {}
    void Shoot(int) override {}
    void Grenade(int) override {}
    void Climb(bool, float) override {}
    void Aim(glm::vec3) override {}
    void Move(glm::vec3, float) override {}
    /// Takes the state machine and the root of the system.
    void Init(AnimatorSystemBase* system, const MessageParameters& parameters) override;
    /// Does nothing: the controller class is not known to the rigs. The system hands the controller
    /// over as the unit controller it is, through SetController (AnimatorSystemBase::InitSimple).
    void Init(PController*) override {}
    /// Keeps the unit's controller (weakly); the sets that use it override this.
    virtual void SetController(IUnitController* value);

    Engine::Animator* StateMachine() const { return animator.Get(); }
    Engine::SceneObject* Root() const { return root.Get(); }
    float AngularSpeed() const { return angularSpeed; }
    IUnitController* Controller() const { return controller.Get(); }

protected:
    /// Turns the root towards the point from its own position (or from another one, the
    /// controller's), at angularSpeed times the frame time.
    void TurnTowards(glm::vec3 point) const;
    void TurnTowardsFrom(glm::vec3 from, glm::vec3 point) const;

    AnimatorSystemBase* system = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<IUnitController> controller;
    float angularSpeed = 0.0f;
};

} // namespace Qorv
