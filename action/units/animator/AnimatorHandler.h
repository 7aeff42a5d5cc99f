#pragma once

#include "action/units/contracts/AnimationState.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv {

/// The animation handler of the local walker: it turns the unit's buttons, axes, weapon use, hits
/// and death into animation messages for its subscribers (the animator system), performs the jump
/// and keeps the unit pressed to the ground through its rigid body.
///
/// Every physics step it sends Message::Movement (axes, clamp01(|axes|) x the speed state) and,
/// unless a jump rises, pushes the body down when no ground lies within 1.2 of a ray cast from one
/// unit above the unit (so feet more than 0.2 above the ground are pressed down). A jump (Jump
/// down, one at a time) sends the phases Start, Air, Land and None: it rises by pushes each step
/// until jumpHeight is climbed, then waits for the ground within 1.2. Each weapon use restarts a
/// one-frame pulse of shoot state 1. Without a rigid body the jump and the press do nothing.
/// A jump stops with the object (deactivated or disabled); the next Jump starts a new one.
class AnimatorHandler : public SceneBehaviourBase,
                        public SubscriberSender,
                        public IAnimatorHandler,
                        public Engine::IPhysicsStep {
public:
    /// "[AnimatorHangler] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Subscribes itself to the sender (the walker controller, a weapon).
    void SetSender(ISender* sender) override;
    /// Does nothing.
    void SetPlayer(INetPlayer*) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnPhysicsStep(float stepSeconds) override;

    /// True from the Jump press until the landing is reported.
    bool Jumping() const { return jumpRoutine.IsRunning(); }
    /// True while a jump rises.
    bool Rising() const { return jump; }
    bool Crouching() const { return crouch; }
    AnimationState StanceState() const { return state; }
    glm::vec3 AxisValue() const { return axis; }
    /// The last ground ray hit.
    const Engine::RaycastHit& JumpHit() const { return jumpHit; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, jumpMask);
        QORV_FIELD(v, jumpForce);
        QORV_FIELD(v, jumpMode);
        QORV_FIELD(v, jumpHeight);
    }

    /// Designer fields. An empty jumpMask becomes the layers "Default" and "Terrain" at start.
    Engine::LayerMask jumpMask;
    float jumpForce = 250.0f;
    Engine::ForceMode jumpMode = Engine::ForceMode::Impulse;
    float jumpHeight = 1.5f;
    /// The gait (SpeedState) as a number, from Message::SpeedChanged.
    float currentSpeed = 0.0f;

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    enum class JumpPhase { None, Rising, Falling, Landed };

    void Send(Qorv::Message message, const MessageParameters& parameters) { Event(message, parameters); }
    // The ground ray: from one unit above the unit straight down, at most 5 units; fills jumpHit.
    bool CastGround();
    Engine::Routine JumpRoutine();
    Engine::Routine ShootRoutine();

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::RoutineHandle jumpRoutine;
    Engine::RoutineHandle shootRoutine;
    Engine::RaycastHit jumpHit;
    AnimationState state = AnimationState::Normal;
    bool jump = false;
    glm::vec3 axis{0.0f};
    bool crouch = false;
    JumpPhase phase = JumpPhase::None;
    float startHeight = 0.0f;
    float fallDistance = 0.0f;
};

} // namespace Qorv
