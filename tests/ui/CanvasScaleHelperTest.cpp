/*
 * Checks how the helper fits an element to the safe area: it takes the unsafe bottom off the
 * element's height and sets the canvas scale factor from the length that remains. Started builds a
 * canvas from a Setup, runs one frame and returns the helper, and the tests read the element's
 * size change and the factor. The Setup defaults describe a portrait screen that is safe
 * throughout, so a case states only what differs.
 */
#include "tests/ui/UiTestFixture.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/CanvasScaleHelper.h"

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::UI::CanvasScaler;
using Engine::UI::ScaleMode;
using Engine::UI::Screen;

class CanvasScaleHelperTest : public UiFrameworkTest {
protected:
    struct Setup {
        bool portrait = true;
        glm::vec2 screen{1080.0f, 1920.0f};
        float safeBottom = 0.0f;
        float factor = 1.0f;
        float anchorMinX = 0.0f;
        glm::vec2 reference{1080.0f, 1920.0f};
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        bool withScaler = true;
    };

    /// A canvas with a scaler and a full-size "SafeArea" element carrying the helper, started.
    CanvasScaleHelper& Started(const Setup& s) {
        Screen::Headless().SetSize(static_cast<int>(s.screen.x), static_cast<int>(s.screen.y));
        // The safe area begins safeBottom pixels up and reaches the top: with 100 on a 2400 high
        // screen it is 2300 high.
        Screen::Headless().SetSafeArea(Rect(0.0f, s.safeBottom, s.screen.x, s.screen.y - s.safeBottom));
        SceneObject* canvas = MakeCanvas();
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(s.mode);
        scaler->SetScaleFactor(s.factor);
        SceneObject* area = CreateUIObject(world, "SafeArea", canvas);
        Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(area);
        rect->Stretch();
        rect->SetAnchorMin({s.anchorMinX, 0.0f});
        // Kept inactive while the helper is set up, so that it starts with these fields and not
        // with its defaults.
        area->SetActive(false);
        CanvasScaleHelper* helper = area->AddComponent<CanvasScaleHelper>();
        helper->portrait = s.portrait;
        helper->referenceResolution = s.reference;
        if (s.withScaler) helper->canvasScaler = scaler;
        area->SetActive(true);
        Step();
        return *helper;
    }

    // Belongs to the canvas that Started built last, and is valid only as long as that canvas.
    CanvasScaler* scaler = nullptr;
};

TEST_F(CanvasScaleHelperTest, TheSafeAreaBottomShortensTheElementAndSetsTheScaleFactor) {
    struct Case {
        const char* name;
        Setup setup;
        float height;
        float factor;
    };
    Setup full;
    Setup notch;
    notch.screen = {1080.0f, 2400.0f};
    notch.safeBottom = 100.0f;
    Setup landscape;
    landscape.portrait = false;
    landscape.screen = {2400.0f, 1080.0f};
    landscape.reference = {1920.0f, 1080.0f};
    Setup landscapeAnchored = landscape;
    landscapeAnchored.anchorMinX = 0.25f;
    Setup scaled = notch;
    scaled.factor = 2.0f;
    // A bottom edge of 100 takes off 150, one and a half times as much, in canvas units. At factor
    // 1 that is 150 pixels, so the new factor is 2250 / 1920, about 1.17; at factor 2 it is 300
    // pixels, giving 2100 / 1920, about 1.09. Landscape measures the width instead: 2400 / 1920 is
    // 1.25.
    const Case cases[] = {
        {"whole screen safe", full, 0.0f, 1.0f},
        {"bottom edge 100", notch, -150.0f, (2400.0f - 150.0f) / 1920.0f},
        {"bottom edge 100 at factor 2", scaled, -150.0f, (2400.0f - 300.0f) / 1920.0f},
        {"landscape", landscape, 0.0f, 1.25f},
        // The anchor is a fraction of the screen: a quarter of 2400 pixels is taken off.
        {"landscape from a quarter", landscapeAnchored, 0.0f, (2400.0f - 600.0f) / 1920.0f},
    };
    for (const Case& c : cases) {
        CanvasScaleHelper& helper = Started(c.setup);
        EXPECT_FLOAT_EQ(helper.RectTransform()->SizeDelta().y, c.height) << c.name;
        EXPECT_FLOAT_EQ(scaler->ScaleFactor(), c.factor) << c.name;
        // Destroying the parent removes the canvas with its scaler and element, so the next case
        // starts on a fresh one.
        world.DestroyImmediate(helper.Owner()->Parent());
    }
}

TEST_F(CanvasScaleHelperTest, OtherScaleModesAndAMissingScalerOnlyShortenTheElement) {
    Setup other;
    other.screen = {1080.0f, 2400.0f};
    other.safeBottom = 100.0f;
    other.mode = ScaleMode::ScaleWithScreenSize;
    Setup none = other;
    none.mode = ScaleMode::ConstantPixelSize;
    // The canvas still has its scaler, but the helper is not told of it; the factor staying at 1
    // shows that it does not look for one itself.
    none.withScaler = false;
    for (const Setup& s : {other, none}) {
        CanvasScaleHelper& helper = Started(s);
        EXPECT_FLOAT_EQ(helper.RectTransform()->SizeDelta().y, -150.0f);
        EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1.0f);
        world.DestroyImmediate(helper.Owner()->Parent());
    }
}

TEST_F(CanvasScaleHelperTest, AnElementWithoutARectangleIsReported) {
    // A plain object, not a UI one, so the helper finds no rectangle to shorten and must log that.
    SceneObject* plain = Object("Plain");
    plain->AddComponent<CanvasScaleHelper>();
    Step();
    EXPECT_TRUE(log.Contains("has no rectangle", Engine::LogLevel::Error));
}

} // namespace QorvUiTest
