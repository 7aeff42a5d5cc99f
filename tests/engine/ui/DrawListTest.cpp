/*
 * Builds small canvases and checks the items the draw list makes of them: their order, colour,
 * clip, rectangle and share of the picture. Some tests also cast a ray, to check that the pointer
 * finds the same shapes. Boxes are placed relative to their parent while items are in screen
 * units, so an expected rectangle adds the parents' corners and is multiplied by the canvas's
 * scale factor. Most checks read the list straight after a change; only the last test calls Step,
 * because it compares counts of layout passes.
 */
#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/RectMask.h"

#include <glm/gtc/quaternion.hpp>

namespace UiTest {

class Drawing : public UiFixture {};

TEST_F(Drawing, ParentsComeBeforeChildrenSiblingsInOrderCanvasesBySortingOrder) {
    // Made first but sorted at 10, so its popup must come after everything Main draws at 0.
    // Creation order alone would put it in front.
    SceneObject* top = MakeCanvas("Top", 10);
    SceneObject* main = MakeCanvas("Main", 0);
    ImageBox(top, "Popup", Rect(0, 0, 10, 10));
    SceneObject* panel = ImageBox(main, "Panel", Rect(0, 0, 100, 100));
    ImageBox(panel, "Icon", Rect(0, 0, 10, 10));
    ImageBox(main, "Footer", Rect(0, 0, 10, 10));
    SceneObject* overlay = ImageBox(panel, "Overlay", Rect(0, 0, 10, 10));
    auto* nested = overlay->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    // 20 is above Top's 10, so the overlay and its badge leave the panel's place in Main and come
    // after the popup.
    nested->SetSortingOrder(20);
    ImageBox(overlay, "Badge", Rect(0, 0, 5, 5));
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Panel", "Icon", "Footer", "Popup", "Overlay", "Badge"}));
    // The last item is the badge, which has no canvas of its own and takes the 20 from the
    // overlay.
    EXPECT_EQ(Draw().items.back().sortingOrder, 20);

    // Child(1) is the overlay, since the icon was added to the panel first.
    panel->Child(1)->SetAsFirstSibling(); // the overlay moves before the icon, but sorts on its own
    ImageBox(main, "Late", Rect(0, 0, 10, 10));
    SceneObject* icon = panel->FindChild("Icon");
    icon->SetAsLastSibling();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Panel", "Icon", "Footer", "Late", "Popup", "Overlay", "Badge"}));
}

// The window gives 0.5 and the panel 0.5 * 0.5 = 0.25. The icon's own 0.8 makes 0.8 * 0.25 = 0.2,
// and the object that ignores its parent groups stays at 1.
TEST_F(Drawing, GroupAlphaMultipliesDownTheTree) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* window = ImageBox(canvas, "Window", Rect(0, 0, 100, 100));
    window->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* panel = ImageBox(window, "Panel", Rect(0, 0, 50, 50));
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* icon = ImageBox(panel, "Icon", Rect(0, 0, 10, 10));
    icon->GetComponent<Image>()->SetColor(Color(1, 0, 0, 0.8f));
    SceneObject* alone = ImageBox(panel, "Alone", Rect(0, 0, 10, 10));
    alone->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);

    EXPECT_FLOAT_EQ(Draw().Of(window).at(0)->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Draw().Of(panel).at(0)->color.a, 0.25f);
    // Dividing a float by 4 loses nothing, so 0.8f * 0.25f is exactly 0.2f and comparing for
    // equality holds.
    EXPECT_EQ(Draw().Of(icon).at(0)->color, Color(1, 0, 0, 0.2f));
    EXPECT_FLOAT_EQ(Draw().Of(alone).at(0)->color.a, 1.0f);
    // Only the groups' share: the 0.8 of the image's own colour isn't in it.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(icon), 0.25f);

    // A fully transparent group draws nothing, but what is under it still takes the pointer.
    window->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Draw().Of(icon).empty());
    EXPECT_TRUE(Draw().Of(alone).empty() == false); // it ignores the groups above
    // The icon and this object cover the same 10 x 10 units, and the later sibling lies on top.
    EXPECT_EQ(System().RaycastTop({5, 5}).object.Get(), alone);
}

