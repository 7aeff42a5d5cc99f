/*
 * Drives an InputField with simulated pointer and keyboard input and checks its stored text, its
 * shown text, its focus and its events. The fixture's listeners write both events into one
 * journal, so a test can compare their order as well as their text. Input takes effect through
 * Step, so a test focuses the field with a click, types, and then reads the results. Text set from
 * code goes through the same content checks without needing focus.
 */
#include "engine/ui/InputField.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

class InputFieldTyping : public ControlsFixture {
protected:
    // A field at (100, 100), 300 x 40, with a label and a placeholder, and a button elsewhere.
    InputFieldTyping() {
        field = Control<InputField>(canvas, "Name", Rect(100, 100, 300, 40));
        label = Box(field->Owner(), "Text", Rect(0, 0, 300, 40))->AddComponent<Text>();
        label->SetRaycastTarget(false);
        placeholder = Box(field->Owner(), "Placeholder", Rect(0, 0, 300, 40))->AddComponent<Text>();
        placeholder->SetText("Enter a name");
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener([this](const std::string& t) { journal.push_back("changed " + t); });
        field->OnEndEdit().AddListener([this](const std::string& t) { journal.push_back("end " + t); });
        Control<Button>(canvas, "Elsewhere", Rect(600, 600, 100, 100));
    }
    // The click point lies inside the field's 100..400 by 100..140 area. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Focus() {
        Click({150, 120});
        ASSERT_TRUE(field->IsFocused());
    }
    // The whole string is delivered in one frame, which is why a test sees a single change event
    // per call.
    void Type(const std::string& text) {
        Pointer().Type(text);
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
};

TEST_F(InputFieldTyping, TypedCharactersAreCheckedByContentTypeAndLimit) {
    struct Case {
        InputContentType type;
        int limit;
        std::string typed;
        std::string text;
        std::string shown;
    };
    // Backspaces apply in sequence: "ab\bc\b\bd" goes ab, a, ac, a, empty, d. Bytes that are not
    // valid UTF-8 are dropped. A minus counts only at the start, and a comma becomes the decimal
    // point, so in "1,2.3" the later point is refused.
    const std::vector<Case> cases = {
        {InputContentType::Standard, 0, "Hello, мир!", "Hello, мир!", "Hello, мир!"},
        {InputContentType::Standard, 0, "a\tb\x01" "c\x7f", "abc", "abc"},
        {InputContentType::Standard, 0, "ab\bc\b\bd", "d", "d"},
        {InputContentType::Standard, 0, "x\xff\xc3y", "xy", "xy"},
        {InputContentType::Standard, 0, "<b>bold</b>", "<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {InputContentType::Standard, 3, "abcdef", "abc", "abc"},
        {InputContentType::Standard, 2, "ééé", "éé", "éé"},
        {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234", "-1234"},
        {InputContentType::IntegerNumber, 0, "5-", "5", "5"},
        {InputContentType::IntegerNumber, 0, "1.5", "15", "15"},
        {InputContentType::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
        {InputContentType::DecimalNumber, 0, "-0,5e", "-0.5", "-0.5"},
        {InputContentType::DecimalNumber, 0, "1,2.3", "1.23", "1.23"},
        {InputContentType::Password, 0, "sécret", "sécret", "******"},
        {InputContentType::Password, 4, "secret", "secr", "****"},
    };
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + c.typed);
        // The field is shared by the cases, so the last text goes before the new type and limit
        // could act on it.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        Focus();
        // Cleared after focusing, so that only events caused by the typing are compared.
        journal.clear();
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        // Limits and password stars count characters, not bytes: "sécret" is seven bytes but shows
        // six stars.
        EXPECT_EQ(label->GetText(), c.shown);
        // One change event for the frame's typing.
        EXPECT_EQ(journal, (std::vector<std::string>{"changed " + c.text}));
    }
}

TEST_F(InputFieldTyping, ALineBreakSubmitsAndEndsTheEdit) {
    Step();
    EXPECT_TRUE(placeholder->Enabled());
    Focus();
    EXPECT_EQ(CanvasSystem::Of(world).Events().SelectedObject(), field->Owner());
    // The line break ends the edit in mid-string, so "lost" is dropped although it arrives in the
    // same frame.
    Type("Ann\nlost");
    EXPECT_EQ(field->GetText(), "Ann");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(CanvasSystem::Of(world).Events().SelectedObject(), nullptr);
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"changed Ann", "end Ann"}));
    // Typing without focus goes nowhere.
    Type("more");
    EXPECT_EQ(field->GetText(), "Ann");
}

TEST_F(InputFieldTyping, EditingEndsWhenThePointerGoesElsewhereOrTheFieldStopsTakingInput) {
    Step();
    Focus();
    Type("Bo");
    Click({650, 650});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(journal, (std::vector<std::string>{"changed Bo", "end Bo"}));

    journal.clear();
    Focus();
    field->SetInteractable(false);
    EXPECT_FALSE(field->IsFocused());
    Click({150, 120});
    EXPECT_FALSE(field->IsFocused());
    Type("x");
    // Nothing was typed after this focus, so the end comes without a change before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"end Bo"}));

    journal.clear();
    field->SetInteractable(true);
    Focus();
    field->Owner()->SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(journal, (std::vector<std::string>{"end Bo"}));
}

TEST_F(InputFieldTyping, TextFromCodeIsCheckedTooAndWithoutNotifyRunsNoEvent) {
    field->SetContentType(InputContentType::IntegerNumber);
    field->SetText("12 345");
    EXPECT_EQ(field->GetText(), "12345");
    field->SetTextWithoutNotify("-7x");
    EXPECT_EQ(field->GetText(), "-7");
    EXPECT_EQ(label->GetText(), "-7");
    // Lowering the limit cuts the text already there, "-7" to "-", and reports that as a change.
    field->SetCharacterLimit(1);
    EXPECT_EQ(field->GetText(), "-");
    EXPECT_EQ(journal, (std::vector<std::string>{"changed 12345", "changed -"}));
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
}

} // namespace UiTest
