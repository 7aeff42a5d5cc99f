/*
 * Translates what a remote unit's identity and hit points system report into messages for the
 * animation side. Reaction passes most of them on at once, but Movement is only stored in
 * velocity, and UpdateAnimator sends it again on each frame. The unit therefore goes on moving at
 * the last received velocity until another Movement message replaces it.
 */
#include "action/units/animator/net/AnimatorHandler.h"

#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "core/text/ColoredDebug.h"
#include "data/contracts/WeaponClass.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv::NET {

using ExtensionMethods::Get;

// Remote motion arrives in units a second; the rig's walk cycle takes a third of it, up to 0.6.
static constexpr float MotionScale = 0.33f;
static constexpr float MaxSpeed = 0.6f;
static constexpr float StillSpeed = 0.1f;

std::string AnimatorHandler::Description() const {
    return "[AnimatorHandler] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorHandler::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorHandler::SetPlayer(INetPlayer* player) {
    netPlayer.Reset(player);
    if (player) player->AddSubscriber(this);
}

void AnimatorHandler::OnStarted() {
    if (!Owner()) return;
    if (auto* hitPoints = Owner()->GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
}

void AnimatorHandler::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::WeaponUsed: {
        const int32_t weapon = Get<int32_t>(parameters, 0);
        // The network sends the slot: 1 and 2 are hand guns, the rest rifles.
        Event(message, {weapon == 1 || weapon == 2 ? WeaponClass::HandGun : WeaponClass::AssaultRifle});
        ColoredDebug::Log((Owner() ? Owner()->Name() : std::string()) + " WeaponUsed: " + std::to_string(weapon),
                          Owner(), RichColor::Yellow);
        break;
    }
    // The incoming parameters are dropped and replaced by the Animator destroy type.
    case Qorv::Message::Destroy: Event(message, {DestroyType::Animator}); break;
    case Qorv::Message::Movement: velocity = Get<glm::vec3>(parameters, 0); break;
    case Qorv::Message::Respawn: Event(message, {}); break;
    case Qorv::Message::AnimationRequest: Event(message, parameters); break;
    default: break;
    }
}

void AnimatorHandler::UpdateAnimator() {
    const float length = glm::length(velocity);
    // The threshold is tested on the unscaled length. A length of 0.05 gives 0, 1.5 gives 0.495,
    // and 3 would give 0.99 but is capped at 0.6.
    const float speed = length > StillSpeed ? std::min(length * MotionScale, MaxSpeed) : 0.0f;
    // The vector is scaled but neither capped nor zeroed, so at length 3 it goes out 0.99 long
    // beside a speed of 0.6.
    Event(Qorv::Message::Movement, {velocity * MotionScale, speed});
    if (auto* player = netPlayer.Get()) Event(Qorv::Message::Aiming, {player->LookPoint()});
}

} // namespace Qorv::NET