// The viewport covers 100 to 300 on both axes of the screen. "Across" spans 250 to 350 and is cut
// by the edge, while "Outside" begins at x = 400 and falls away.
TEST_F(Drawing, MasksClipWhatTheirChildrenDraw) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* viewport = Box(canvas, "Viewport", Rect(100, 100, 200, 200));
    viewport->AddComponent<RectMask>();
    SceneObject* inside = ImageBox(viewport, "Inside", Rect(10, 10, 50, 50));
    SceneObject* across = ImageBox(viewport, "Across", Rect(150, 150, 100, 100));
    SceneObject* outside = ImageBox(viewport, "Outside", Rect(300, 0, 50, 50));
    SceneObject* inner = Box(viewport, "Inner", Rect(0, 0, 100, 100));
    inner->AddComponent<RectMask>();
    SceneObject* deep = ImageBox(inner, "Deep", Rect(50, 50, 100, 100));
    SceneObject* free = ImageBox(viewport, "Free", Rect(300, 0, 50, 50));
    free->GetComponent<Image>()->SetMaskable(false);

    const DrawItem* a = Draw().Of(inside).at(0);
    EXPECT_TRUE(a->clipped);
    EXPECT_EQ(a->clip, Rect(100, 100, 200, 200));
    EXPECT_EQ(Draw().Of(across).at(0)->rect, Rect(250, 250, 100, 100)); // the painter cuts it
    EXPECT_TRUE(Draw().Of(outside).empty());
    // The clip is the overlap of both masks: the inner one covers 100 to 200, which lies wholly
    // within the viewport.
    EXPECT_EQ(Draw().Of(deep).at(0)->clip, Rect(100, 100, 100, 100));
    // It stands in the same place as "Outside" but isn't maskable, so it is drawn, and without a
    // clip.
    EXPECT_FALSE(Draw().Of(free).at(0)->clipped);

    viewport->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_FALSE(Draw().Of(inside).at(0)->clipped);
    EXPECT_EQ(Draw().Of(outside).size(), 1u);
}

