// The page router keeps the canvas at its design size when the screen changes size (a resized
// window): the scale factor follows the new screen against the reference, the canvas rectangle
// stays the same in canvas units, and a factor set by someone else stands while the size holds.

#include "tests/ui/RouterFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace QorvUiTest {

using namespace Qorv::UI;

class CanvasFollowsScreen : public RouterTest {};

TEST_F(CanvasFollowsScreen, AResizedScreenScalesTheCanvasInsteadOfGrowingIt) {
    struct Case {
        const char* name;
        bool portrait;
        glm::ivec2 first, resized;
        float factor;           // after the resize
        glm::vec2 canvasAfter;  // the canvas rectangle after the resize, in canvas units
    };
    // The shipped scene's reference: 1080 x 1920, portrait (the factor follows the height).
    const Case cases[] = {
        {"portrait, the window grown", true, {540, 960}, {720, 1280}, 1280.0f / 1920.0f, {1080.0f, 1920.0f}},
        {"portrait, the window made lower", true, {540, 960}, {480, 720}, 720.0f / 1920.0f, {1280.0f, 1920.0f}},
        {"landscape, the window made wider", false, {960, 540}, {2160, 1080}, 2.0f, {1080.0f, 540.0f}},
    };
    for (const Case& c : cases) {
        Engine::UI::Screen::Headless().SetSize(c.first.x, c.first.y);
        UIMain& ui = MakeRouter(UIInstantiateMode::None, [&](UIMain& made) {
            made.portrait = c.portrait;
            made.referenceResolution = glm::vec2(1080.0f, 1920.0f);
        });
        Step();
        const float before = ui.K();
        EXPECT_FLOAT_EQ(before, c.portrait ? c.first.y / 1920.0f : c.first.x / 1080.0f) << c.name;

        Engine::UI::Screen::Headless().SetSize(c.resized.x, c.resized.y);
        Step();
        EXPECT_FLOAT_EQ(ui.canvasScaler->ScaleFactor(), c.factor) << c.name;
        EXPECT_FLOAT_EQ(ui.K(), c.factor) << c.name;
        const Engine::UI::Rect rect = Engine::UI::RectTransform::Of(ui.Owner())->GetRect();
        EXPECT_NEAR(rect.width, c.canvasAfter.x, 0.5f) << c.name;
        EXPECT_NEAR(rect.height, c.canvasAfter.y, 0.5f) << c.name;
        world.Destroy(ui.Owner());
        Step();
    }
}

TEST_F(CanvasFollowsScreen, AFactorSetWhileTheSizeHoldsStandsUntilTheNextResize) {
    Engine::UI::Screen::Headless().SetSize(1080, 1920);
    UIMain& ui = MakeRouter(UIInstantiateMode::None, [](UIMain& made) {
        made.referenceResolution = glm::vec2(1080.0f, 1920.0f);
    });
    Step();
    // A safe-area helper's factor, say.
    ui.canvasScaler->SetScaleFactor(0.9f);
    Step(3);
    EXPECT_FLOAT_EQ(ui.K(), 0.9f);
    Engine::UI::Screen::Headless().SetSize(1080, 2400);
    Step();
    EXPECT_FLOAT_EQ(ui.K(), 1.25f);
    // Another scale mode is left to the scaler, also on a resize.
    ui.canvasScaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    ui.canvasScaler->SetScaleFactor(1.0f);
    Engine::UI::Screen::Headless().SetSize(1080, 1920);
    Step();
    EXPECT_FLOAT_EQ(ui.canvasScaler->ScaleFactor(), 1.0f);
}

} // namespace QorvUiTest
