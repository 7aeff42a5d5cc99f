/*
 * Turns MainMenuToExit into an exit question for the window's subscribers. OnStarted links the
 * window and the UI service in both directions, so that the window hears the menu message and the
 * service hears the question.
 */
#include "ui/dialogs/WindowMainMenu.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"

namespace Qorv::UI {

std::string WindowMainMenu::Description() const { return "[WindowMainMenu] " + Name(); }

void WindowMainMenu::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::MainMenuToExit)
        Event(Qorv::Message::ApplyExitWindow, {ExtensionMethods::Translate("iExitCaption"), Page::None});
}

void WindowMainMenu::OnStarted() {
    Window::OnStarted();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // This is the sending direction: the service becomes a subscriber of the window, so what Event
    // sends reaches it. Exists keeps Instance from being asked for a service that is not
    // registered.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
}

void WindowMainMenu::OnDestroyed() {
    Window::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

} // namespace Qorv::UI
