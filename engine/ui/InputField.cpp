/*
 * Keeps one line of text within its content type and character limit, and runs the editing session
 * around it. New text is built character by character through Append, then Apply stores it,
 * refreshes the label and raises the change event. Selection drives focus: OnSelect begins
 * editing, OnDeselect ends it, and OnFrame takes typing only in between. Listeners may destroy the
 * field, so DeactivateInputField, OnDisabled and OnFrame hold a Ref to it and test that before
 * going on.
 */
#include "engine/ui/InputField.h"

#include "engine/World.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// What NextCodepoint gives for malformed bytes: they are dropped, never stored.
constexpr char32_t kMalformed = 0xFFFD;

// Characters of well-formed UTF-8: every byte that does not continue a character.
size_t CountCharacters(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; }));
}

// Drops the continuation bytes, then the lead byte, so a three-byte character such as the euro
// sign goes as a whole. Empty text stays empty.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

} // namespace

char32_t InputField::ValidateCharacter(InputContentType type, std::string_view text, char32_t c) {
    // Control characters (C0, DEL, C1) never enter a single line of text.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == kMalformed || c > 0x10FFFF) return 0;
    switch (type) {
    case InputContentType::Standard:
    case InputContentType::Password: return c;
    case InputContentType::IntegerNumber:
        if (IsDigit(c) || (c == '-' && text.empty())) return c;
        return 0;
    case InputContentType::DecimalNumber:
        if (IsDigit(c) || (c == '-' && text.empty())) return c;
        // A comma is stored as a point, so looking for '.' alone finds an earlier separator of
        // either kind: "1,5,2" becomes "1.52".
        if ((c == '.' || c == ',') && text.find('.') == std::string_view::npos) return '.';
        return 0;
    }
    return 0;
}

void InputField::SetText(std::string_view value) { Apply(Filter(value), true); }

void InputField::SetTextWithoutNotify(std::string_view value) { Apply(Filter(value), false); }

void InputField::SetContentType(InputContentType value) {
    if (value == contentType) return;
    contentType = value;
    // Needed even when the text passes the new type unchanged, because Apply then returns early:
    // "abc" switched to Password must still turn into "***".
    UpdateLabel();
    Apply(Filter(text), true);
}

void InputField::SetCharacterLimit(int value) {
    value = std::max(0, value);
    if (value == characterLimit) return;
    characterLimit = value;
    // Lowering the limit from 5 to 3 turns "hello" into "hel".
    Apply(Filter(text), true);
}

Text* InputField::TextComponent() const { return textComponent.Get(); }

void InputField::SetTextComponent(Text* label) {
    textComponent.Reset(label);
    UpdateLabel();
}

Graphic* InputField::Placeholder() const { return placeholder.Get(); }

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder.Reset(graphic);
    UpdateLabel();
}

// Each character is checked against what was accepted so far, not against the raw input: "a-5" as
// an integer loses the 'a', and the '-' still counts as leading, giving "-5".
std::string InputField::Filter(std::string_view value) const {
    std::string out;
    for (size_t i = 0; i < value.size();) Append(out, NextCodepoint(value, i));
    return out;
}

void InputField::Append(std::string& into, char32_t c) const {
    if (characterLimit > 0 && CountCharacters(into) >= static_cast<size_t>(characterLimit)) return;
    if (char32_t accepted = ValidateCharacter(contentType, into, c)) AppendUtf8(into, accepted);
}

void InputField::Apply(std::string next, bool notify) {
    // Equal text raises no event, which also stops a listener that sets the same text again from
    // recursing.
    if (next == text) return;
    text = std::move(next);
    UpdateLabel();
    if (!notify) return;
    // A copy: a listener may set the text again.
    const std::string value = text;
    onValueChanged.Invoke(value);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        std::string shown = contentType == InputContentType::Password ? std::string(CountCharacters(text), '*') : text;
        label->SetText(label->RichText() ? EscapeRichText(shown) : shown);
    }
    if (Graphic* graphic = placeholder.Get()) graphic->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    World* world = GetWorld();
    if (!world || !IsActiveAndEnabled() || !IsInteractable()) return;
    EventSystem& events = CanvasSystem::Of(*world).Events();
    if (events.SelectedObject() != Owner()) events.SetSelectedObject(Owner());
    // The selection is read again so that editing starts only if this object ended up selected.
    // BeginEdit covers a field that was selected but not editing, and does nothing if OnSelect has
    // already begun it.
    if (events.SelectedObject() == Owner()) BeginEdit();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    Ref<InputField> self(this);
    // Editing ends before the selection is given up, so an OnDeselect that follows finds the field
    // unfocused and the end-edit event does not run twice.
    EndEdit();
    if (self) Deselect();
}

void InputField::BeginEdit() {
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so a listener that ends editing again returns at the check above.
    focused = false;
    const std::string value = text;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData&) { BeginEdit(); }

void InputField::OnDeselect(BaseEventData&) { EndEdit(); }

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    // A designer file may hold text its type refuses: it is brought in line without an event.
    text = Filter(text);
    UpdateLabel();
}

void InputField::OnDisabled() {
    Ref<InputField> self(this);
    EndEdit();
    if (self) Selectable::OnDisabled();
}

void InputField::OnInteractableChanged() {
    if (!IsInteractable()) DeactivateInputField();
}

void InputField::OnFrame() {
    if (!focused) return;
    const std::string typed(Input::Current().TypedText());
    if (typed.empty()) return;
    // The frame's typing is gathered in a copy, so listeners see one change at most: "a\bb" typed
    // after "x" gives "xb" with a single event, and "a\b" gives none.
    std::string next = text;
    bool submit = false;
    for (size_t i = 0; i < typed.size() && !submit;) {
        const char32_t c = NextCodepoint(typed, i);
        if (c == '\b') RemoveLastCharacter(next);
        else if (c == '\n' || c == '\r') submit = true;
        else Append(next, c);
    }
    Ref<InputField> self(this);
    Apply(std::move(next), true);
    // The change event comes before the end-edit event. If a listener has already ended editing,
    // this call does nothing.
    if (self && submit) DeactivateInputField();
}

} // namespace Engine::UI
