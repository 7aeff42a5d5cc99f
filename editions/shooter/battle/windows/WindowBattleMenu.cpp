/*
 * Turns each of the four button messages into one event for the router and then hides the menu,
 * all through Command. The base window reacts first, and other messages go no further than that.
 * The two leaving commands only ask for a confirmation window; nothing here leaves the battle
 * itself.
 */
#include "editions/shooter/battle/windows/WindowBattleMenu.h"

#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowBattleMenu::Description() const { return "[WindowBattleMenu] " + Owner()->Name(); }

void WindowBattleMenu::OnCreated() {
    Window::OnCreated();
    Owner()->SetAsLastSibling();
}

void WindowBattleMenu::OnDestroyed() {
    Engine::Log::Info(Owner()->Name() + " OnDestroy", this);
    Window::OnDestroyed();
}

void WindowBattleMenu::Show(bool show, const MessageParameters& parameters) {
    // Done on every show, since siblings added or moved after creation would otherwise be drawn
    // above the menu.
    if (show) Owner()->SetAsLastSibling();
    Window::Show(show, parameters);
}

void WindowBattleMenu::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::BattleMenuToExit:
        Command("To Exit", Qorv::Message::ApplyExitWindow, {ExtensionMethods::Translate("iExitCaption"), Page::None});
        break;
    case Qorv::Message::ExitMenuReturn: Command("Exit Menu Return", Qorv::Message::LockCursor, {true}); break;
    case Qorv::Message::BattleMenuToBase:
        Command("To Base", Qorv::Message::ApplyExitWindow,
                {ExtensionMethods::Translate("iToBaseCaption"), true, Page::Base});
        break;
    case Qorv::Message::EndPause: Command("EndPause", Qorv::Message::LockCursor, {true}); break;
    default: break;
    }
}

void WindowBattleMenu::Command(const char* what, Qorv::Message message, const MessageParameters& parameters) {
    Engine::Log::Info(std::string("[WindowBattleMenu] ") + what + " command!", this);
    Event(message, parameters);
    // A hide skips the reordering in Show, so the menu keeps its place among its siblings until it
    // is shown again.
    Show(false, {});
}

} // namespace Qorv::UI
