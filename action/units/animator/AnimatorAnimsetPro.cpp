/*
 * Translates movement, aim and state calls into named parameters of the unit's animator, leaving
 * the choice of clip to the rig's controller. Init must come first, since it stores the animator
 * and root that the other methods write to or measure from. Both are looked up again on each call,
 * and a call that finds one it needs gone does nothing.
 */
#include "action/units/animator/AnimatorAnimsetPro.h"

#include "action/units/animator/AnimatorMath.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv {

// Walking below this speed counts as standing: the rig's stop angle and stop flag take over.
static constexpr float MoveThreshold = 0.05f;

void AnimatorAnimsetPro::Init(AnimatorSystemBase* owner, const MessageParameters& parameters) {
    AnimatorLogicBase::Init(owner, parameters);
    aimingPoint.Reset(owner ? owner->AimingPoint() : nullptr);
}

void AnimatorAnimsetPro::Move(glm::vec3 direction, float speed) {
    auto* a = animator.Get();
    auto* r = root.Get();
    if (!a || !r) return;
    const glm::vec3 flat = AnimatorMath::Flat(direction);
    const float angle = AnimatorMath::AngleUp(AnimatorMath::Forward(r), flat);
    a->SetFloat("InputMagnitude", speed);
    a->SetFloat("InputAngle", -angle);
    // Turns the world direction into the root's own axes: a root turned 90 degrees to face +X and
    // moving along +X gets Horizontal 0 and Vertical 1.
    const glm::vec3 local = glm::inverse(r->Rotation()) * flat;
    a->SetFloat("Horizontal", local.x);
    a->SetFloat("Vertical", local.z);
    // Only the angle of the current case is written, so the other keeps its last value. A speed of
    // exactly 0.05 counts as stopped.
    if (speed > MoveThreshold) a->SetFloat("WalkStartAngle", -angle);
    else a->SetFloat("WalkStopAngle", -angle);
    a->SetBool("IsStopRU", speed <= MoveThreshold);
}

void AnimatorAnimsetPro::Aim(glm::vec3 point) {
    auto* a = animator.Get();
    auto* r = root.Get();
    if (!a || !r) return;
    a->SetFloat("HorAimAngle", AnimatorMath::AngleUp(AnimatorMath::Forward(r), point - r->Position()));
}

// The weapon number is ignored: every weapon gets class 1.
void AnimatorAnimsetPro::SetWeapon(int) {
    if (auto* a = animator.Get()) a->SetInteger("WeaponClass", 1);
}

void AnimatorAnimsetPro::Crouch(bool value) {
    if (auto* a = animator.Get()) a->SetBool("Crouch", value);
}

void AnimatorAnimsetPro::Reload(bool value) {
    if (auto* a = animator.Get()) a->SetBool("IsReload", value);
}

void AnimatorAnimsetPro::Death() {
    if (auto* a = animator.Get()) a->SetBool("IsDead", true);
}

void AnimatorAnimsetPro::Respawn() {
    if (auto* a = animator.Get()) a->SetBool("IsDead", false);
}

void AnimatorAnimsetPro::Hit() {
    if (auto* a = animator.Get()) a->SetBool("IsHit1", false);
}

void AnimatorAnimsetPro::Jump(int) {
    if (auto* a = animator.Get()) a->SetTrigger("Jump");
}

} // namespace Qorv
