/*
 * Lets the player replace the user name held in a string record. AfterShow fills the input from
 * that record and sets the continue button; OnTextChanged judges the button for each text it is
 * given, and OnContinue repeats the same test before it stores. All three go through Login and
 * Cleaned, so the button and the store agree on what counts as a new name. Both ways out end in
 * Leave, which posts the page change.
 */
#include "editions/idle_merge/career/WindowEditUsernameTessark.h"

#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataString.h"
#include "editions/idle_merge/career/PlayerText.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

std::string WindowEditUsernameTessark::Description() const { return "[WindowEditUsernameTessark] " + Name(); }

void WindowEditUsernameTessark::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowEditUsernameTessark> self(this);
    Popups::OnPressed(continueButton.Get(), [self] {
        if (WindowEditUsernameTessark* window = self.Get()) window->OnContinue();
    });
    Popups::OnPressed(exitButton.Get(), [self] {
        if (WindowEditUsernameTessark* window = self.Get()) window->OnExit();
    });
    // With maxLength at 0 or below the input keeps its own limit, while Cleaned still cuts with a
    // limit of 1.
    if (Engine::UI::InputField* input = inputField.Get(); input && maxLength > 0) input->SetCharacterLimit(maxLength);
}

DataString* WindowEditUsernameTessark::Login() {
    // Only a record that was found is reused; after a miss the next call looks it up again.
    if (DataString* record = login.Get()) return record;
    DataString* found = GetData<DataString>(ReferenceType::Strings, dataStringLoginId);
    login.Reset(found);
    return found;
}

std::string WindowEditUsernameTessark::Cleaned(const std::string& text) const {
    // The lower bound is applied before the cast, because a negative maxLength such as -5 would
    // turn into a huge size_t and lift the limit.
    return PlayerText::CleanUserName(text, static_cast<size_t>(std::max(maxLength, 1)));
}

void WindowEditUsernameTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // Assigned on every show, so a payload without a second Page clears the one left from an
    // earlier show.
    forcedReturnPage = Popups::Has<Page>(parameters, 1) ? ExtensionMethods::Get<Page>(parameters, 1) : Page::None;
    DataString* record = Login();
    if (!record) Engine::Log::Warning(Description() + ": there is no user name '" + dataStringLoginId + "'", this);
    const std::string stored = record ? record->Value() : std::string();
    // The input is filled silently, so OnTextChanged is called by hand below to set the button.
    if (Engine::UI::InputField* input = inputField.Get()) input->SetTextWithoutNotify(stored);
    OnTextChanged(stored);
}

void WindowEditUsernameTessark::OnTextChanged(std::string text) {
    Engine::UI::Button* button = continueButton.Get();
    if (!button) return;
    const std::string name = Cleaned(text);
    const DataString* record = Login();
    button->SetInteractable(record && !name.empty() && name != record->Value());
}

void WindowEditUsernameTessark::ClearSpaces() {
    Engine::UI::InputField* input = inputField.Get();
    if (!input) return;
    const std::string& text = input->GetText();
    const size_t first = text.find_first_not_of(' ');
    // For "  Al " first is 2 and the last non-space is 3, so 2 characters are kept. A text of
    // spaces alone gives npos and becomes empty.
    const std::string trimmed = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (trimmed != text) input->SetText(trimmed);
}

void WindowEditUsernameTessark::OnContinue() {
    if (!OnScreen()) return;
    DataString* record = Login();
    Engine::UI::InputField* input = inputField.Get();
    if (!record || !input) return;
    const std::string name = Cleaned(input->GetText());
    if (name.empty() || name == record->Value()) return;
    Engine::Log::Info("Changed name to " + name, this);
    record->Set(name);
    Leave(Page::Career);
}

void WindowEditUsernameTessark::OnExit() {
    if (!OnScreen()) return;
    Leave(Page::Main);
}

void WindowEditUsernameTessark::Leave(Page fallback) {
    Page page = forcedReturnPage != Page::None ? forcedReturnPage : returnToPage;
    if (page == Page::None) page = fallback;
    Event(Message::SetPage, {page});
}

} // namespace Qorv
