/*
 * Waits for a weapon message and writes the weapon class into the animator found below its object.
 * Reaction filters the message and starts a routine, which does the write once the animator is
 * usable. The routine handle ties successive messages together: each accepted one cancels the wait
 * of the one before.
 */
#include "action/units/animator/AnimatorSwitcher.h"

#include "core/text/ColoredDebug.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv {

std::string AnimatorSwitcher::Description() const {
    return "[AnimatorSwitcher] " + (Owner() ? Owner()->Name() : std::string());
}

void AnimatorSwitcher::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AnimatorSwitcher::Init(Qorv::Message value, const std::string& parameter) {
    message = value;
    weaponParameter = parameter;
    FindAnimator();
}

void AnimatorSwitcher::FindAnimator() {
    if (Owner()) animator.Reset(Owner()->GetComponentInChildren<Engine::Animator>(true));
}

void AnimatorSwitcher::OnCreated() { FindAnimator(); }

void AnimatorSwitcher::OnEnabled() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Entities, this); }

void AnimatorSwitcher::OnDisabled() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Entities, this); }

void AnimatorSwitcher::Reaction(Qorv::Message received, const MessageParameters& parameters) {
    // None is the default message, so a component that was never configured ignores even a
    // received None.
    if (received != message || message == Qorv::Message::None) return;
    const WeaponClass weaponClass = ExtensionMethods::Get<WeaponClass>(parameters, 0);
    if (weaponClass == WeaponClass::None) return;
    if (Owner()) Owner()->SetActive(true);
    StopRoutine(animatorRoutine);
    animatorRoutine = StartRoutine(SetWhenReady(weaponClass));
}

Engine::Routine AnimatorSwitcher::SetWhenReady(WeaponClass weaponClass) {
    // The reference is read on each check, so with no animator the wait goes on.
    auto ready = [this] { return animator.Get() && animator.Get()->IsInitialized(); };
    co_await Engine::WaitUntil{ready};
    co_await Engine::NextFrame{};
    // Looked up again because the animator may have gone during the extra frame.
    auto* a = animator.Get();
    if (!a) co_return;
    const auto* parent = Owner()->Parent();
    ColoredDebug::Log((parent ? parent->Name() : std::string()) + " set WeaponClass: " + ToString(weaponClass), Owner(),
                      RichColor::Lightblue);
    a->SetInteger(weaponParameter, static_cast<int32_t>(weaponClass));
}

} // namespace Qorv
