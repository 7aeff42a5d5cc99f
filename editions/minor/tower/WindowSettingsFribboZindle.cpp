/*
 * Turns presses of three buttons into parameterless requests to the window's subscribers and, at a
 * show, takes over the page to return to if one is given.
 */
#include "editions/minor/tower/WindowSettingsFribboZindle.h"

#include "core/program/Application.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::ZINDLE {

void WindowSettingsFribboZindle::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowSettingsFribboZindle> self(this);
    // Builds one handler per message. The inner lambda copies message, since the parameter of ask
    // is gone when a press comes, and its Ref makes a late press harmless once the window is
    // destroyed.
    const auto ask = [self](Qorv::Message message) {
        return [self, message] {
            if (WindowSettingsFribboZindle* window = self.Get()) window->Event(message, {});
        };
    };
    FlowWindows::OnPressed(signInButton.Get(), ask(Qorv::Message::RequestLogin));
    FlowWindows::OnPressed(leaderBoardButton.Get(), ask(Qorv::Message::RequestLeaderboard));
    FlowWindows::OnPressed(achievmentButton.Get(), ask(Qorv::Message::RequestAchievment));
}

void WindowSettingsFribboZindle::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (const Page back = ExtensionMethods::Get<Page>(parameters, 1); back != Page::None) pageOnClose = back;
}

} // namespace Qorv::ZINDLE

