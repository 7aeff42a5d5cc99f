/*
 * Connects a button to the UI service in both directions: incoming messages show or hide its
 * object through Reaction, and a finished click sends messageOnClick out. The subscription runs
 * from OnStarted to OnDestroyed, so hiding the button doesn't end it.
 */
#include "ui/controls/UIButton.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv::UI {

namespace {

bool Holds(const std::vector<Qorv::Message>& list, Qorv::Message message) {
    return std::find(list.begin(), list.end(), message) != list.end();
}

} // namespace

std::string UIButton::Description() const { return "[ButtonToBattle] " + Name(); }

void UIButton::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void UIButton::Event(Qorv::Message message, const MessageParameters& parameters) {
    Engine::Log::Debug(Name() + " Event: " + ToString(message), this);
    SubscriberSender::Event(message, parameters);
}

void UIButton::Reaction(Qorv::Message message, const MessageParameters&) {
    if (Holds(messagesToShow, message)) Owner()->SetActive(true);
    if (Holds(messagesToHide, message)) Owner()->SetActive(false);
}

void UIButton::OnStarted() {
    // Joined before hiding, since a button hidden at start relies on a message to show it again.
    JoinUI(this);
    if (hideOnStart) Owner()->SetActive(false);
}

void UIButton::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void UIButton::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    // Hidden before the message goes out, so a reaction to that message can still show the button.
    // It hides even when there is no message to send.
    if (hideOnClick) Owner()->SetActive(false);
    if (messageOnClick == Qorv::Message::None) return;
    Engine::Log::Debug("[UIButton] Click event to button " + Name(), this);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, messageOnClick, MessageParameters());
}

} // namespace Qorv::UI
