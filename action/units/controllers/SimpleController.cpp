/*
 * Turns buttons, stick, aiming ray or a brain's steering into the velocity and facing of a rigid
 * body. Reaction and SetAxis only record what is wanted (axis, steer, requiredRotation and the
 * speed state), and OnPhysicsStep applies it to the body. The value in speed follows the state
 * through SetCurrentState, so the state has to be changed there and not by assigning currentState.
 * OnStarted looks up the body and puts the unit into Run; before that a physics step does nothing.
 */
#include "action/units/controllers/SimpleController.h"

#include "action/units/Axis.h"
#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/contracts/ISync.h"
#include "action/units/controllers/UnitTurns.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "core/bus/ButtonMessage.h"
#include "data/settings/Clamper.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Ray.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

namespace {

// The stick must lean this far forward for a sprint.
constexpr float SprintThreshold = 0.1f;
// Share of the speed kept walking backwards.
constexpr float BackwardsShare = 0.8f;

} // namespace

void SimpleController::SetIsMine(bool value) {
    StoreIsMine(value);
    if (!value && Owner())
        if (auto* sync = Owner()->GetComponent<ISync>()) sync->AddSubscriber(this);
}

IWeaponSwitcher* SimpleController::WeaponSwitcher() const {
    return Owner() ? Owner()->GetComponent<IWeaponSwitcher>() : nullptr;
}

std::string SimpleController::Description() const {
    return "[SimpleController] " + (Owner() ? Owner()->Name() : std::string());
}

float SimpleController::GetSpeed() {
    ISettingsContainer* holder = SettingsContainer();
    if (!holder) return 0.0f;
    const std::shared_ptr<Clamper> setting = holder->GetSetting(SettingName::Speed);
    switch (currentState) {
    case SpeedState::Walk:
        return setting->min;
    case SpeedState::Run:
        return setting->current;
    case SpeedState::Sprint:
        return setting->max;
    default:
        return 0.0f;
    }
}

void SimpleController::SetCurrentState(SpeedState value) {
    if (value == currentState) return;
    currentState = value;
    // Sent between the two assignments, so a subscriber that asks back sees the new state with the
    // old speed. With min 2 and current 5, going from Walk to Run sends Run and 2, then speed
    // becomes 5.
    Event(Message::SpeedChanged, {value, speed});
    speed = GetSpeed();
}

void SimpleController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::Button: {
        Event(message, parameters);
        const auto [key, mode] = ButtonMessage::Read(parameters);
        if (key == ButtonKey::Walk && mode == ButtonMode::Down) {
            // Ignored while the sprint key is held, since the toggle would turn a running Sprint
            // into Walk.
            if (!sprinted) SetCurrentState(currentState == SpeedState::Walk ? SpeedState::Run : SpeedState::Walk);
        } else if (key == ButtonKey::Sprint && mode == ButtonMode::Up) {
            // Back to the state saved at the key press: Walk, sprint down, stick forward, sprint
            // up ends in Walk again. If the stick never went forward the state has not changed and
            // this does nothing.
            SetCurrentState(lastState);
            sprinted = false;
        } else if (key == ButtonKey::Sprint && mode == ButtonMode::Down) {
            sprinted = true;
            // Saved before the switch below, or Sprint itself would be the state to return to.
            lastState = currentState;
            if (axis.z > SprintThreshold) SetCurrentState(SpeedState::Sprint);
        }
        break;
    }
    case Message::Axis: {
        Event(message, parameters);
        // Without this the next physics step would overwrite the axis stored below with the
        // brain's steer.
        steered = false;
        // Only the forward axis decides about sprinting; a sideways value is just stored.
        if (StoreAxis(parameters) != Qorv::Axis::Vertical) break;
        // Easing the stick back ends the sprint but leaves sprinted set, so pushing forward again
        // with the key still held resumes it.
        if (axis.z < SprintThreshold) {
            if (currentState == SpeedState::Sprint) SetCurrentState(lastState);
        } else if (sprinted) {
            SetCurrentState(SpeedState::Sprint);
        }
        break;
    }
    case Message::Destroy:
        SetEnabled(false);
        break;
    case Message::Respawn:
        SetEnabled(true);
        break;
    case Message::Aiming: {
        const Engine::Ray ray = ExtensionMethods::Get<Engine::Ray>(parameters, 0);
        const glm::vec3 flat(ray.direction.x, 0.0f, ray.direction.z);
        // A ray straight up or down has no heading on the ground. The last facing is kept then,
        // because FlatLook would give the identity and swing the unit to world +Z.
        if (flat.x != 0.0f || flat.z != 0.0f) requiredRotation = UnitTurns::FlatLook(flat);
        break;
    }
    default:
        break;
    }
}

