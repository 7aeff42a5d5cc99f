#pragma once

#include "engine/Fields.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::UI {

/// The pause menu of the battle, drawn above its siblings (moved last when created and on every
/// show). Its buttons' messages come back from the router: Message::BattleMenuToExit asks the
/// router to confirm leaving the game (ApplyExitWindow ["iExitCaption" translated, Page::None]),
/// Message::BattleMenuToBase to confirm leaving the battle for the base (ApplyExitWindow
/// ["iToBaseCaption" translated, true, Page::Base]); Message::ExitMenuReturn and Message::EndPause
/// lock the cursor again (LockCursor [true]). Each hides the menu.
///
/// Designer fields after the window's: "isToBase" (kept with the data, not read).
class WindowBattleMenu : public Window {
public:
    bool isToBase = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, isToBase);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void Show(bool show, const MessageParameters& parameters) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Logs the command line, tells the router and hides the menu.
    void Command(const char* what, Qorv::Message message, const MessageParameters& parameters);
};

} // namespace Qorv::UI
