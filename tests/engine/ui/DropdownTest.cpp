#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownOption.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

class DropdownChoice : public ControlsFixture {
protected:
    // A dropdown at (100, 500), 200 x 40, with a caption label and a caption image, and the
    // options "Low", "Medium" (with a picture) and "High".
    DropdownChoice() {
        dropdown = Control<Dropdown>(canvas, "Quality", Rect(100, 500, 200, 40));
        SceneObject* label = Box(dropdown->Owner(), "Label", Rect(0, 0, 160, 40));
        caption = label->AddComponent<Text>();
        caption->SetFontSize(20);
        SceneObject* picture = Box(dropdown->Owner(), "Picture", Rect(160, 0, 40, 40));
        captionImage = picture->AddComponent<Image>();
        dropdown->SetCaptionText(caption);
        dropdown->SetCaptionImage(captionImage);
        DropdownOption medium{"Medium", Sprite()};
        medium.image.path = "ui/medium.png";
        dropdown->SetOptions({{"Low", Sprite()}, medium, {"High", Sprite()}});
        dropdown->OnValueChanged().AddListener([this](int v) { values.push_back(v); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    Image* captionImage = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownChoice, TheValueStaysWithinTheOptionsAndTheCaptionShowsIt) {
    struct Case {
        int set;
        int expected;
        const char* caption;
    };
    const std::vector<Case> cases = {{1, 1, "Medium"}, {5, 2, "High"}, {-1, 0, "Low"}, {2, 2, "High"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.expected);
        EXPECT_EQ(caption->GetText(), c.caption);
        // The caption image is shown only for an option with a picture.
        EXPECT_EQ(captionImage->Enabled(), c.expected == 1);
        EXPECT_EQ(captionImage->GetSprite().path, c.expected == 1 ? "ui/medium.png" : "");
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 0, 2}));

    // Fewer options bring the value in, without the event.
    values.clear();
    dropdown->SetOptions({{"Only", Sprite()}});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "Only");
    dropdown->ClearOptions();
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownChoice, SettingWithoutNotifyRefreshesTheCaptionOnly) {
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->GetText(), "High");
    EXPECT_TRUE(values.empty());
    // A caption changed by someone else shows the value again when asked.
    caption->SetText("something else");
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "High");
}

TEST_F(DropdownChoice, AClickOpensTheListAndClickingAnItemChoosesIt) {
    Step();
    Click({150, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = dropdown->List();
    ASSERT_EQ(list->ChildCount(), 3u);
    EXPECT_EQ(list->Child(2)->Name(), "Item 2: High");
    // The list hangs below the dropdown, one row of its height per option.
    EXPECT_EQ(RectTransform::Of(list)->ScreenRect(), Rect(100, 380, 200, 120));
    EXPECT_EQ(RectTransform::Of(list->Child(2))->ScreenRect(), Rect(100, 380, 200, 40));
    EXPECT_NE(Draw().AllText().find("Medium"), std::string::npos);

    Click({150, 400});
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());
    Step();
    EXPECT_EQ(world.FindByName("Dropdown List"), nullptr);
    EXPECT_EQ(world.FindByName("Blocker"), nullptr);

    // A click beside the open list closes it and chooses nothing.
    Click({150, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({700, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values, (std::vector<int>{2}));

    // Not interactable: it does not open.
    dropdown->SetInteractable(false);
    Click({150, 520});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownChoice, DisablingTheDropdownClosesItsList) {
    Step();
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->Owner()->SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
    Step();
    EXPECT_EQ(world.FindByName("Blocker"), nullptr);
}

} // namespace UiTest
