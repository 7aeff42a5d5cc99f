/*
 * Answers ToMatchMaker by locking the start button and requesting the battle page through the UI
 * service.
 */
#include "editions/shooter/lobby/WindowGlobalMap.h"

#include "core/registry/ExtensionsBase.h"

namespace Qorv::UI {

void WindowGlobalMap::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::ToMatchMaker) return;
    // Locked first, so handlers of the page request already find it disabled.
    if (Engine::UI::Button* button = startBattleButton.Get()) button->SetInteractable(false);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::Battle));
}

} // namespace Qorv::UI
