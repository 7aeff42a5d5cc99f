/*
 * Turns buttons, axes and hits into messages for its own subscribers. Reaction sends button and
 * hit requests at once but only stores axis values; OnFrame reads those stored axes and sends
 * Movement, then Aiming, on each frame that has a camera. OnStarted connects the input service,
 * while SetSender adds a further source.
 */
#include "action/units/animator/AnimatorDirectInputHandler.h"

#include "action/units/Axis.h"
#include "action/units/animator/AnimatorMath.h"
#include "action/units/contracts/AnimationType.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/SceneObject.h"

namespace Qorv {

using ExtensionMethods::Get;

std::string AnimatorDirectInputHandler::Description() const {
    return "[AnimatorHangler] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorDirectInputHandler::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorDirectInputHandler::SetSender(ISender* sender) {
    if (sender) sender->AddSubscriber(this);
}

void AnimatorDirectInputHandler::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this); }

void AnimatorDirectInputHandler::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The values keep their own types: crouch and climb carry a bool, shoot and grenade an int, so
    // a receiver that reads by type depends on exactly these.
    const auto request = [this](auto... values) { Event(Qorv::Message::AnimationRequest, {values...}); };
    if (message == Qorv::Message::Button) {
        const auto [key, mode] = ButtonMessage::Read(parameters);
        const bool down = mode == ButtonMode::Down;
        const bool up = mode == ButtonMode::Up;
        // Modes other than Down and Up are dropped here, so in the cases below "not down" means
        // released.
        if (!down && !up) return;
        switch (key) {
        case ButtonKey::Fire1: request(AnimationType::Shoot, down ? 1 : 0); break;
        case ButtonKey::Sit: request(AnimationType::Crouch, down); break;
        case ButtonKey::Use: request(AnimationType::Climb, down, down ? 1.0f : 0.0f); break;
        case ButtonKey::Tab:
            if (!down) break;
            state = state == AnimationState::Normal ? AnimationState::Guard : AnimationState::Normal;
            request(AnimationType::State, static_cast<int32_t>(state));
            break;
        case ButtonKey::Grenade: request(AnimationType::Grenade, down ? 1 : 0); break;
        case ButtonKey::Reload:
            if (down) request(AnimationType::Reload, true);
            break;
        default: break;
        }
    } else if (message == Qorv::Message::Axis) {
        // The index counts among values of the asked type, which is why the axis and its float are
        // both read at 0.
        const Axis which = Get<Axis>(parameters, 0);
        if (which == Axis::Horizontal) movementVector.x = Get<float>(parameters, 0);
        else if (which == Axis::Vertical) movementVector.z = Get<float>(parameters, 0);
    } else if (message == Qorv::Message::Hit) {
        request(AnimationType::Hit);
    }
}

void AnimatorDirectInputHandler::OnFrame() {
    auto* camera = mainCamera.Get();
    // The frame that finds the camera still returns, so movement and aim start one frame later.
    if (!camera) {
        mainCamera.Reset(ExtensionsBase::Instance<IMainCamera>(Qorv::StaticType::MainCamera));
        return;
    }
    const Engine::SceneObject* rig = camera->Transform();
    const glm::vec3 direction = rig ? rig->Rotation() * movementVector : movementVector;
    // Taken from the raw axes and not clamped: full input on both, (1, 0, 1), gives about 1.41.
    const float length = glm::length(movementVector);
    Event(Qorv::Message::Movement, {direction, length});
    const glm::vec3 target = camera->PointFromCamera();
    Event(Qorv::Message::Aiming, {target});
    if (length > 0.1f && Owner()) {
        // Both heights set to 0: the object turns about the up axis only.
        const glm::vec3 flat = AnimatorMath::Flat(target) - AnimatorMath::Flat(Owner()->Position());
        AnimatorMath::TurnTowards(Owner(), Owner()->Position(), Owner()->Position() + flat, 1.0f);
    }
}

} // namespace Qorv
