#pragma once

// The settings window of the tower-building edition (the game services platform's sign-in,
// leaderboards and achievements) and its exit confirmation.

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::ZINDLE {

/// Sign-in, leaderboard and achievements buttons, each asking the game services platform
/// (RequestLogin, RequestLeaderboard, RequestAchievment through the window's subscribers).
/// Designer fields after Window's: "signInButton", "leaderBoardButton", "achievmentButton".
class WindowSettingsFribboZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> signInButton;
    Engine::Ref<Engine::UI::Button> leaderBoardButton;
    Engine::Ref<Engine::UI::Button> achievmentButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, signInButton);
        QORV_FIELD(v, leaderBoardButton);
        QORV_FIELD(v, achievmentButton);
    }

    std::string Description() const override { return "[WindowSettingsFribboZindle] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;

protected:
    void OnCreated() override;
};

} // namespace Qorv::ZINDLE

namespace Qorv::MABBEX {

/// The exit confirmation: one press of the apply button quits the application (saving first);
/// the cancel button's action is bound in the designer.
/// Designer fields after Window's: "applyExit", "cancelButton".
class WindowExitFribboZindle : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> applyExit;
    Engine::Ref<Engine::UI::Button> cancelButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, applyExit);
        QORV_FIELD(v, cancelButton);
    }

    std::string Description() const override { return "[WindowExitFribboZindle] " + Name(); }

protected:
    void OnCreated() override;
};

} // namespace Qorv::MABBEX
