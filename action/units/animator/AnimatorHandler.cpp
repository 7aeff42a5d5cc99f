/*
 * Turns incoming messages into animation requests and drives the jump in two halves that share
 * phase. JumpRoutine sends the Start, Land and None requests and waits; OnPhysicsStep applies the
 * forces, sends Air and moves phase from Rising through Falling to Landed, which lets the routine
 * go on. OnStarted has to find the rigid body and fill an empty ground mask before the jump can
 * work. Movement goes out from the physics step, so its rate follows physics and not the frames.
 */
#include "action/units/animator/AnimatorHandler.h"

#include "action/units/Axis.h"
#include "action/units/contracts/AnimationType.h"
#include "action/units/contracts/JumpState.h"
#include "action/units/contracts/SpeedState.h"
#include "core/types/ButtonKey.h"
#include "core/bus/ButtonMessage.h"
#include "core/types/ButtonMode.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>

namespace Qorv {

using ExtensionMethods::Get;

// The ground ray starts this far above the unit and reaches this far down.
static constexpr float RayLift = 1.0f;
static constexpr float RayLength = 5.0f;
// Ground farther than this along the ray (feet 0.2 above it) counts as not under the feet.
static constexpr float GroundDistance = 1.2f;
// Seconds between the landing and the end of the jump.
static constexpr float LandSeconds = 0.05f;

std::string AnimatorHandler::Description() const {
    return "[AnimatorHangler] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorHandler::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorHandler::SetSender(ISender* sender) {
    if (sender) sender->AddSubscriber(this);
}

void AnimatorHandler::OnStarted() {
    if (Owner()) {
        auto* body = Owner()->GetComponent<Engine::Rigidbody>();
        rigidbody.Reset(body ? body : Owner()->GetComponentInParent<Engine::Rigidbody>());
    }
    // Only an empty mask is filled, so a designer's choice stays. Each layer adds one bit: layers
    // 0 and 8 would give 1 + 256 = 257.
    if (jumpMask.value == 0) {
        // A scene without a "Terrain" layer walks on "Default" alone.
        for (const char* name : {"Default", "Terrain"})
            if (const int layer = Engine::LayerMask::NameToLayer(name); layer >= 0) jumpMask.value |= 1 << layer;
    }
}

void AnimatorHandler::OnDisabled() {
    // The jump routine stops with the object; without this a unit shown again would rise for ever.
    StopRoutine(jumpRoutine);
    jump = false;
    phase = JumpPhase::None;
}

void AnimatorHandler::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Button: {
        const auto [key, mode] = ButtonMessage::Read(parameters);
        if (key == ButtonKey::Jump && mode == ButtonMode::Down) {
            if (!jumpRoutine.IsRunning() && rigidbody.Get()) jumpRoutine = StartRoutine(JumpRoutine());
        } else if (key == ButtonKey::Sit && mode == ButtonMode::Down) {
            crouch = !crouch;
            Send(Qorv::Message::AnimationRequest, {AnimationType::Crouch, crouch});
        } else if (key == ButtonKey::Tab && mode == ButtonMode::Down) {
            state = state == AnimationState::Normal ? AnimationState::Guard : AnimationState::Normal;
            Send(Qorv::Message::AnimationRequest, {AnimationType::State, static_cast<int32_t>(state)});
        } else if (key == ButtonKey::Grenade && mode == ButtonMode::Down) {
            Send(Qorv::Message::AnimationRequest, {AnimationType::Grenade, 1});
        } else if (key == ButtonKey::Grenade && mode == ButtonMode::Up) {
            Send(Qorv::Message::AnimationRequest, {AnimationType::Grenade, 0});
        }
        break;
    }
    case Qorv::Message::Axis: {
        const Axis which = Get<Axis>(parameters, 0);
        if (which == Axis::Horizontal) axis.x = Get<float>(parameters, 0);
        else if (which == Axis::Vertical) axis.z = Get<float>(parameters, 0);
        break;
    }
    case Qorv::Message::WeaponUsed:
        // An older pulse left running would send its closing 0 in the middle of the new one.
        StopRoutine(shootRoutine);
        shootRoutine = StartRoutine(ShootRoutine());
        break;
    case Qorv::Message::Hit: Send(Qorv::Message::AnimationRequest, {AnimationType::Hit}); break;
    case Qorv::Message::Destroy: Send(Qorv::Message::AnimationRequest, {AnimationType::Death}); break;
    case Qorv::Message::AnimationRequest: Send(message, parameters); break;
    case Qorv::Message::SpeedChanged:
        currentSpeed = static_cast<float>(static_cast<int32_t>(Get<SpeedState>(parameters, 0)));
        break;
    default: break;
    }
}

