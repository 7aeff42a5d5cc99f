#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine::UI {

/// What an input field accepts. Standard and Password take any character but control characters
/// (a password shows one '*' per character); IntegerNumber takes digits and a leading '-';
/// DecimalNumber takes digits, a leading '-' and one decimal point ('.', or ',' which is stored as
/// '.').
QORV_ENUM(InputContentType, int, Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Password = 3)

/// A single line of text the player types. Pressing it while interactable makes it the event
/// system's selected object and focuses it; while focused, the text typed in each frame (the
/// input's TypedText) is added at its end, character by character, each checked against the
/// content type and the character limit (counted in characters, not bytes); a backspace
/// ('\b') removes the last character, and a line break ('\n' or '\r') submits: editing ends and the
/// rest of that frame's typing is dropped. Editing also ends when it stops being selected, is
/// disabled or stops being interactable. The value-changed event runs once per frame in which the
/// text changed, the end-edit event whenever editing ends, both with the text. Text set by code
/// or read from a file goes through the same checks. The label shows the text literally (rich-text
/// tags escaped); the placeholder is enabled exactly while the text is empty.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    InputField() {
        onValueChanged.SetOwner(this);
        onEndEdit.SetOwner(this);
    }

    /// The text.
    const std::string& GetText() const { return text; }
    /// Sets the text (checked and limited); the value-changed event runs when it changed.
    void SetText(std::string_view value);
    /// The same without the event.
    void SetTextWithoutNotify(std::string_view value);

    /// What it accepts (default Standard); changing it checks the text again, with the event.
    InputContentType ContentType() const { return contentType; }
    void SetContentType(InputContentType value);
    /// Most characters it holds; 0 (default) for no limit, below 0 counts as 0. Lowering it cuts
    /// the text, with the event.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);

    /// The label that shows the text, or nullptr.
    Text* TextComponent() const;
    void SetTextComponent(Text* label);
    /// The graphic shown while the text is empty, or nullptr.
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* graphic);

    /// True while it takes typing.
    bool IsFocused() const { return focused; }
    /// Selects and focuses it (nothing unless active and interactable).
    void ActivateInputField();
    /// Ends editing (the end-edit event runs) and gives up the selection.
    void DeactivateInputField();

    /// The text changed.
    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
    /// Editing ended (submitted or left).
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

    /// What a character typed at the end of text becomes for a content type: the character, the
    /// character stored for it, or 0 when it is refused.
    static char32_t ValidateCharacter(InputContentType type, std::string_view text, char32_t c);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Designer fields: those of a selectable, textComponent, placeholder, text, contentType,
    /// characterLimit, onValueChanged, onEndEdit.
    void DeclareFields(FieldVisitor& v) {
        DeclareSelectableFields(v);
        QORV_FIELD(v, textComponent);
        QORV_FIELD(v, placeholder);
        QORV_FIELD(v, text);
        QORV_FIELD(v, contentType);
        QORV_FIELD(v, characterLimit);
        v.Field("onValueChanged", onValueChanged.PersistentCalls());
        v.Field("onEndEdit", onEndEdit.PersistentCalls());
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnInteractableChanged() override;

private:
    // The text as the content type and the limit let it be, character by character.
    std::string Filter(std::string_view value) const;
    // Appends one character when the type and the limit allow it.
    void Append(std::string& into, char32_t c) const;
    void Apply(std::string next, bool notify);
    void UpdateLabel();
    void BeginEdit();
    void EndEdit();

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    bool focused = false;
};

} // namespace Engine::UI
