/*
 * Sets the animator's State and the object's visibility from two weapon messages, with Idle as the
 * timed way back to hidden.
 */
#include "action/units/animator/AnimatorHands.h"

#include "engine/SceneObject.h"

namespace Qorv::ANIMATOR {

std::string AnimatorHands::Description() const {
    return "[AnimatorHands] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorHands::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorHands::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::WeaponUsed) Use();
    else if (message == Qorv::Message::WeaponPrepared) Prepare();
}

void AnimatorHands::SetState(int32_t value) {
    if (auto* a = animator.Get()) a->SetInteger("State", value);
}

void AnimatorHands::Prepare() {
    Owner()->SetActive(true);
    SetState(1);
}

void AnimatorHands::Use() {
    SetState(2);
    // Hidden hands run no routine; the next Prepare shows them.
    if (IsActiveAndEnabled()) StartRoutine(Idle());
}

// With the default delays State returns to 0 after 0.5 s and the hands vanish after 1.0 s; a
// second use at 0.8 s is therefore hidden 0.2 s later by the first pulse.
Engine::Routine AnimatorHands::Idle() {
    co_await Engine::WaitSeconds{idleDelay};
    SetState(0);
    co_await Engine::WaitSeconds{deactivationDelay};
    // Hiding stops this object's routines, so a step placed after it could not count on running.
    Owner()->SetActive(false);
}

void AnimatorHands::OnStarted() { Owner()->SetActive(false); }

void AnimatorHands::OnMessageFromAnimation() { Owner()->SetActive(false); }

bool AnimatorHands::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName != "OnMessageFromAnimation") return false;
    OnMessageFromAnimation();
    return true;
}

} // namespace Qorv::ANIMATOR
