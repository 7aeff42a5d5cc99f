// The screen check over hand-made draw lists: contrast against what is painted under a text,
// images without pictures, and strip items above an open window or under the pointer there.

#include "devtools/ScreenCheck.h"
#include "devtools/PictureColours.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::UI::Color;
using Engine::UI::DrawItem;
using Engine::UI::DrawList;
using Engine::UI::Rect;

// Puts together draw lists by hand, passes them to the screen check with a scope describing the
// window and screen, and compares the findings with those expected. The order of items in a list
// is the order of painting, so what comes later covers what came before, and the tests rely on
// this for backgrounds and for overlaps. The scene objects exist to give findings their names and
// to say what is a button, a strip or a window. No frame is stepped, because the check works on
// the list alone.
DrawItem Quad(Engine::SceneObject* source, Rect rect, Color color, std::string sprite = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.source = source;
    item.rect = rect;
    item.color = color;
    item.sprite = std::move(sprite);
    return item;
}

// The font size matters to the check, since the contrast a text needs depends on it.
DrawItem TextRun(Engine::SceneObject* source, Rect rect, Color color, float pixels, std::string text = "Shipyard") {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.source = source;
    item.rect = rect;
    item.color = color;
    item.fontSize = pixels;
    item.text = std::move(text);
    return item;
}

// Used in failure messages, so that a failed case prints the findings it got instead of just their
// number.
std::string Joined(const std::vector<Qorv::ScreenFinding>& findings) {
    std::string out;
    for (const Qorv::ScreenFinding& finding : findings) out += finding.ToString() + "\n";
    return out;
}

