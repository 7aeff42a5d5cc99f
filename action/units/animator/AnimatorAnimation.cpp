/*
 * Turns movement speed into one of three clip names and aim points into turns of the root, using
 * what Init reads from the parameter list.
 */
#include "action/units/animator/AnimatorAnimation.h"

#include "action/units/contracts/IUnitController.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace Qorv {

// Above this speed the unit runs; up to it, it walks.
static constexpr float RunSpeed = 0.5f;

void AnimatorAnimation::Init(AnimatorSystemBase* owner, const MessageParameters& parameters) {
    AnimatorLogicBase::Init(owner, parameters);
    clipPlayer.Reset(ExtensionMethods::Get<Engine::Animation*>(parameters, 0));
    controller.Reset(ExtensionMethods::Get<IUnitController*>(parameters, 0));
    angularSpeed = ExtensionMethods::Get<float>(parameters, 0);
}

void AnimatorAnimation::Move(glm::vec3, float speed) {
    // A steady speed makes no new Play call, but a change does: going from 0.6 to 0.7 asks for
    // "run" a second time.
    if (speed == oldSpeed) return;
    oldSpeed = speed;
    auto* clips = clipPlayer.Get();
    if (!clips) return;
    if (speed > RunSpeed) clips->Play("run");
    else if (speed > 0.0f) clips->Play("walk");
    else clips->Play("idle");
}

// Without a controller or its transform, the turn is measured from the root's own position.
void AnimatorAnimation::Aim(glm::vec3 point) {
    if (auto* c = controller.Get(); c && c->Transform()) TurnTowardsFrom(c->Transform()->Position(), point);
    else TurnTowards(point);
}

} // namespace Qorv
