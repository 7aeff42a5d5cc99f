#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {

class DataString;

/// Edits the user name (page EditUserName). The page's payload may name the page to return to
/// (its second Page). A name is kept without blanks at its ends and at most maxLength characters
/// long; an empty or unchanged name cannot be confirmed.
///
/// Continue stores the name and asks for the forced return page, else returnToPage, else Career;
/// Exit stores nothing and asks for the forced return page, else returnToPage, else Main (never
/// page None, which would leave an empty screen).
///
/// Designer fields after Window's: "inputField", "exitButton", "continueButton",
/// "dataStringLoginId" ("strings.login"), "returnToPage" (None), "maxLength" (20).
class WindowEditUsernameTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Button> exitButton;
    Engine::Ref<Engine::UI::Button> continueButton;
    std::string dataStringLoginId = "strings.login";
    Page returnToPage = Page::None;
    int maxLength = 20;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, inputField);
        QORV_FIELD(v, exitButton);
        QORV_FIELD(v, continueButton);
        QORV_FIELD(v, dataStringLoginId);
        QORV_FIELD(v, returnToPage);
        QORV_FIELD(v, maxLength);
    }

    /// "[WindowEditUsernameTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; the forced return page of the payload; the input shows the stored name.
    void AfterShow(const MessageParameters& parameters) override;

    /// The continue button is interactable exactly when the cleaned text is not empty and differs
    /// from the stored name.
    void OnTextChanged(std::string text);
    /// Removes the spaces at both ends of the input.
    void ClearSpaces();
    /// While shown: stores the cleaned name and leaves (see the class); nothing for a name that
    /// cannot be confirmed.
    void OnContinue();
    /// While shown: leaves without storing.
    void OnExit();

    /// The page the window was asked to return to, or None.
    Page ForcedReturnPage() const { return forcedReturnPage; }

protected:
    void OnCreated() override;

private:
    DataString* Login();
    std::string Cleaned(const std::string& text) const;
    void Leave(Page fallback);

    Engine::Ref<DataString> login;
    Page forcedReturnPage = Page::None;
};

} // namespace Qorv
