/*
 * Writes unit actions into named parameters of the rig and skips the write when there is no
 * animator. Lasting states are floats, bools or integers that hold until the next call, while
 * reload, hit and grenade are triggers. Death and Respawn share one float, so reviving means
 * overwriting the pose.
 */
#include "action/units/animator/AnimatorToonSoldiers.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

#include <cmath>

namespace Qorv {

// The rig's death poses: "Death" picks one of 0..4; -1 is alive.
static constexpr int DeathPoses = 5;

void AnimatorToonSoldiers::Init(AnimatorSystemBase* owner, const MessageParameters& parameters) {
    AnimatorLogicBase::Init(owner, parameters);
    angularSpeed = ExtensionMethods::Get<float>(parameters, 0);
}

void AnimatorToonSoldiers::Move(glm::vec3 direction, float speed) {
    auto* a = animator.Get();
    if (!a) return;
    glm::vec3 n = glm::dot(direction, direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0.0f);
    // Height is dropped after normalizing, so a slope shortens the flat part: (0, 1, 1) gives a
    // Vertical of about 0.71.
    n.y = 0.0f;
    a->SetFloat("Speed", speed);
    // A direction of (0.6, 0, -0.8) gives Vertical -0.8 and Horizontal -0.6. With z within 0.1 of
    // zero its sign is not used, so a nearly pure side step does not flip.
    a->SetFloat("Vertical", n.z);
    // Walking backwards mirrors the side step, so the legs cross the right way.
    a->SetFloat("Horizontal", std::abs(n.z) > 0.1f ? n.x * (n.z > 0.0f ? 1.0f : -1.0f) : n.x);
}

void AnimatorToonSoldiers::Aim(glm::vec3 point) { TurnTowards(point); }

void AnimatorToonSoldiers::SetWeapon(int) {
    if (auto* a = animator.Get()) a->SetInteger("WeaponClass", 1);
}

void AnimatorToonSoldiers::Crouch(bool value) {
    if (auto* a = animator.Get()) a->SetBool("Crouch", value);
}

void AnimatorToonSoldiers::Reload(bool) {
    if (auto* a = animator.Get()) a->SetTrigger("Reload");
}

void AnimatorToonSoldiers::Death() {
    const int pose = Engine::Random::Range(0, DeathPoses);
    // Logged before the animator check, so the pick shows even when no rig receives it.
    Engine::Log::Info(ExtensionMethods::Format("Death: {0}", pose), root.Get());
    if (auto* a = animator.Get()) a->SetFloat("Death", static_cast<float>(pose));
}

void AnimatorToonSoldiers::Respawn() {
    if (auto* a = animator.Get()) a->SetFloat("Death", -1.0f);
}

void AnimatorToonSoldiers::Hit() {
    if (auto* a = animator.Get()) a->SetTrigger("Hit");
}

void AnimatorToonSoldiers::Jump(int jumpState) {
    if (auto* a = animator.Get()) a->SetInteger("AirState", jumpState);
}

void AnimatorToonSoldiers::State(int state) {
    if (auto* a = animator.Get()) a->SetInteger("State", state);
}

void AnimatorToonSoldiers::Shoot(int state) {
    if (auto* a = animator.Get()) a->SetInteger("ShootState", state);
}

void AnimatorToonSoldiers::Grenade(int) {
    if (auto* a = animator.Get()) a->SetTrigger("Grenade");
}

void AnimatorToonSoldiers::Climb(bool enable, float direction) {
    auto* a = animator.Get();
    if (!a) return;
    // Both values are also written when climbing ends, so the direction sent with that call stays
    // in the rig.
    a->SetBool("Climb", enable);
    a->SetFloat("ClimbDirection", direction);
}

} // namespace Qorv