// A straight fill is settled in the item itself: a quarter from the right keeps 50 of 200 units
// starting at 150, takes the picture from 0.75 on, and leaves an amount of 1. A sweep can't be
// expressed as a smaller rectangle, so rectangle and uv stay whole and the item carries the 0.3.
TEST_F(Drawing, FilledImagesCutTheirQuadOrCarryTheSweep) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        bool drawn;
        Rect rect;
        Rect uv;
        float itemAmount;
    };
    // The image covers (0, 0) to (200, 100).
    const Case cases[] = {
        {"from the left", FillMethod::Horizontal, 0, 0.25f, true, Rect(0, 0, 50, 100), Rect(0, 0, 0.25f, 1), 1.0f},
        {"from the right", FillMethod::Horizontal, 1, 0.25f, true, Rect(150, 0, 50, 100), Rect(0.75f, 0, 0.25f, 1),
         1.0f},
        {"from the top", FillMethod::Vertical, 1, 0.5f, true, Rect(0, 50, 200, 50), Rect(0, 0.5f, 1, 0.5f), 1.0f},
        {"a sweep", FillMethod::Radial360, 2, 0.3f, true, Rect(0, 0, 200, 100), Rect(0, 0, 1, 1), 0.3f},
        {"nothing filled", FillMethod::Radial90, 0, 0.0f, false, Rect(), Rect(), 0.0f},
        {"an unknown origin counts as 0", FillMethod::Horizontal, 7, 0.5f, true, Rect(0, 0, 100, 100),
         Rect(0, 0, 0.5f, 1), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so the list holds nothing but this bar and its size can be
        // checked exactly.
        Engine::World w;
        SceneObject* bar = BoxIn(w, CanvasIn(w), "Bar", Rect(0, 0, 200, 100));
        auto* image = bar->AddComponent<Image>();
        image->SetSpritePath("ui/bar.png");
        image->SetType(ImageType::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const DrawList& list = CanvasSystem::Of(w).GetDrawList();
        // An ASSERT, because items[0] is read below. A failure here ends the test and leaves the
        // remaining cases unrun.
        ASSERT_EQ(list.items.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const DrawItem& item = list.items[0];
        EXPECT_EQ(item.rect, c.rect);
        EXPECT_EQ(item.uv, c.uv);
        EXPECT_FLOAT_EQ(item.fillAmount, c.itemAmount);
        EXPECT_EQ(item.sprite, "ui/bar.png");
        EXPECT_EQ(item.fillMethod, c.method);
    }
}

// The 50 x 50 picture may grow by 200 / 50 = 4 across but only 100 / 50 = 2 upwards, so it becomes
// 100 x 100. The pivot shares out the 100 units of width left over: none before the picture at
// pivot 0, half of them at 0.5, hence x = 50.
TEST_F(Drawing, PreserveAspectFitsThePictureAboutThePivot) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = ImageBox(canvas, "Icon", Rect(0, 0, 200, 100));
    auto* image = o->GetComponent<Image>();
    image->SetSprite(SpriteOf("icon.png", {50, 50}));
    image->SetPreserveAspect(true);
    EXPECT_EQ(Draw().items.at(0).rect, Rect(0, 0, 100, 100)); // pivot at the left
    RectTransform::Of(o)->SetPivot({0.5f, 0.5f});
    // The anchored position places the pivot, so it moves to the box's centre to keep the box
    // where it was.
    RectTransform::Of(o)->SetAnchoredPosition({100, 50});
    EXPECT_EQ(Draw().items.at(0).rect, Rect(50, 0, 100, 100));
    image->SetNativeSize();
    EXPECT_EQ(RectTransform::Of(o)->GetRect().Size(), glm::vec2(50, 50));
}

TEST_F(Drawing, TheScaleFactorAndTurnsReachTheScreen) {
    SceneObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);
    SceneObject* label = Box(canvas, "Label", Rect(10, 10, 100, 40));
    label->AddComponent<Text>()->SetText("Hi");
    SceneObject* card = Box(canvas, "Card", Rect(200, 200, 100, 50));
    RectTransform::Of(card)->SetPivot({0.5f, 0.5f});
    RectTransform::Of(card)->SetAnchoredPosition({250, 225});
    card->AddComponent<Image>();
    card->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));

    const DrawItem* text = Draw().Of(label).at(0);
    // No size was set on the text: 28 is its initial 14 times the scale factor of 2.
    EXPECT_FLOAT_EQ(text->fontSize, 28.0f);
    EXPECT_EQ(text->rect.x, 20.0f);
    const DrawItem* quad = Draw().Of(card).at(0);
    EXPECT_NEAR(quad->rect.width, 100.0f, 1e-3f); // turned a quarter: 50 wide, 100 high, doubled
    EXPECT_NEAR(quad->rect.height, 200.0f, 1e-3f);
    // From the centre (250, 225) the corner lies at (-50, -25). A quarter turn makes that (25,
    // -50), so the corner is at (275, 175), doubled to (550, 350).
    EXPECT_NEAR(quad->corners[0].x, 550.0f, 1e-3f); // the bottom-left corner turned to the lower right
    EXPECT_NEAR(quad->corners[0].y, 350.0f, 1e-3f);
    // The turned card takes the pointer only inside its turned rectangle.
    EXPECT_EQ(System().RaycastTop({500, 540}).object.Get(), card);
    // On screen the turned card covers x 450 to 550 and y 350 to 550. Unturned it would cover x
    // 400 to 600 and y 400 to 500, so this point would hit and the one above would miss.
    EXPECT_FALSE(System().RaycastTop({420, 450}));
}

TEST_F(Drawing, APressTweenOnTheScaleRedrawsWithoutLayout) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* button = ImageBox(canvas, "Button", Rect(100, 100, 200, 100));
    RectTransform::Of(button)->SetPivot({0.5f, 0.5f});
    RectTransform::Of(button)->SetAnchoredPosition({200, 150});
    Step();
    // Read after a Step, so the layout work of building the scene is already counted.
    const uint64_t passes = System().LayoutPasses();
    button->SetLocalScale(glm::vec3(0.95f));
    Step();
    EXPECT_EQ(System().LayoutPasses(), passes);
    const Rect r = Draw().Of(button).at(0)->rect;
    // 200 * 0.95 = 190, shrunk about the centre at x = 200, so the left edge is at 200 - 95 = 105.
    EXPECT_NEAR(r.width, 190.0f, 1e-3f);
    EXPECT_NEAR(r.x, 105.0f, 1e-3f);
}

} // namespace UiTest
