#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataString;
}

namespace Qorv::UI {

/// The shooter's first screen: a name prompt. The login name lives in the player's text record
/// dataLoginId (ReferenceType::Strings, saved with the player data); the password is held in this
/// window's memory only, never stored, logged or written anywhere: it only has to be long enough
/// to enable the sign-in button. There is no account server, so this is no access control:
/// signing in tells the router's subscribers (Message::SignIn) and asks the router for Page::Base. The "remember password" toggle stores only its own
/// state (SaveKey::RememberPassword, 1 on, 0 off).
///
/// Each time it is shown the window puts the stored login into the login field and, when the
/// toggle is on, the password of this run into the password field; a login other than the
/// record's designer default signs in by itself one frame later.
///
/// Designer fields after Window's: "loginInputField", "passwordInputField", "rememberPassword",
/// "toBattleButton", "dataLoginId" ("strings.login").
class WindowLogin : public Window {
public:
    /// Both texts must be longer than this for the sign-in button.
    static constexpr size_t MinimumLength = 2;

    Engine::Ref<Engine::UI::InputField> loginInputField;
    Engine::Ref<Engine::UI::InputField> passwordInputField;
    Engine::Ref<Engine::UI::Toggle> rememberPassword;
    Engine::Ref<Engine::UI::Button> toBattleButton;
    std::string dataLoginId = "strings.login";

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, loginInputField);
        QORV_FIELD(v, passwordInputField);
        QORV_FIELD(v, rememberPassword);
        QORV_FIELD(v, toBattleButton);
        QORV_FIELD(v, dataLoginId);
    }

    std::string Description() const override;

    /// The login record's value (empty without the record). The record is looked up at the first
    /// use after the player data has loaded.
    std::string Login();
    /// Stores the name in the login record, then refreshes the button.
    void SetLogin(std::string value);
    /// The password typed in this run.
    const std::string& Password() const { return password; }
    /// Keeps the password in memory only, then refreshes the button.
    void SetPassword(std::string value);
    /// Stores the toggle's state under SaveKey::RememberPassword.
    void SetRemember();
    /// SignIn [Page::Base] to every subscriber of the router, then RequestPage [Page::Base] to it.
    void SignIn();

    void AfterShow(const MessageParameters& parameters) override;
    /// As the first screen: once the player data has loaded (ProfileLoaded) while no page is on
    /// screen yet, asks the router for Page::Login.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

private:
    DataString* LoginRecord();
    void RefreshButton();
    static Engine::Routine SignInNextFrame(Engine::Ref<WindowLogin> self);

    std::string password;
    Engine::Ref<DataString> dataString;
    Engine::RoutineHandle signInRoutine;
};

} // namespace Qorv::UI
