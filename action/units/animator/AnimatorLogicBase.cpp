/*
 * Stores what a rig's parameter set needs from its system and turns the root for it; a set that
 * overrides Init relies on this one to fill animator and root.
 */
#include "action/units/animator/AnimatorLogicBase.h"

#include "action/units/animator/AnimatorMath.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/contracts/IUnitController.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace Qorv {

// A null owner is accepted and leaves the animator and root empty.
void AnimatorLogicBase::Init(AnimatorSystemBase* owner, const MessageParameters&) {
    system = owner;
    animator.Reset(owner ? owner->StateMachine() : nullptr);
    root.Reset(owner ? owner->Root() : nullptr);
}

void AnimatorLogicBase::SetController(IUnitController* value) { controller.Reset(value); }

void AnimatorLogicBase::TurnTowards(glm::vec3 point) const {
    if (auto* r = root.Get()) TurnTowardsFrom(r->Position(), point);
}

void AnimatorLogicBase::TurnTowardsFrom(glm::vec3 from, glm::vec3 point) const {
    // Scaling by the frame time keeps the turning rate independent of the frame rate: 90 at 0.02 s
    // gives a step of 1.8.
    AnimatorMath::TurnTowards(root.Get(), from, point, angularSpeed * static_cast<float>(Engine::Time::DeltaTime()));
}

} // namespace Qorv