TEST(ScreenCheck, ContrastIsTheRatioOfRelativeLuminancesAndLargeTextNeedsLess) {
    struct Case {
        Color a, b;
        double ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance. White on black gives
    // 1.05 / 0.05 = 21, and equal colours give 1, the lowest possible value.
    for (const Case& c : {Case{Color(1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f), 21.0},
                          Case{Color(1.0f), Color(1.0f), 1.0},
                          // The window's cream body and the white that was written on it.
                          Case{Color(1.0f), Color(0.99f, 0.96f, 0.90f, 1.0f), 1.08},
                          Case{Color(0.15f, 0.2f, 0.38f, 1.0f), Color(0.99f, 0.96f, 0.90f, 1.0f), 11.18}})
        EXPECT_NEAR(Qorv::ContrastRatio(c.a, c.b), c.ratio, 0.05) << c.ratio;
    EXPECT_EQ(Qorv::RequiredContrast(23.9f), 4.5);
    // The limit is inclusive: exactly 24 pixels already counts as large text.
    EXPECT_EQ(Qorv::RequiredContrast(24.0f), 3.0);
}

TEST(ScreenCheck, ATextIsReadAgainstTheColoursPaintedUnderItWithTheirAlpha) {
    Engine::World world;
    Engine::SceneObject* title = world.CreateObject("Title");
    Qorv::PictureColours pictures;
    Qorv::ScreenCheckScope scope;
    scope.window = "Screen";
    scope.screen = {100.0f, 100.0f};
    const Rect area(0.0f, 0.0f, 100.0f, 100.0f);
    const Rect line(10.0f, 40.0f, 80.0f, 20.0f);
    // A background of designed colours (plain white would be an image without a picture).
    const Color cream(0.99f, 0.96f, 0.90f, 1.0f), paper(0.98f, 0.98f, 0.98f, 1.0f), white(1.0f),
        navy(0.15f, 0.2f, 0.38f, 1.0f);
    struct Case {
        const char* what;
        std::vector<DrawItem> under;
        Color ink;
        float pixels;
        bool reads;
    };
    // Black at alpha 0.8 leaves a fifth of the cream, about 0.2 per channel, so white stands out.
    // Navy at alpha 0.2 over cream blends to roughly (0.82, 0.81, 0.80), too close to the cream to
    // read. The grey reaches a ratio between 3 and 4.5, so the font size alone decides its two
    // cases.
    const Case cases[] = {
        {"white on cream", {Quad(nullptr, area, cream)}, white, 30.0f, false},
        {"navy on cream", {Quad(nullptr, area, cream)}, navy, 16.0f, true},
        // A dimmed backdrop over the cream makes white readable; half-transparent ink does not.
        {"white on dimmed cream", {Quad(nullptr, area, cream), Quad(nullptr, area, Color(0.0f, 0.0f, 0.0f, 0.8f))},
         white, 16.0f, true},
        {"faint navy on cream", {Quad(nullptr, area, cream)}, Color(0.15f, 0.2f, 0.38f, 0.2f), 16.0f, false},
        // 3.5:1 is enough from 24 px on, not below.
        {"grey on white, large", {Quad(nullptr, area, paper)}, Color(0.5f, 0.5f, 0.5f, 1.0f), 24.0f, true},
        {"grey on white, small", {Quad(nullptr, area, paper)}, Color(0.5f, 0.5f, 0.5f, 1.0f), 20.0f, false},
        // Nothing painted: the black of the cleared screen.
        {"white on nothing", {}, white, 16.0f, true},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.items = c.under;
        // Added last, so the quads before it are what the text is painted on.
        list.items.push_back(TextRun(title, line, c.ink, c.pixels));
        const std::vector<Qorv::ScreenFinding> findings = Qorv::CheckScreen(list, scope, pictures);
        EXPECT_EQ(findings.empty(), c.reads) << c.what << "\n" << Joined(findings);
        // The emptiness test protects front(): the EXPECT above does not stop the test when a
        // finding is missing.
        if (!c.reads && !findings.empty()) {
            EXPECT_EQ(findings.front().element, "Title") << c.what;
            EXPECT_NE(findings.front().problem.find("contrast"), std::string::npos) << c.what;
        }
    }
}

TEST(ScreenCheck, OnlyThePartOfATextItsViewportShowsMustRead) {
    Engine::World world;
    Engine::SceneObject* row = world.CreateObject("Row");
    Qorv::PictureColours pictures;
    Qorv::ScreenCheckScope scope;
    scope.window = "Screen";
    scope.screen = {100.0f, 100.0f};
    const Color cream(0.99f, 0.96f, 0.90f, 1.0f), navy(0.15f, 0.2f, 0.38f, 1.0f);
    // A cream list over a navy frame; the line's right part runs past the list's viewport.
    for (const bool cut : {true, false}) {
        DrawList list;
        list.items.push_back(Quad(nullptr, Rect(0.0f, 0.0f, 100.0f, 100.0f), navy));
        list.items.push_back(Quad(nullptr, Rect(0.0f, 0.0f, 50.0f, 100.0f), cream));
        // The text runs from x = 10 to 90 while the cream ends at 50. From 50 on it is navy on
        // navy and cannot be read.
        DrawItem line = TextRun(row, Rect(10.0f, 40.0f, 80.0f, 20.0f), navy, 16.0f);
        // The clip rectangle is set in both rounds but counts only when this flag is on. With it,
        // the text is judged from 10 to 50, over cream alone.
        line.clipped = cut;
        line.clip = Rect(0.0f, 0.0f, 50.0f, 100.0f);
        list.items.push_back(line);
        const std::vector<Qorv::ScreenFinding> findings = Qorv::CheckScreen(list, scope, pictures);
        EXPECT_EQ(findings.empty(), cut) << (cut ? "cut by its viewport" : "all of it shown") << "\n" << Joined(findings);
    }
}

TEST(ScreenCheck, ImagesNeedAPictureUnlessTheirColourIsDesigned) {
    Engine::World world;
    Engine::SceneObject* icon = world.CreateObject("Icon");
    Qorv::PictureColours pictures;
    Qorv::ScreenCheckScope scope;
    scope.window = "Screen";
    scope.screen = {100.0f, 100.0f};
    const Rect rect(10.0f, 10.0f, 40.0f, 40.0f);
    struct Case {
        const char* what;
        DrawItem item;
        // Null when the item must pass without a finding.
        const char* finding;
    };
    // Only visible, plain white without a sprite is taken for an image that lacks its picture.
    // Another colour, zero alpha, or a place outside the 100 by 100 screen each clears it. A
    // sprite that is named but cannot be found is reported with different words.
    const Case cases[] = {
        {"plain white", Quad(icon, rect, Color(1.0f)), "without a picture"},
        {"a designed colour", Quad(icon, rect, Color(0.12f, 0.5f, 0.19f, 1.0f)), nullptr},
        {"invisible", Quad(icon, rect, Color(1.0f, 1.0f, 1.0f, 0.0f)), nullptr},
        {"off the screen", Quad(icon, Rect(200.0f, 200.0f, 40.0f, 40.0f), Color(1.0f)), nullptr},
        {"a missing picture", Quad(icon, rect, Color(1.0f), "UI/Common/no_such_picture"), "is missing"},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.items.push_back(c.item);
        const std::vector<Qorv::ScreenFinding> findings = Qorv::CheckScreen(list, scope, pictures);
        if (!c.finding) {
            EXPECT_TRUE(findings.empty()) << c.what << "\n" << Joined(findings);
            continue;
        }
        // Stops the test on a wrong count, so front() below has an element to return.
        ASSERT_EQ(findings.size(), 1u) << c.what << "\n" << Joined(findings);
        EXPECT_NE(findings.front().problem.find(c.finding), std::string::npos) << findings.front().ToString();
    }
}

TEST(ScreenCheck, AButtonTheScreensEdgeCutsIsFound) {
    Engine::World world;
    Engine::SceneObject* button = world.CreateObject("Exit");
    // This component is what makes a cut matter: the picture object has none, and the same
    // rectangle over the corner passes for it.
    button->AddComponent<Engine::UI::Button>();
    Engine::SceneObject* picture = world.CreateObject("Picture");
    Qorv::PictureColours pictures;
    Qorv::ScreenCheckScope scope;
    scope.window = "Level";
    scope.screen = {100.0f, 100.0f};
    const Color blue(0.2f, 0.3f, 0.8f, 1.0f);
    struct Case {
        const char* what;
        DrawItem item;
        bool cut;
    };
    DrawItem inViewport = Quad(button, Rect(80.0f, 10.0f, 40.0f, 40.0f), blue);
    inViewport.clipped = true;
    // The item spans x = 80 to 120 and the viewport reaches 150, beyond the screen's 100. The
    // viewport hides nothing of it, so the screen's edge is what cuts it.
    inViewport.clip = Rect(0.0f, 0.0f, 150.0f, 100.0f);
    DrawItem scrolledOut = inViewport;
    // This viewport ends at 90, inside the screen, so the item is cut before it reaches the edge.
    // That is ordinary scrolling and gives no finding.
    scrolledOut.clip = Rect(0.0f, 0.0f, 90.0f, 100.0f);
    // Half a pixel beyond the edge is tolerated as rounding, while 20 pixels on either side is a
    // finding.
    const Case cases[] = {
        {"inside", Quad(button, Rect(10.0f, 10.0f, 40.0f, 40.0f), blue), false},
        {"centred on the corner", Quad(button, Rect(-20.0f, -20.0f, 40.0f, 40.0f), blue), true},
        {"past the right edge", Quad(button, Rect(80.0f, 10.0f, 40.0f, 40.0f), blue), true},
        {"a rounding past the edge", Quad(button, Rect(-0.5f, 10.0f, 40.0f, 40.0f), blue), false},
        {"a picture that is no button", Quad(picture, Rect(-20.0f, -20.0f, 40.0f, 40.0f), blue), false},
        {"cut by a viewport inside the screen", scrolledOut, false},
        {"a viewport that leaves it cut", inViewport, true},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.items.push_back(c.item);
        const std::vector<Qorv::ScreenFinding> findings = Qorv::CheckScreen(list, scope, pictures);
        ASSERT_EQ(findings.size(), c.cut ? 1u : 0u) << c.what << "\n" << Joined(findings);
        if (c.cut) {
            EXPECT_NE(findings.front().problem.find("cut by the screen's edge"), std::string::npos);
        }
    }
}

TEST(ScreenCheck, NoStripElementIsDrawnAboveAnOpenWindowOrTakesThePointerThere) {
    Engine::World world;
    // Paths of strip elements are written below the UI root.
    Engine::SceneObject* root = world.CreateObject("UI");
    Engine::SceneObject* hud = world.CreateObject("Hud", root);
    Engine::SceneObject* button = world.CreateObject("Button", hud);
    Engine::SceneObject* window = world.CreateObject("WindowShop", root);
    Engine::SceneObject* backdrop = window;
    Qorv::PictureColours pictures;
    const Rect screen(0.0f, 0.0f, 100.0f, 100.0f);
    // Lies wholly inside the backdrop's rectangle, so the button and the window overlap in both
    // lists below.
    const Rect buttonRect(40.0f, 5.0f, 20.0f, 20.0f);
    const Color dim(0.0f, 0.0f, 0.0f, 0.6f), blue(0.11f, 0.37f, 0.7f, 1.0f);

    Qorv::ScreenCheckScope scope;
    scope.window = "WindowShop";
    scope.windowRoot = window;
    scope.strips = {hud};
    scope.screen = {100.0f, 100.0f};
    const Engine::SceneObject* top = backdrop;
    // Captures top by reference, so assigning top later changes the answer without building a new
    // scope. It gives the same object for any point.
    scope.raycastTop = [&](glm::vec2) { return top; };

    // The good case: the button is painted first, the backdrop covers it, and the pointer meets
    // the backdrop.
    DrawList below;
    below.items = {Quad(button, buttonRect, blue), Quad(backdrop, screen, dim)};
    EXPECT_TRUE(Qorv::CheckScreen(below, scope, pictures).empty()) << Joined(Qorv::CheckScreen(below, scope, pictures));

    // Drawn under the window but still hit where the window lies.
    top = button;
    std::vector<Qorv::ScreenFinding> findings = Qorv::CheckScreen(below, scope, pictures);
    ASSERT_EQ(findings.size(), 1u) << Joined(findings);
    EXPECT_EQ(findings.front().element, "Hud/Button");
    EXPECT_NE(findings.front().problem.find("takes the pointer"), std::string::npos) << findings.front().ToString();

    // Set back so that the reversed order of painting is the only thing wrong in the next list,
    // and one finding is expected again.
    top = backdrop;
    DrawList above;
    above.items = {Quad(backdrop, screen, dim), Quad(button, buttonRect, blue)};
    findings = Qorv::CheckScreen(above, scope, pictures);
    ASSERT_EQ(findings.size(), 1u) << Joined(findings);
    EXPECT_EQ(findings.front().window, "WindowShop");
    EXPECT_NE(findings.front().problem.find("drawn above the window"), std::string::npos) << findings.front().ToString();
}

} // namespace