bool AnimatorHandler::CastGround() {
    if (!Owner()) return false;
    return Engine::Physics::Raycast(Owner()->Position() + glm::vec3(0.0f, RayLift, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f),
                                    jumpHit, RayLength, jumpMask.value);
}

void AnimatorHandler::OnPhysicsStep(float) {
    // Clamping keeps diagonals from being faster: axes (1, 0, 1) have length 1.41 but count as 1,
    // so a gait of 2 gives speed 2, while a lone 0.5 gives 1.
    Send(Qorv::Message::Movement, {axis, std::clamp(glm::length(axis), 0.0f, 1.0f) * currentSpeed});
    auto* body = rigidbody.Get();
    if (!jump && body) {
        // The distance is read only after a hit. With the default force the push is 250 x 1.2 =
        // 300 down, and since jump turns false when the rise ends, it also pulls down the falling
        // half of a jump.
        if (!CastGround() || jumpHit.distance > GroundDistance)
            body->AddForce(glm::vec3(0.0f, -1.0f, 0.0f) * jumpForce * GroundDistance, jumpMode);
    }
    if (phase == JumpPhase::Rising) {
        // The climb is measured from where the jump began: from height 2 with jumpHeight 1.5, the
        // pushes go on while the unit is below 3.5. A body lost on the way ends the rise at once.
        if (body && Owner()->Position().y - startHeight < jumpHeight) {
            body->AddForce(glm::vec3(0.0f, 1.0f, 0.0f) * jumpForce, jumpMode);
            return;
        }
        Send(Qorv::Message::AnimationRequest, {AnimationType::Jump, static_cast<int32_t>(JumpState::Air)});
        jump = false;
        // Starts beyond the ground limit, by default 1.5 + 1 = 2.5 against 1.2, so a ray that hits
        // nothing is not taken for a landing. The falling check below already runs in this same
        // step.
        fallDistance = jumpHeight + 1.0f;
        phase = JumpPhase::Falling;
    }
    if (phase == JumpPhase::Falling) {
        // A fall with no ground within reach keeps waiting.
        if (CastGround()) fallDistance = jumpHit.distance;
        if (fallDistance <= GroundDistance) phase = JumpPhase::Landed;
    }
}

Engine::Routine AnimatorHandler::JumpRoutine() {
    Send(Qorv::Message::AnimationRequest, {AnimationType::Jump, static_cast<int32_t>(JumpState::Start)});
    co_await Engine::NextFrame{};
    // The rise starts only a frame after the Start request, and until then the ground press goes
    // on. The height has to be stored before a physics step sees Rising, since the climb is
    // measured from it.
    jump = true;
    startHeight = Owner()->Position().y;
    phase = JumpPhase::Rising;
    auto landed = [this] { return phase == JumpPhase::Landed; };
    // No physics step leaves Landed, so the wait cannot miss it, however many steps run between
    // two checks.
    co_await Engine::WaitUntil{landed};
    Send(Qorv::Message::AnimationRequest, {AnimationType::Jump, static_cast<int32_t>(JumpState::Land)});
    co_await Engine::WaitSeconds{LandSeconds};
    Send(Qorv::Message::AnimationRequest, {AnimationType::Jump, static_cast<int32_t>(JumpState::None)});
    phase = JumpPhase::None;
}

Engine::Routine AnimatorHandler::ShootRoutine() {
    // The leading 0 makes the following 1 a change even when a stopped pulse had left the state at
    // 1.
    Send(Qorv::Message::AnimationRequest, {AnimationType::Shoot, 0});
    co_await Engine::EndOfFrame{};
    Send(Qorv::Message::AnimationRequest, {AnimationType::Shoot, 1});
    co_await Engine::EndOfFrame{};
    Send(Qorv::Message::AnimationRequest, {AnimationType::Shoot, 0});
}

} // namespace Qorv