void SimpleController::OnPhysicsStep(float) {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const glm::quat rotation = Owner()->Rotation();
    // Cancels the rotation applied two lines below, so the unit walks in the world direction
    // whatever way it faces, and axis.z still tells forwards from backwards. Facing +X with a
    // steer of (1, 0, 0) gives (0, 0, 1), straight ahead. It is redone on each step because the
    // rotation changes.
    if (steered) axis = glm::inverse(rotation) * steer;
    // Unit length keeps a diagonal from being faster than straight ahead; it also means that a
    // half-leaned stick gives full speed.
    const glm::vec3 stick = UnitTurns::NormalizedOrZero(axis);
    glm::vec3 d = rotation * stick;
    glm::quat turn = requiredRotation;
    if (currentState == SpeedState::Sprint && stick != glm::vec3(0.0f)) {
        // Towards the stick's direction as seen from where the unit aims; the aim itself stays, so
        // the turn does not grow from one step to the next.
        turn = UnitTurns::FlatLook(requiredRotation * stick);
        d = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    }
    // At speed 5 the unit backs up at 4, also diagonally; straight sideways keeps 5.
    glm::vec3 v = d * (axis.z < 0.0f ? speed * BackwardsShare : speed);
    // The body keeps falling (or rising) as physics has it; the walk sets the ground velocity.
    v.y = body->Velocity().y;
    body->SetVelocity(v);
    body->MoveRotation(turn);
}

void SimpleController::OnStarted() {
    Engine::SceneObject* unit = Owner();
    // Until the first aiming ray arrives the physics step holds this facing instead of turning the
    // unit to the identity.
    requiredRotation = unit->Rotation();
    rigidbody.Reset(unit->GetComponent<Engine::Rigidbody>());
    SettingsContainer();
    animationHandler.Reset(unit->GetComponent<IAnimatorHandler>());
    if (IAnimatorHandler* handler = animationHandler.Get()) handler->SetSender(this);
    mainCamera.Reset(ExtensionsBase::Instance<IMainCamera>(StaticType::MainCamera));
    // The flag is read here once, so it has to be set before the start for the own unit to hear
    // the camera and the input.
    if (isMine) {
        ExtensionsBase::AddSubscriber(StaticType::MainCamera, this);
        ExtensionsBase::AddSubscriber(StaticType::Input, this);
    } else {
        ExtensionsBase::RemoveSubscriber(StaticType::MainCamera, this);
        ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    }
    // Subscribed before the state change below, so that the handler hears the first SpeedChanged.
    if (IAnimatorHandler* handler = animationHandler.Get()) AddSubscriber(handler);
    // The state begins as Idle, so this is a real change and loads the running speed.
    SetCurrentState(SpeedState::Run);
    StandaloneController::OnStarted();
}

void SimpleController::OnDestroyed() {
    // Both are dropped whatever isMine says, since the flag can have changed after the start.
    ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    ExtensionsBase::RemoveSubscriber(StaticType::MainCamera, this);
    StandaloneController::OnDestroyed();
}

void SimpleController::SetAxis(float x, float z) {
    // Axis() shows the steering only after the next physics step has converted it.
    steer = glm::vec3(x, 0.0f, z);
    steered = true;
}

} // namespace Qorv
