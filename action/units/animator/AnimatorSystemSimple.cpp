/*
 * Replaces the movement and aiming steps of AnimatorSystem, which keeps the lookups, the
 * subscription and the message handling.
 */
#include "action/units/animator/AnimatorSystemSimple.h"

#include "action/units/animator/AnimatorMath.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace Qorv {

void AnimatorSystemSimple::OnMovement(glm::vec3 direction, float speed) {
    auto* a = animator.Get();
    if (!a) return;
    a->SetFloat("Speed", speed);
    // At 0.1 or slower the last angle stays, so a stopping walker does not snap to the 0 of a zero
    // direction.
    if (speed > 0.1f)
        a->SetFloat("Angle", AnimatorMath::AngleUp(AnimatorMath::Forward(root.Get()), AnimatorMath::Flat(direction)));
}

void AnimatorSystemSimple::OnAiming(glm::vec3 target) {
    auto* r = root.Get();
    if (r) AnimatorMath::TurnTowards(r, r->Position(), target, angularSpd * static_cast<float>(Engine::Time::DeltaTime()));
}

} // namespace Qorv
