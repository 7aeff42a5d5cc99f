/*
 * Carries the sign-in prompt from the loaded player data to the base page. ProfileLoaded asks for
 * the login page; showing it fills the fields and may start a routine that signs in on the next
 * frame. Both setters end in RefreshButton, which reads the name back through the record, so the
 * button reflects the stored name, not the typed one. SignIn checks no lengths itself, so the
 * automatic sign-in needs no password.
 */
#include "editions/shooter/login/WindowLogin.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataString.h"
#include "data/profile/SaveKey.h"
#include "data/profile/Saves.h"
#include "engine/Log.h"

namespace Qorv::UI {

std::string WindowLogin::Description() const { return "[WindowLogin] " + Owner()->Name(); }

DataString* WindowLogin::LoginRecord() {
    // A failed lookup leaves the reference empty, so the next call tries again; once found, the
    // record is reused.
    if (!dataString.Get()) dataString.Reset(ExtensionsBase::GetData<DataString>(ReferenceType::Strings, dataLoginId));
    return dataString.Get();
}

std::string WindowLogin::Login() {
    DataString* record = LoginRecord();
    return record ? record->Value() : std::string();
}

void WindowLogin::SetLogin(std::string value) {
    if (DataString* record = LoginRecord()) {
        // An unchanged name is not written again, so AfterShow can pass the stored one back just
        // to refresh the button.
        if (record->Value() != value) record->Set(std::move(value));
    } else {
        Engine::Log::Warning(Description() + ": no login record '" + dataLoginId + "', the name is not kept", this);
    }
    RefreshButton();
}

void WindowLogin::SetPassword(std::string value) {
    password = std::move(value);
    RefreshButton();
}

void WindowLogin::SetRemember() {
    if (Engine::UI::Toggle* toggle = rememberPassword.Get())
        Saves::Set(SaveKey::RememberPassword, toggle->IsOn() ? 1 : 0);
}

void WindowLogin::SignIn() {
    // The services that start a session with the sign-in hear it (the profile takes its unit, the
    // entity database hands the offered entities to the shop); passed on by the router, not
    // routed, so that only the request below opens the base page.
    ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::SignIn, MessageParameters(Page::Base));
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::Base));
}

void WindowLogin::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::ProfileLoaded) return;
    IUI* ui = UI();
    if (ui && ui->CurrentPage() == Page::None)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::Login));
}

void WindowLogin::RefreshButton() {
    // Sizes count bytes and the comparison is strict: with the limit of 2, "ab" keeps the button
    // off and "abc" passes.
    if (Engine::UI::Button* button = toBattleButton.Get())
        button->SetInteractable(Login().size() > MinimumLength && password.size() > MinimumLength);
}

void WindowLogin::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    const std::string login = Login();
    SetLogin(login);
    // With nothing saved yet, the toggle counts as on.
    const bool remember = Saves::Get(SaveKey::RememberPassword, 1) != 0;
    if (Engine::UI::Toggle* toggle = rememberPassword.Get()) toggle->SetIsOnWithoutNotify(remember);
    if (Engine::UI::InputField* field = loginInputField.Get()) field->SetTextWithoutNotify(login);
    if (remember)
        if (Engine::UI::InputField* field = passwordInputField.Get()) field->SetTextWithoutNotify(password);
    DataString* record = LoginRecord();
    const ReferenceString* reference = record ? record->Reference() : nullptr;
    const std::string defaultLogin = reference ? reference->DefaultValue() : std::string();
    if (record && login != defaultLogin) {
        // Showing the window again before the frame ends must leave one pending sign-in, not two.
        signInRoutine.Stop();
        signInRoutine = StartRoutine(SignInNextFrame(Engine::Ref<WindowLogin>(this)));
    }
}

// Static with a Ref: a window destroyed during the wait reads as null and nothing is signed in.
Engine::Routine WindowLogin::SignInNextFrame(Engine::Ref<WindowLogin> self) {
    co_await Engine::NextFrame{};
    if (WindowLogin* window = self.Get()) window->SignIn();
}

} // namespace Qorv::UI
