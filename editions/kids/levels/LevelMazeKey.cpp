/*
 * Takes the maze's key from hidden to shown, tapped and opened, and then wins the bonus panel.
 * Activate shows it, Tap starts the opening, and AnimationOpenComlpeted opens the chest and starts
 * the delayed win. With an animator controller the steps in between wait for animation events;
 * without one, Activate and Tap call the same end handlers directly.
 */
#include "editions/kids/levels/LevelMazeKey.h"

#include "editions/kids/levels/ItemLevelBonus.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv::ZIVIDA {

namespace {

// Seconds between the opened chest and the bonus's victory.
constexpr float WinDelay = 1.0f;

} // namespace

void LevelMazeKey::OnCreated() {
    Behaviour::OnCreated();
    if (Owner()) animator.Reset(Owner()->GetComponent<Engine::Animator>());
    StartRoutine(HideAtEndOfFrame(Engine::Ref<LevelMazeKey>(this)));
}

Engine::Routine LevelMazeKey::HideAtEndOfFrame(Engine::Ref<LevelMazeKey> self) {
    co_await Engine::EndOfFrame{};
    if (LevelMazeKey* me = self.Get(); me && me->Owner()) me->Owner()->SetActive(false);
}

// An animator without a controller counts as none: waiting for its events would leave the key
// stuck.
bool LevelMazeKey::Animated() const {
    Engine::Animator* own = animator.Get();
    return own && own->Controller() != nullptr;
}

void LevelMazeKey::Activate() {
    if (!Owner()) return;
    Owner()->SetActive(true);
    if (!Animated()) AnimationAppearComlpeted();
}

void LevelMazeKey::Tap() {
    if (!animationAppearComlpeted) return;
    if (Animated()) {
        animator->SetTrigger("tap_t");
        return;
    }
    AnimationOpenComlpeted();
}

void LevelMazeKey::AnimationOpenComlpeted() {
    // A repeated tap or event stops here, so the chest is triggered and the win scheduled only
    // once.
    if (animationOpenComlpeted) return;
    animationOpenComlpeted = true;
    if (Engine::Animator* chest = chestAnimator.Get()) chest->SetTrigger("open_t");
    if (Engine::SceneObject* shown = smile.Get()) shown->SetActive(true);
    StartRoutine(WinAfter(Engine::Ref<LevelMazeKey>(this)));
}

Engine::Routine LevelMazeKey::WinAfter(Engine::Ref<LevelMazeKey> self) {
    co_await Engine::WaitSeconds{WinDelay};
    LevelMazeKey* me = self.Get();
    if (!me || !me->Owner()) co_return;
    // Looked up after the wait, through the key's parents as they are by then.
    auto* panel = me->Owner()->GetComponentInParent<ItemLevelBonus>();
    if (!panel) {
        Engine::Log::Error("[LevelMazeKey] " + me->Owner()->Name() + ": no bonus panel above the key; the maze cannot be won", me);
        co_return;
    }
    panel->Victory();
}

// These strings must match the function names in the animations letter for letter, unusual
// spelling included; any other event is reported as not handled.
bool LevelMazeKey::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "AnimationAppearComlpeted") {
        AnimationAppearComlpeted();
        return true;
    }
    if (animationEvent.functionName == "AnimationOpenComlpeted") {
        AnimationOpenComlpeted();
        return true;
    }
    return false;
}

} // namespace Qorv::ZIVIDA

