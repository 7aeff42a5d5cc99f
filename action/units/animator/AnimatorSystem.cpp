/*
 * Feeds a rig's parameters from the messages it receives as a subscriber of the unit's hit points
 * system. OnStarted first fills the references that are still empty and then subscribes, since the
 * subscription goes through one of them. Reaction unpacks each payload and passes it to a handler;
 * the movement and aiming handlers and the two parameter names are virtual, so a derived animator
 * can change the output and keep the wiring. OnDestroyed ends the subscription through the same
 * reference.
 */
#include "action/units/animator/AnimatorSystem.h"

#include "action/units/animator/AnimatorMath.h"
#include "action/units/animator/AnimatorPulse.h"
#include "action/weapons/contracts/IHitPointsSystem.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

#include <cmath>

namespace Qorv {

using ExtensionMethods::Get;

// Seconds a hit keeps its bool up.
static constexpr float HitPulseSeconds = 0.2f;
// The vertical aim angle is only followed while the aim is less than this far to the side.
static constexpr float SideAimLimit = 85.0f;

std::string AnimatorSystem::Description() const { return Owner() ? Owner()->Name() : std::string(); }

void AnimatorSystem::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorSystem::Init() {
    if (!Owner()) return;
    if (!hitPointsSystem.Get()) hitPointsSystem.Reset(Owner()->GetComponent<IHitPointsSystem>());
    if (!animator.Get()) animator.Reset(Owner()->GetComponent<Engine::Animator>());
    if (!root.Get()) root.Reset(Owner());
}

void AnimatorSystem::OnStarted() {
    Init();
    auto* hitPoints = hitPointsSystem.Get();
    if (!hitPoints) {
        Engine::Log::Error(Description() + "hitPointsSystem == null!", Owner());
        return;
    }
    hitPoints->AddSubscriber(this);
}

void AnimatorSystem::OnDestroyed() {
    if (auto* hitPoints = hitPointsSystem.Get()) hitPoints->RemoveSubscriber(this);
}

void AnimatorSystem::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Hit: OnHit(); break;
    case Qorv::Message::Destroy: OnDeath(); break;
    // The index counts within one type: the first vec3 and the first float are both number 0.
    case Qorv::Message::Movement: OnMovement(Get<glm::vec3>(parameters, 0), Get<float>(parameters, 0)); break;
    case Qorv::Message::Aiming: OnAiming(Get<glm::vec3>(parameters, 0)); break;
    default: break;
    }
}

void AnimatorSystem::OnHit() {
    if (animator.Get()) StartRoutine(BoolPulse(animator, HitParameter(), HitPulseSeconds));
}

void AnimatorSystem::OnDeath() {
    auto* a = animator.Get();
    if (!a) {
        Engine::Log::Error(Description() + "animator == null!", Owner());
        return;
    }
    a->SetBool(DeathParameter(), true);
}

void AnimatorSystem::OnMovement(glm::vec3 direction, float speed) {
    auto* a = animator.Get();
    auto* r = root.Get();
    if (!a || !r) return;
    const glm::vec3 flat = AnimatorMath::Flat(direction);
    const glm::vec3 local = glm::dot(flat, flat) > 0.0f ? glm::inverse(r->Rotation()) * flat : glm::vec3(0.0f);
    a->SetFloat("Speed", speed);
    a->SetFloat("Angle", AnimatorMath::AngleUp(AnimatorMath::Forward(r), local));
}

void AnimatorSystem::OnAiming(glm::vec3 target) {
    auto* a = animator.Get();
    auto* r = root.Get();
    if (!a || !r) return;
    // The factor grows with the frame time: at the default rate of 2 and a 0.02 s frame it is
    // 0.04, so the root covers 4 percent of the remaining angle.
    if (a->GetFloat("InputMagnitude") > 0.05f)
        AnimatorMath::TurnTowards(r, r->Position(), target, angularSpd * static_cast<float>(Engine::Time::DeltaTime()));
    // Read after the turn, so the aim angles describe only what the root has not yet turned.
    const glm::vec3 forward = AnimatorMath::Forward(r);
    const glm::vec3 toTarget = target - r->Position();
    const float horizontal = AnimatorMath::AngleUp(forward, toTarget);
    a->SetFloat("HorAimAngle", horizontal);
    // At 85 degrees or more to either side, or with the target on the root itself, the vertical
    // angle sent last stays in force.
    if (std::abs(horizontal) < SideAimLimit && glm::dot(toTarget, toTarget) > 0.0f)
        a->SetFloat("VerAimAngle", ExtensionMethods::AngleSigned(forward, toTarget, glm::vec3(-1.0f, 0.0f, 0.0f)));
}

} // namespace Qorv
