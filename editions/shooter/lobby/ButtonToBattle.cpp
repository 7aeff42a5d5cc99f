/*
 * Turns a press of the lobby button into a ToBattle event and keeps the button locked until the
 * base page comes back. A press goes out through ToBattle or ToBattlePlayers; the way back is
 * Reaction, which shows and unlocks the button.
 */
#include "editions/shooter/lobby/ButtonToBattle.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string ButtonToBattle::Description() const { return "[ButtonToBattle] " + Owner()->Name(); }

void ButtonToBattle::OnStarted() {
    if (hideOnStart) Owner()->SetActive(false);
    JoinUI(this);
}

void ButtonToBattle::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void ButtonToBattle::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage && message != Qorv::Message::SignIn) return;
    // Other pages leave the button as it is, neither hidden nor unlocked.
    if (ExtensionMethods::Get<Page>(parameters, 0) != Page::Base) return;
    Owner()->SetActive(true);
    if (Engine::UI::Button* pressed = button.Get()) pressed->SetInteractable(true);
}

void ButtonToBattle::ToBattle() {
    // Locked before the event is sent, so a handler that returns to the base page at once has the
    // last word and leaves the button enabled.
    if (Engine::UI::Button* pressed = button.Get()) pressed->SetInteractable(false);
    Event(Qorv::Message::ToBattle, MessageParameters(gameMode, true));
}

void ButtonToBattle::ToBattlePlayers(int players) {
    if (Engine::UI::Button* pressed = button.Get()) pressed->SetInteractable(false);
    Event(Qorv::Message::ToBattle, MessageParameters(players, gameMode, true));
}

} // namespace Qorv::UI
