/*
 * Swaps two groups of objects between a playing and a finished look, either at once, through a
 * pulse, or after a delay. A victory message on the UI bus leads to On, which sends the blinking
 * case to BlinkAndDisable. There the count in blinking tracks the objects still to go, and the
 * finished look waits for it to run out.
 */
#include "editions/kids/levels/ItemsSwitcher.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::UI {

namespace {

// The blink's pulse: to 1.2 and back, 0.2 s each way.
constexpr float BlinkScale = 1.2f;

constexpr float BlinkTime = 0.2f;

} // namespace

std::string ItemsSwitcher::Description() const { return "[ItemsSwitcher] " + (Owner() ? Owner()->Name() : std::string()); }

void ItemsSwitcher::OnStarted() {
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
    subscribed = true;
}

// An object that never started has not subscribed, hence the flag.
void ItemsSwitcher::OnDestroyed() {
    if (subscribed) ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    subscribed = false;
}

void ItemsSwitcher::Reaction(Message message, const MessageParameters&) {
    if (message == Message::Victory) On(true);
}

// Blinking applies only on the way to the finished look; going back is immediate.
void ItemsSwitcher::On(bool direction) {
    if (direction && blink) {
        BlinkAndDisable();
        return;
    }
    for (const auto& object : forDisable)
        if (Engine::SceneObject* o = object.Get()) o->SetActive(!direction);
    for (const auto& object : forEnable)
        if (Engine::SceneObject* o = object.Get()) o->SetActive(direction);
}

void ItemsSwitcher::BlinkAndDisable() {
    // The full count is set before the loop, so missing objects cannot end it early. With three
    // entries and the first missing, it drops to 2 at once and the last pulse brings it to 0.
    blinking = static_cast<int>(forDisable.size());
    // The tween callbacks may run after this switcher is destroyed, so they hold a Ref and test
    // it.
    Engine::Ref<ItemsSwitcher> self(this);
    auto oneGone = [self] {
        ItemsSwitcher* me = self.Get();
        if (!me || --me->blinking > 0) return;
        for (const auto& object : me->forEnable)
            if (Engine::SceneObject* o = object.Get()) o->SetActive(true);
    };
    for (const auto& object : forDisable) {
        Engine::SceneObject* o = object.Get();
        if (!o) {
            // A missing object has nothing to pulse; it still counts as gone.
            oneGone();
            continue;
        }
        Engine::Ref<Engine::SceneObject> target(o);
        TweenExtensions::TweenScale(o, [target, oneGone] {
            if (Engine::SceneObject* t = target.Get())
                TweenExtensions::TweenScale(t, [target, oneGone] {
                    if (Engine::SceneObject* gone = target.Get()) gone->SetActive(false);
                    oneGone();
                }, 1.0f, BlinkTime, TweenMode::OneWay, 1);
        }, BlinkScale, BlinkTime, TweenMode::OneWay, 1);
    }
    // With no object there is no callback to finish the blink, so it is finished here.
    if (forDisable.empty()) {
        blinking = 1;
        oneGone();
    }
}

void ItemsSwitcher::SwitchRoutine(bool direction) { StartRoutine(Delayed(Engine::Ref<ItemsSwitcher>(this), direction)); }

Engine::Routine ItemsSwitcher::Delayed(Engine::Ref<ItemsSwitcher> self, bool direction) {
    if (!self) co_return;
    // The switcher may be destroyed during the wait, so the Ref is tested again afterwards.
    co_await Engine::WaitSeconds{self->delay};
    if (ItemsSwitcher* me = self.Get()) me->On(direction);
}

} // namespace Qorv::UI
