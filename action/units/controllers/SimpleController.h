#pragma once

#include "action/units/contracts/SpeedState.h"
#include "action/units/controllers/StandaloneController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Rigidbody;
}

namespace Qorv {

class IAnimatorHandler;
class IMainCamera;

/// A rigid-body walker with walk, run and sprint speeds (min, current and max of its Speed
/// setting) that faces where the camera's aiming ray points. It hears the per-axis form of
/// Message::Axis and passes buttons and axes on to its subscribers (its animation handler).
/// Sprinting runs along the unit's forward while the unit turns towards the stick's direction
/// from where it aims. Death disables it; a respawn enables it again. A bot's brain steers it in
/// world axes (SetAxis), turned into the unit's own frame on each physics step, and turns it with
/// its aim like the camera does.
class SimpleController : public StandaloneController {
public:
    /// Stores the flag; the own unit becomes the game manager's current unit, another one listens
    /// to its network sync.
    void SetIsMine(bool value);
    /// The object's weapon carrier.
    IWeaponSwitcher* WeaponSwitcher() const override;

    bool AIEnabled() const { return aiEnabled; }
    void SetAIEnabled(bool value) { aiEnabled = value; }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    SpeedState CurrentState() const { return currentState; }
    /// A new state: Message::SpeedChanged (the state, the speed before it) to the subscribers, then
    /// the state's speed. The same state does nothing.
    void SetCurrentState(SpeedState value);
    /// Walk: min of the Speed setting; Run: current; Sprint: max; Idle: 0.
    float GetSpeed();
    glm::quat RequiredRotation() const { return requiredRotation; }

    void OnPhysicsStep(float stepSeconds) override;
    /// A bot's steering in world axes; the stick's next input takes over again.
    void SetAxis(float x, float z) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<IMainCamera> mainCamera;
    Engine::Ref<IAnimatorHandler> animationHandler;
    // Where the unit faces: the aiming ray's flat direction.
    glm::quat requiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    SpeedState currentState = SpeedState::Idle;
    SpeedState lastState = SpeedState::Run;
    bool sprinted = false;
    bool aiEnabled = false;
    // The brain's steering, in world axes, while it steers.
    glm::vec3 steer{0.0f};
    bool steered = false;
};

} // namespace Qorv
