/*
 * Drives a walking soldier through a capsule mover instead of a rigid body. Messages only record
 * intent: Reaction stores the axis and the jump state, and the physics step turns them into
 * motion, walking first and jumping second. The start hook hooks a local unit up to the input, and
 * a freshly made model passes that input on to its weapon. Without a mover the physics step does
 * nothing.
 */
#include "action/units/controllers/FPController.h"

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IModelSwitcher.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/contracts/ISync.h"
#include "action/units/controllers/UnitTurns.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "data/settings/Clamper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/CharacterController.h"

namespace Qorv {

void FPController::DeclareFields(Engine::FieldVisitor& v) {
    PController::DeclareFields(v);
    QORV_FIELD(v, jump);
    QORV_FIELD(v, character);
    QORV_FIELD(v, direction);
}

void FPController::OnCreated() {
    PController::OnCreated();
    // Subscribed at creation, so a model made before this unit starts is not missed.
    if (auto* switcher = Owner()->GetComponent<IModelSwitcher>()) switcher->AddSubscriber(this);
}

void FPController::OnStarted() {
    PController::OnStarted();
    if (!character.Get()) {
        Engine::Log::Error("SET rigidbody!!!", this);
        return;
    }
    if (!direction.Get()) {
        Engine::Log::Error("SET direction!!!", this);
        return;
    }
    if (!IsMine()) return;
    // The base start takes the input only for a unit whose rigid body field is set; this one walks
    // on its mover, so it asks for the input itself.
    SetControlled(true);
    if (auto* hitPoints = Owner()->GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
}

// Replaces the base frame step, so position, the every-5th-frame brain tick and targeting do not
// run here.
void FPController::OnFrame() {
    if (!character.Get() || !direction.Get()) return;
    if (aiIsNotNull)
        if (IAI* brain = AI()) brain->OnFrame();
}

void FPController::OnPhysicsStep(float stepSeconds) {
    if (!character.Get()) return;
    Move(stepSeconds);
    Jump(stepSeconds);
}

void FPController::CalculateMovement() {
    const glm::vec3 input = UnitTurns::NormalizedOrZero(glm::vec3(axis.x, 0.0f, axis.z)) * SpeedSetting().current;
    // Only the view's heading counts: a view pitched up or down walks at full speed, not at the
    // share of the speed left after dropping the height.
    Engine::SceneObject* view = direction.Get();
    // With speed 4, a forward axis gives (0, 0, 4); a view turned 90 degrees makes it (4, 0, 0).
    glm::vec3 world = view ? UnitTurns::YawOf(view->Rotation()) * input : input;
    world.y = 0.0f;
    movement = world;
}

void FPController::Move(float) {
    Engine::CharacterController* mover = character.Get();
    if (!mover) return;
    CalculateMovement();
    mover->SimpleMove(movement);
}

void FPController::Jump(float deltaTime) {
    Engine::CharacterController* mover = character.Get();
    if (!mover) return;
    // Landing returns before the upward move below, which would lift the unit off again in the
    // same step.
    if (jumpState == JumpState::Air && mover->IsGrounded()) {
        jumpState = JumpState::Land;
        return;
    }
    if (jumpState == JumpState::Land) return;
    mover->Move(glm::vec3(0.0f, jump * deltaTime, 0.0f));
    // Start lasts until the mover has left the ground; going to Air while still grounded would end
    // the jump on the next step.
    if (jumpState == JumpState::Start && !mover->IsGrounded()) jumpState = JumpState::Air;
}

void FPController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::Button: {
        const auto [key, mode] = ButtonMessage::Read(parameters);
        if (mode != ButtonMode::Down) break;
        if (key == ButtonKey::Sit) {
            // A toggle: any height other than 1 becomes 1, and 1 becomes 2.
            if (Engine::CharacterController* mover = character.Get())
                mover->SetHeight(mover->Height() != 1.0f ? 1.0f : 2.0f);
        } else if (key == ButtonKey::Jump) {
            jumpState = JumpState::Start;
        }
        break;
    }
    case Message::Axis:
        // false makes canStop irrelevant here: a released stick stops the unit at once.
        ReadAxisDictionary(parameters, false);
        break;
    case Message::ModelInstantiated: {
        Engine::Log::Warning("type == Message.ModelInstantiated", this);
        if (!IsMine()) break;
        auto* weapon = Owner()->GetComponentInChildren<IWeaponBehaviour>();
        if (!weapon) break;
        ExtensionsBase::AddSubscriber(StaticType::Input, weapon);
        ExtensionsBase::AddSubscriber(StaticType::UI, weapon);
        // Without a network sync the weapon reports its hits under no view (0).
        INetPlayer* player = NetPlayer();
        ISync* sync = player ? player->Sync() : nullptr;
        weapon->SetPerformerId(sync ? sync->ViewID() : 0);
        break;
    }
    default:
        ControlByLife(message);
        break;
    }
}

void FPController::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    PController::OnDestroyed();
}

} // namespace Qorv
