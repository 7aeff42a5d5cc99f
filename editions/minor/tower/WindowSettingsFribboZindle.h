#pragma once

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

