/*
 * Checks how a UI object's rectangle follows from its anchors, pivot, position and size, when
 * layout work is done, and how canvases turn their units into screen pixels. The tests build a
 * small tree under a canvas, change it through setters and compare GetRect, in canvas units around
 * the pivot, with ScreenRect, in pixels. Several read a rectangle without stepping a frame, since
 * reading resolves pending layout. Step comes in where frames are counted, a scaler has to act or
 * the screen has changed size.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace UiTest {

class Rects : public UiFixture {};

// ---- anchors, pivots and sizes ----

TEST_F(Rects, AnchorsPivotAndSizeGiveTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect local;  // in the object's own space
        Rect screen; // the parent covers (100, 100) to (500, 400)
    };
    // The anchors mark out a part of the parent; the size is added to that part's extent, and the
    // position moves the pivot away from the matching point in it. In the margin case the anchors
    // span 400 x 300, so (-20, -40) leaves 380 x 260, centred on (300, 250) and starting at (110,
    // 120). In the top-left case the anchor is at (100, 400), the position takes the pivot to
    // (110, 390), and the rectangle hangs 20 down from there, to y 370.
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         Rect(-50, -25, 100, 50), Rect(250, 225, 100, 50)},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect(-200, -150, 400, 300),
         Rect(100, 100, 400, 300)},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, Rect(-190, -130, 380, 260),
         Rect(110, 120, 380, 260)},
        {"top-left corner, pivot on it", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, Rect(0, -20, 50, 20),
         Rect(110, 370, 50, 20)},
        {"stretched across, moved", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {25, 5}, {-100, 40}, Rect(-150, -20, 300, 40),
         Rect(175, 235, 300, 40)},
        {"pivot bottom-right at the top-right anchor", {1, 1}, {1, 1}, {1, 0}, {0, 0}, {80, 60}, Rect(-80, 0, 80, 60),
         Rect(420, 400, 80, 60)},
    };
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = Box(canvas, "Parent", Rect(100, 100, 400, 300));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = CreateUIObject(world, c.name, parent);
        RectTransform* rt = RectTransform::Of(o);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        // The pivot is the origin here, so the position does not show: the case moved by (25, 5)
        // still starts at (-150, -20), half of its 300 x 40.
        EXPECT_EQ(rt->GetRect(), c.local);
        EXPECT_EQ(rt->ScreenRect(), c.screen);
        const auto corners = rt->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, the minimum and the maximum; the casts drop z.
        EXPECT_EQ(glm::vec2(corners[0]), c.screen.Min());
        EXPECT_EQ(glm::vec2(corners[2]), c.screen.Max());
    }
}

TEST_F(Rects, OffsetsAndSizeWithCurrentAnchorsKeepTheOtherEdges) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = Box(canvas, "Parent", Rect(0, 0, 400, 300));
    RectTransform* rt = RectTransform::Of(CreateUIObject(world, "Child", parent));
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Offsets run from the parent's corners to the child's: 400 - 10 - 30 = 360 wide and 300 - 20
    // - 40 = 240 high.
    EXPECT_EQ(rt->ScreenRect(), Rect(10, 20, 360, 240));
    EXPECT_EQ(rt->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), glm::vec2(-30, -40));
    // The anchors stay stretched, so the size delta has to absorb the change: 100 wide between
    // anchors 400 apart means -300.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    EXPECT_EQ(rt->GetRect().width, 100.0f);
    EXPECT_EQ(rt->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rt->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(Rects, ALocalPositionSetFromOutsideMovesTheAnchoredPosition) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = Box(canvas, "Tile", Rect(100, 100, 50, 50));
    Step();
    const glm::vec3 at = o->LocalPosition();
    // Only the difference from the position read counts: (30, -10) on top of the anchored (100,
    // 100) gives (130, 90).
    o->SetLocalPosition(at + glm::vec3(30, -10, 0));
    RectTransform* rt = RectTransform::Of(o);
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(130, 90));
    EXPECT_EQ(rt->ScreenRect(), Rect(130, 90, 50, 50));
    o->SetPosition(glm::vec3(400, 300, 0)); // a world position: the pivot goes there
    EXPECT_EQ(rt->ScreenRect(), Rect(400, 300, 50, 50));
}

TEST_F(Rects, AnInactiveObjectStillHasItsRectangle) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = Box(canvas, "Parent", Rect(0, 0, 400, 300));
    SceneObject* child = CreateUIObject(world, "Child", parent);
    RectTransform::Of(child)->Stretch();
    parent->SetActive(false);
    // The parent is switched off before the first read, so this rectangle has to be worked out
    // while the child is inactive. It starts at minus half the size because the pivot is in the
    // centre.
    EXPECT_EQ(RectTransform::Of(child)->GetRect(), Rect(-200, -150, 400, 300));
}

TEST_F(Rects, MovingToAnotherParentTakesItsRectangle) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* left = Box(canvas, "Left", Rect(0, 0, 200, 200));
    SceneObject* right = Box(canvas, "Right", Rect(500, 100, 400, 400));
    SceneObject* child = CreateUIObject(world, "Child", left);
    RectTransform::Of(child)->Stretch();
    EXPECT_EQ(RectTransform::Of(child)->ScreenRect(), Rect(0, 0, 200, 200));
    // The child keeps its stretched anchors and zero offsets, so the same settings now give the
    // new parent's rectangle, with no frame stepped in between.
    child->SetParent(right);
    EXPECT_EQ(RectTransform::Of(child)->ScreenRect(), Rect(500, 100, 400, 400));
}

// ---- the frame ----

TEST_F(Rects, OnlyFramesWithChangesCostLayoutWork) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = ImageBox(canvas, "Box", Rect(0, 0, 100, 100));
    Step();
    // Read after a first frame, so that the work of building the scene is not counted; the later
    // checks compare against these two values.
    const uint64_t passes = System().LayoutPasses();
    const uint64_t builds = System().DrawListBuilds();
    Step(5);
    EXPECT_EQ(System().LayoutPasses(), passes);
    EXPECT_EQ(System().DrawListBuilds(), builds);

    // Two setters before one step share a single layout pass, and the second and third frames add
    // nothing.
    RectTransform::Of(o)->SetSizeDelta({120, 100});
    RectTransform::Of(o)->SetAnchorMin({0.0f, 0.0f});
    Step(3);
    EXPECT_EQ(System().LayoutPasses(), passes + 1);
    EXPECT_EQ(System().DrawListBuilds(), builds + 1);

    // A move alone needs no layout pass, only a new draw list.
    RectTransform::Of(o)->SetAnchoredPosition({40, 0});
    Step();
    EXPECT_EQ(System().LayoutPasses(), passes + 1);
    EXPECT_EQ(System().DrawListBuilds(), builds + 2);
    EXPECT_EQ(Draw().items.at(0).rect, Rect(40, 0, 120, 100));
}

TEST_F(Rects, ReadingARectangleResolvesTheLayoutAtOnce) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = Box(canvas, "Box", Rect(0, 0, 100, 100));
    RectTransform::Of(o)->SetSizeDelta({300, 20});
    EXPECT_EQ(RectTransform::Of(o)->GetRect().width, 300.0f); // no frame stepped
}

// ---- canvases and scaling ----

TEST_F(Rects, ARootCanvasCoversTheScreenAtItsScaleFactor) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* corner = Box(canvas, "Corner", Rect(0, 0, 100, 100));
    RectTransform* rt = RectTransform::Of(canvas);
    EXPECT_EQ(rt->ScreenRect(), Rect(0, 0, 1000, 800));
    // The canvas is the screen divided by the factor: 1000 x 800 at 2 is 500 x 400 units. It still
    // covers the same pixels, while a child of 100 units now takes 200.
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);
    EXPECT_EQ(rt->GetRect().Size(), glm::vec2(500, 400));
    EXPECT_EQ(rt->ScreenRect(), Rect(0, 0, 1000, 800));
    EXPECT_EQ(RectTransform::Of(corner)->ScreenRect(), Rect(0, 0, 200, 200));

    Screen::Headless().SetSize(1200, 600);
    Step();
    EXPECT_EQ(rt->GetRect().Size(), glm::vec2(600, 300));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1200, 600));
    Screen::Headless().SetSafeArea(Rect(0, 100, 1300, 400)); // kept inside the screen
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 1200, 400));

    // A factor of zero would leave the canvas size, a division by it, without a value, so the
    // setter logs an error and keeps the 2 set before.
    canvas->GetComponent<Canvas>()->SetScaleFactor(0.0f);
    EXPECT_TRUE(log.Contains("scale factor 0.000000 refused", Engine::LogLevel::Error));
    EXPECT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
}

TEST_F(Rects, TheScalerSetsTheFactorFromTheScreen) {
    struct Case {
        const char* name;
        ScaleMode mode;
        float factor;
        glm::vec2 reference;
        // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
        float match;
        int width, height;
        float expected;
    };
    // Fitting the width gives 2400 / 1920 = 1.25. In the halfway case the ratios are 2160 / 1080 =
    // 2 and 960 / 1920 = 0.5; the blend is made on their logarithms, so they cancel to 1, where a
    // plain average would give 1.25.
    const Case cases[] = {
        {"constant pixel size", ScaleMode::ConstantPixelSize, 2.0f, {800, 600}, 0.0f, 1000, 800, 2.0f},
        {"fit the width", ScaleMode::ScaleWithScreenSize, 1.0f, {1920, 1080}, 0.0f, 2400, 1080, 1.25f},
        {"fit the height", ScaleMode::ScaleWithScreenSize, 1.0f, {1920, 1080}, 1.0f, 2400, 1080, 1.0f},
        {"halfway, twice as wide and half as high", ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 0.5f, 2160,
         960, 1.0f},
        {"a smaller screen", ScaleMode::ScaleWithScreenSize, 1.0f, {800, 600}, 0.0f, 400, 300, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::Headless().SetSize(c.width, c.height);
        // A new world for each case, so no canvas or scaler of an earlier case takes part; the
        // screen is shared and is sized first.
        Engine::World w;
        SceneObject* canvas = CanvasIn(w);
        auto* surface = canvas->GetComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScaleFactor(c.factor);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        w.Step(kDt);
        EXPECT_NEAR(surface->ScaleFactor(), c.expected, 1e-5f);
        EXPECT_NEAR(RectTransform::Of(canvas)->GetRect().width, static_cast<float>(c.width) / c.expected, 1e-3f);
    }
}

TEST_F(Rects, AScalerFollowsAScreenThatChanges) {
    SceneObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // The reference has the proportions of both screens used here, so the width and height ratios
    // agree (2, then 3) and the match setting has no influence.
    scaler->SetReferenceResolution({500, 400});
    Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    Screen::Headless().SetSize(1500, 1200);
    Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 3.0f);
}

TEST_F(Rects, NestedCanvasesTakeTheRootsFactorAndSortAsAsked) {
    SceneObject* root = MakeCanvas("Root", 0);
    root->GetComponent<Canvas>()->SetScaleFactor(2.0f);
    SceneObject* popup = Box(root, "Popup", Rect(0, 0, 100, 100));
    auto* nested = popup->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root->GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2.0f);
    EXPECT_EQ(nested->RenderOrder(), 0);
    nested->SetSortingOrder(7);
    EXPECT_EQ(nested->RenderOrder(), 0); // without overriding, it sorts with its root
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->RenderOrder(), 7);
    // Only the root's factor counts: the call is answered with a warning, and the popup's 100
    // units stay 200 pixels.
    nested->SetScaleFactor(3.0f);
    EXPECT_TRUE(log.Contains("nested canvas", Engine::LogLevel::Warning));
    EXPECT_EQ(RectTransform::Of(popup)->ScreenRect(), Rect(0, 0, 200, 200));
}

} // namespace UiTest
