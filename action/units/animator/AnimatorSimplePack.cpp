/*
 * Drives a rig through one speed parameter and turns its root for aiming. Init must come first,
 * because it computes the parameter hash and stores the controller that Aim measures from.
 */
#include "action/units/animator/AnimatorSimplePack.h"

#include "action/units/contracts/IUnitController.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv {

void AnimatorSimplePack::Init(AnimatorSystemBase* owner, const MessageParameters& parameters) {
    AnimatorLogicBase::Init(owner, parameters);
    controller.Reset(ExtensionMethods::Get<IUnitController*>(parameters, 0));
    angularSpeed = ExtensionMethods::Get<float>(parameters, 0);
    speedHash = Engine::Animator::StringToHash("Speed_f");
}

void AnimatorSimplePack::Move(glm::vec3, float speed) {
    // The comparison is exact, and since the remembered speed starts at 0, a first call with 0
    // sends nothing.
    if (speed == oldSpeed) return;
    oldSpeed = speed;
    if (auto* a = animator.Get()) a->SetFloat(speedHash, speed);
}

void AnimatorSimplePack::Aim(glm::vec3 point) {
    // The controller keeps the unit's position of this frame; without one the root's own.
    if (auto* c = controller.Get(); c && c->Transform()) TurnTowardsFrom(c->Transform()->Position(), point);
    else TurnTowards(point);
}

} // namespace Qorv
