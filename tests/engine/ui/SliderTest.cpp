/*
 * Drives a Slider through its setters and through pointer drags, and checks the value, the change
 * events and where the fill and handle end up on the screen. The fixture's constructor builds the
 * slider with both parts and adds a listener that appends each notified value to a shared list.
 * Tests compare that list as a whole, so a missing, extra or misordered event fails them. Where
 * one test has several stages, the list is cleared between them.
 */
#include "engine/ui/DrawItem.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/ControlsFixture.h"

#include <cmath>
#include <limits>

namespace UiTest {

class SliderValue : public ControlsFixture {
protected:
    // A slider at (100, 100), 200 x 20: a fill area and a handle area covering it, a fill and a
    // 20-wide handle.
    SliderValue() {
        slider = Control<Slider>(canvas, "Slider", Rect(100, 100, 200, 20));
        SceneObject* fillArea = Box(slider->Owner(), "Fill Area", Rect(0, 0, 200, 20));
        SceneObject* fill = ImageBox(fillArea, "Fill", Rect(0, 0, 0, 0));
        fill->GetComponent<Image>()->SetRaycastTarget(false);
        // The fill brings no size of its own, so the 50 x 20 expected at value 0.25 has to come
        // from the slider's placement of it.
        RectTransform::Of(fill)->SetSizeDelta({0.0f, 0.0f});
        SceneObject* handleArea = Box(slider->Owner(), "Handle Area", Rect(0, 0, 200, 20));
        SceneObject* handle = ImageBox(handleArea, "Handle", Rect(0, 0, 20, 0));
        // With a centred pivot the handle's middle, not its left edge, sits at the value's point
        // on the track.
        RectTransform::Of(handle)->SetPivot({0.5f, 0.5f});
        RectTransform::Of(handle)->SetAnchoredPosition({0.0f, 0.0f});
        RectTransform::Of(handle)->SetSizeDelta({20.0f, 0.0f});
        slider->SetFillRect(RectTransform::Of(fill));
        slider->SetHandleRect(RectTransform::Of(handle));
        slider->OnValueChanged().AddListener([this](float v) { values.push_back(v); });
    }
    Rect FillOnScreen() { return slider->FillRect()->ScreenRect(); }
    Rect HandleOnScreen() { return slider->HandleRect()->ScreenRect(); }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderValue, ValuesAreClampedToTheRangeAndRoundedWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Bounds given as 10 and 0
        // still clamp, so 12 gives 10. NaN leaves the earlier 0.5 in place. Clamping comes after
        // rounding: 0.6 rounds to 1, which is then cut to the maximum 0.7, although that is not
        // whole.
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1.0f},  {0, 1, false, -3.0f, 0.0f},
        {0, 10, true, 2.5f, 3.0f},   {0, 10, true, 2.49f, 2.0f}, {0, 10, true, 11.2f, 10.0f},
        {-5, 5, true, -2.5f, -3.0f}, {10, 0, false, 4.0f, 4.0f}, {10, 0, false, 12.0f, 10.0f},
        {0, 1, false, nan, 0.5f},    {0.5f, 0.7f, true, 0.6f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole, " : ", ") << c.set);
        // Rounding off and a wide range come first, so that the bounds of the case before cannot
        // alter the starting value 0.5, which the NaN case expects to find again.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(-100.0f);
        slider->SetMaxValue(100.0f);
        slider->SetValueWithoutNotify(0.5f);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected);
    }
    // Only the NaN case sets something that is not finite, so the warning is looked for once after
    // the loop.
    EXPECT_TRUE(log.Contains("not a finite number", Engine::LogLevel::Warning));
}

TEST_F(SliderValue, TheChangeEventRunsOnlyForAChangeAndNotWithoutNotify) {
    slider->SetMaxValue(10.0f);
    slider->SetValue(4.0f);
    slider->SetValue(4.0f);
    // The silent 6 must leave no entry. The 5 in the list then comes from the lowered maximum
    // alone, and the repeated 4 counts once.
    slider->SetValueWithoutNotify(6.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 6.0f);
    // A bound that moves past the value brings it along, with the event.
    slider->SetMaxValue(5.0f);
    EXPECT_EQ(values, (std::vector<float>{4.0f, 5.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST_F(SliderValue, TheFillCoversTheRangeUpToTheValueInEachDirection) {
    struct Case {
        SliderDirection direction;
        Rect area;   // the fill area and handle area (in the slider), also the slider's size
        // A quarter of the 200-unit track is 50. Measured from the right end at x = 300, the fill
        // starts at 250; measured from the top at y = 300, it also starts at 250. The handle's
        // centre lies on the fill's moving edge.
        Rect fill;   // on the screen at value 0.25
        glm::vec2 handleCenter;
    };
    const std::vector<Case> cases = {
        {SliderDirection::LeftToRight, Rect(0, 0, 200, 20), Rect(100, 100, 50, 20), {150, 110}},
        {SliderDirection::RightToLeft, Rect(0, 0, 200, 20), Rect(250, 100, 50, 20), {250, 110}},
        {SliderDirection::BottomToTop, Rect(0, 0, 20, 200), Rect(100, 100, 20, 50), {110, 150}},
        {SliderDirection::TopToBottom, Rect(0, 0, 20, 200), Rect(100, 250, 20, 50), {110, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.direction));
        // Both areas have their pivot at the bottom-left corner, so a new size leaves that corner
        // at (100, 100).
        for (const char* name : {"Fill Area", "Handle Area"})
            RectTransform::Of(slider->Owner()->FindChild(name))->SetSizeDelta(c.area.Size());
        slider->SetDirection(c.direction);
        slider->SetValue(0.25f);
        EXPECT_EQ(FillOnScreen(), c.fill);
        EXPECT_EQ(HandleOnScreen().Center(), c.handleCenter);
        // Back to 0, so that SetValue(0.25f) is a real change again in the next direction.
        slider->SetValue(0.0f);
    }
    // A filled image is filled to the value instead of being resized.
    Image* image = slider->FillRect()->Owner()->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
}

TEST_F(SliderValue, DraggingMovesTheValueAlongTheTrack) {
    slider->SetMaxValue(10.0f);
    Step();
    // Pressing the track jumps there; the drag follows and stops at the ends.
    Drag({150, 110}, {{250, 110}, {400, 110}, {20, 115}});
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));

    values.clear();
    slider->SetWholeNumbers(true);
    // The press gives 2.5, rounded to 3. The move to 163 gives 3.15, which rounds to 3 again and
    // so brings no second event.
    Drag({150, 110}, {{163, 110}});
    EXPECT_EQ(values, (std::vector<float>{3.0f}));

    // Grabbing the handle 6 units right of its middle keeps that point under the pointer.
    values.clear();
    slider->SetWholeNumbers(false);
    slider->SetValueWithoutNotify(5.0f);
    // At value 5 the handle's middle is at x = 200. A press at 206 changes nothing, and the
    // pointer at 226 puts the middle at 220, which is value 6.
    Drag({206, 110}, {{226, 110}});
    EXPECT_EQ(values, (std::vector<float>{6.0f}));

    // Reversed, the value grows to the left.
    values.clear();
    slider->SetDirection(SliderDirection::RightToLeft);
    // Counted from the right end, (300 - 150) / 200 of the range 10 is 7.5.
    Drag({150, 110}, {});
    EXPECT_EQ(values, (std::vector<float>{7.5f}));
}

TEST_F(SliderValue, ASliderThatIsNotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    Step();
    Drag({150, 110}, {{250, 110}});
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

} // namespace UiTest
