/*
 * Confirms leaving and turns the two buttons into either a quit, a way out of the round or a step
 * back. Because Reaction drops messages while the window shows, Exit to a page and Cancel must
 * hide it themselves before they send anything.
 */
#include "editions/followers/windows/WindowExit.h"

#include "action/match/contracts/GamePhase.h"
#include "core/program/Application.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowExit::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowExit> self(this);
    FlowWindows::OnPressed(exitButton.Get(), [self] {
        if (WindowExit* window = self.Get()) window->Exit();
    });
    FlowWindows::OnPressed(cancelButton.Get(), [self] {
        if (WindowExit* window = self.Get()) window->Cancel();
    });
}

void WindowExit::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Even the base reaction is skipped, so a page change from elsewhere cannot hide the window.
    if (OnScreen()) return;
    Window::Reaction(message, parameters);
}

void WindowExit::Exit() {
    if (goToPage == Page::None) {
        Application::Quit();
        return;
    }
    // The window hears nothing while it shows: the page it asks for would not hide it.
    Show(false, {});
    // The round is left first and the result phase set next, so the page is requested last.
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::ToHangar, {});
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::GamePhase, MessageParameters(GamePhase::Result));
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::RequestPage, MessageParameters(goToPage));
}

void WindowExit::Cancel() {
    // Hidden directly, since Reaction would ignore the window's own SetPage.
    Show(false, {});
    Event(Qorv::Message::SetPage, MessageParameters(cancelPage));
}

} // namespace Qorv::MABBEX
