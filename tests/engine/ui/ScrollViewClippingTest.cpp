#include "engine/ui/DrawItem.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/ScrollViewFixture.h"

namespace UiTest {

class ScrollViewClipping : public ScrollViewFixture {
protected:
    // Four rows of 300 x 100 down the content (300 x 400); the view shows two.
    ScrollViewClipping() {
        content->SetSizeDelta({300.0f, 400.0f});
        SceneObject* contentObject = content->Owner();
        for (int i = 0; i < 4; ++i)
            Record(ImageBox(contentObject, "Row" + std::to_string(i), Rect(0, 300.0f - 100.0f * static_cast<float>(i), 300, 100)));
    }
    // Rows in the draw list, each with its screen rectangle, all clipped to the view.
    std::vector<std::string> DrawnRows() {
        std::vector<std::string> out;
        for (const DrawItem& item : Draw().items) {
            const std::string name = item.source ? item.source->Name() : "?";
            if (name.rfind("Row", 0) != 0) continue;
            EXPECT_TRUE(item.clipped) << name;
            EXPECT_EQ(item.clip, kView) << name;
            out.push_back(name);
        }
        return out;
    }
};

TEST_F(ScrollViewClipping, TheViewportClipsWhatTheContentDrawsAndWhereThePointerHitsIt) {
    Step();
    EXPECT_NE(scroll->Viewport()->Owner()->GetComponent<RectMask>(), nullptr);
    EXPECT_EQ(DrawnRows(), (std::vector<std::string>{"Row0", "Row1"}));
    // Row 2 lies below the view: the pointer there reaches what is under the scroll view.
    EXPECT_EQ(System().RaycastTop({250, 50}).object.Get(), nullptr);
    EXPECT_EQ(System().RaycastTop({250, 150}).object->Name(), "Row1");

    // Scrolled half a row down: three rows show, the outer two in part.
    content->SetAnchoredPosition({0.0f, 50.0f});
    EXPECT_EQ(DrawnRows(), (std::vector<std::string>{"Row0", "Row1", "Row2"}));
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(DrawnRows(), (std::vector<std::string>{"Row2", "Row3"}));
    Tap({250, 150});
    EXPECT_EQ(Lines("OnPointerClick"), (std::vector<std::string>{"Row3.OnPointerClick"}));
}

} // namespace UiTest
