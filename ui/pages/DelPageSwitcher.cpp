/*
 * Replaces the page-list test of Window::Reaction with fixed answers to a few navigation messages,
 * and hands Show empty parameters.
 */
#include "ui/pages/DelPageSwitcher.h"

#include "core/registry/ExtensionsBase.h"

namespace Qorv::UI {

void DelPageSwitcher::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::SignIn:
    case Qorv::Message::SetPage:
        if (ExtensionMethods::Get<Page>(parameters, 0) == Page::Base) Show(true, MessageParameters());
        break;
    case Qorv::Message::ToBattle:
    case Qorv::Message::ToGameMode:
        Show(false, MessageParameters());
        break;
    default:
        break;
    }
}

void DelPageSwitcher::OnStarted() {
    // The window's start has added the UI service to the own subscribers already.
    Window::OnStarted();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void DelPageSwitcher::OnDestroyed() {
    Window::OnDestroyed();
    // Window::OnDestroyed leaves just the services listed in senders, so this call is what ends
    // the UI subscription when that list does not name UI.
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

} // namespace Qorv::UI
