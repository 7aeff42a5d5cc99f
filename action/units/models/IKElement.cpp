/*
 * Applies one IK goal to the animator, either pulling the limb fully onto the target or releasing
 * it with zero weights.
 */
#include "action/units/models/IKElement.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AvatarIKGoal.h"

namespace Qorv {

void IKElement::Enable(Engine::Animator* animator, bool value) {
    const Engine::SceneObject* target = targetPosition.Get();
    // Goals 0 to 3 pass; -1 or 4 is refused before the cast. Returning here leaves the animator's
    // weights as they were, not zeroed.
    if (!target || !animator || goal < 0 || goal > 3) return;
    const auto limb = static_cast<Engine::AvatarIKGoal>(goal);
    if (value && active) {
        animator->SetIKPositionWeight(limb, 1.0f);
        animator->SetIKRotationWeight(limb, 1.0f);
        animator->SetIKPosition(limb, target->Position());
        animator->SetIKRotation(limb, target->Rotation());
    } else {
        animator->SetIKPositionWeight(limb, 0.0f);
        animator->SetIKRotationWeight(limb, 0.0f);
    }
}

} // namespace Qorv
