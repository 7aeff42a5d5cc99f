/*
 * Turns pointer events into Button events on the input service. Init ties the trigger to OnDown
 * and OnUp, which keep the pressed flag; OnFrame and OnDisabled act on that flag alone, so they do
 * nothing for a button that is not held.
 */
#include "ui/controls/UIButtonInput.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/ButtonMessage.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void UIButtonInput::Init() {
    UIButtonBase::Init();
    if (!trigger) trigger.Reset(Owner()->GetComponent<PointerTrigger>());
    // Reached with an empty trigger only when the field is unset and the object has no
    // PointerTrigger; a trigger set by the designer is kept.
    if (!trigger) trigger.Reset(Owner()->AddComponent<PointerTrigger>());
    // Init may run again: the new connections replace those of an earlier run.
    PointerTrigger* target = trigger.Get();
    if (!target) return;
    // The handler looks its Ref up on each call, so an event arriving after the button is gone
    // does nothing.
    downConnection = target->OnPointerDownEvent().Connect([self = Engine::Ref<UIButtonInput>(this)] {
        if (UIButtonInput* live = self.Get()) live->OnDown();
    });
    upConnection = target->OnPointerUpEvent().Connect([self = Engine::Ref<UIButtonInput>(this)] {
        if (UIButtonInput* live = self.Get()) live->OnUp();
    });
}

void UIButtonInput::OnDown() {
    pressed = true;
    Send(Qorv::ButtonMode::Down);
}

void UIButtonInput::OnUp() {
    pressed = false;
    Send(Qorv::ButtonMode::Up);
}

void UIButtonInput::OnFrame() {
    if (pressed) Send(Qorv::ButtonMode::Press);
}

void UIButtonInput::OnDisabled() {
    // OnUp also clears the flag, so OnFrame sends no Press if the button is enabled again.
    if (pressed) OnUp();
}

void UIButtonInput::Send(Qorv::ButtonMode mode) {
    ExtensionsBase::Event(Qorv::StaticType::Input, Qorv::Message::Button,
                          ButtonMessage{buttonKey, mode}.Parameters());
}

} // namespace Qorv::UI
