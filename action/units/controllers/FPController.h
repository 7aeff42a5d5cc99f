#pragma once

#include "action/units/contracts/JumpState.h"
#include "action/units/controllers/PController.h"
#include "engine/physics/PhysicsHandlers.h"

namespace Engine {
class CharacterController;
}

namespace Qorv {

/// The first-person soldier: walks on a capsule mover along the axes of its view transform
/// (direction), jumps and crouches, and gives its first weapon the input once its model is made.
/// It moves in the physics step; its frame step only runs a brain, on every frame.
/// Jump cycle: Land (rest) -> Start on the jump button -> Air once off the ground -> Land on the
/// ground again; a jump pressed in the air starts again at Start.
/// Designer fields, after the base's: "jump" (upward speed while jumping, units per second),
/// "character" (the capsule mover), "direction" (the view transform).
class FPController : public PController, public Engine::IPhysicsStep {
public:
    void DeclareFields(Engine::FieldVisitor& v);

    float jump = 100.0f;
    Engine::Ref<Engine::CharacterController> character;
    Engine::Ref<Engine::SceneObject> direction;

    JumpState GetJumpState() const { return jumpState; }

    /// Normalised axis times speed, turned by the view's heading into the world's axes.
    void CalculateMovement() override;
    /// Walks the mover at movement (units per second; the mover applies the step time and gravity).
    void Move(float deltaTime) override;
    /// One step of the jump cycle (see the class).
    void Jump(float deltaTime);
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void OnPhysicsStep(float stepSeconds) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    JumpState jumpState = JumpState::Land;
};

} // namespace Qorv
