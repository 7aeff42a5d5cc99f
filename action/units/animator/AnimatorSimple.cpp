/*
 * Writes unit actions into named animator parameters, looking the animator up on each call and
 * skipping the write when there is none. Aiming goes to the root instead, and a hit runs as a
 * timed routine on the system.
 */
#include "action/units/animator/AnimatorSimple.h"

#include "action/units/animator/AnimatorMath.h"
#include "action/units/animator/AnimatorPulse.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv {

// Seconds the "Hit" bool stays up.
static constexpr float HitPulseSeconds = 0.2f;

void AnimatorSimple::Init(AnimatorSystemBase* owner, const MessageParameters& parameters) {
    AnimatorLogicBase::Init(owner, parameters);
    angularSpeed = ExtensionMethods::Get<float>(parameters, 0);
}

void AnimatorSimple::Move(glm::vec3 direction, float speed) {
    auto* a = animator.Get();
    if (!a) return;
    a->SetFloat("Speed", speed);
    // At 0.1 or slower the last angle stays, so a unit coming to rest does not swing to the 0 that
    // AngleUp returns for a zero direction.
    if (speed > 0.1f)
        a->SetFloat("AngleMovement", AnimatorMath::AngleUp(AnimatorMath::Forward(root.Get()), AnimatorMath::Flat(direction)));
}

void AnimatorSimple::Aim(glm::vec3 point) { TurnTowards(point); }

void AnimatorSimple::SetWeapon(int) {
    // The argument is ignored: every weapon gives class 1.
    if (auto* a = animator.Get()) a->SetInteger("WeaponClass", 1);
}

void AnimatorSimple::Crouch(bool value) {
    if (auto* a = animator.Get()) a->SetBool("Crouch", value);
}

void AnimatorSimple::Reload(bool value) {
    if (auto* a = animator.Get()) a->SetBool("IsReload", value);
}

void AnimatorSimple::Death() {
    if (auto* a = animator.Get()) a->SetBool("Dead", true);
}

void AnimatorSimple::Respawn() {
    if (auto* a = animator.Get()) a->SetBool("Dead", false);
}

// Two hits 0.1 s apart share one bool: the first pulse clears it at 0.2 s, before the second ends
// at 0.3 s.
void AnimatorSimple::Hit() {
    // The pulse is a routine of the system, so it stops with the unit.
    if (system && animator.Get()) system->StartRoutine(BoolPulse(animator, "Hit", HitPulseSeconds));
}

void AnimatorSimple::Jump(int) {
    if (auto* a = animator.Get()) a->SetTrigger("Jump");
}

} // namespace Qorv
