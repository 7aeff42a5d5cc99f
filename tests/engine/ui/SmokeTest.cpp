/*
 * Places one image on a canvas, taps it and expects its exact screen rectangle and a single draw
 * item; the recorded events are only printed.
 */
#include "tests/engine/ui/UiFixture.h"

namespace UiTest {

class Smoke : public UiFixture {};

TEST_F(Smoke, BasicTap) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* button = ImageBox(canvas, "Button", Rect(100, 100, 200, 50));
    Record(button);
    Step();
    auto r = RectTransform::Of(button)->ScreenRect();
    EXPECT_EQ(r, Rect(100, 100, 200, 50));
    Tap({150, 120});
    for (auto& l : journal) std::cout << l << "\n";
    EXPECT_EQ(Draw().items.size(), 1u);
}

} // namespace UiTest
