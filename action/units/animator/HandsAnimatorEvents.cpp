/*
 * Matches the function name of an animation event against a fixed list and calls the method of
 * that name, which hands the step to the hands animator if one is set. StartReload is the
 * exception: it ends here with a log line. The other methods look the reference up on each call,
 * so the hands may be assigned or go away between two events.
 */
#include "action/units/animator/HandsAnimatorEvents.h"

#include "action/units/animator/HandsAnimator.h"
#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationEvent.h"

namespace Qorv {

using ExtensionMethods::Format;

std::string HandsAnimatorEvents::Name() const { return Owner() ? Owner()->Name() : std::string(); }

void HandsAnimatorEvents::GetCage() {
    if (auto* hands = handsAnimator.Get()) hands->GetCage();
}

void HandsAnimatorEvents::SetCage() {
    if (auto* hands = handsAnimator.Get()) hands->SetCage();
}

void HandsAnimatorEvents::DropCage() {
    if (auto* hands = handsAnimator.Get()) hands->DropCage();
}

void HandsAnimatorEvents::GetBolt() {
    // Logged before the reference is checked, so the line shows that the event arrived even when
    // there are no hands to act on it.
    Engine::Log::Info(Format("Get Bolt: {0}", Name()), Owner());
    if (auto* hands = handsAnimator.Get()) hands->GetBolt();
}

void HandsAnimatorEvents::SetBolt() {
    Engine::Log::Info(Format("Set Bolt: {0}", Name()), Owner());
    if (auto* hands = handsAnimator.Get()) hands->SetBolt();
}

void HandsAnimatorEvents::ToLeftHand() {
    Engine::Log::Info(Format("To Left Hand: {0}", Name()), Owner());
    if (auto* hands = handsAnimator.Get()) hands->ToLeftHand();
}

void HandsAnimatorEvents::PlayWeaponAnimation(const std::string& triggerName) {
    Engine::Log::Info(Format("PlayWeaponAnimation: {0}", triggerName), Owner());
    if (auto* hands = handsAnimator.Get()) hands->PlayWeaponAnimation(triggerName);
}

void HandsAnimatorEvents::StartReload() { Engine::Log::Info(Format("Start reload: {0}", Name()), Owner()); }

void HandsAnimatorEvents::EndReload() {
    Engine::Log::Info(Format("End reload: {0}", Name()), Owner());
    if (auto* hands = handsAnimator.Get()) hands->EndReload();
}

bool HandsAnimatorEvents::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    const std::string& f = animationEvent.functionName;
    // The comparison is exact and case-sensitive: "GetCage" runs the step, "getCage" falls through
    // to false.
    if (f == "GetCage") GetCage();
    else if (f == "SetCage") SetCage();
    else if (f == "DropCage") DropCage();
    else if (f == "GetBolt") GetBolt();
    else if (f == "SetBolt") SetBolt();
    else if (f == "ToLeftHand") ToLeftHand();
    else if (f == "PlayWeaponAnimation") PlayWeaponAnimation(animationEvent.stringParameter);
    else if (f == "StartReload") StartReload();
    else if (f == "EndReload") EndReload();
    else return false;
    // True means that the name was recognised, not that the step had an effect; a missing hands
    // animator still gives true.
    return true;
}

} // namespace Qorv
