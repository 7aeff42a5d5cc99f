// The draw list and raycast targets are rebuilt only where something changed. After every kind of
// change, what the partial build gives must be exactly what a build of everything gives.

#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <iomanip>
#include <sstream>

namespace UiTest {

namespace {

// Turns one draw item into a line of text, so two whole lists compare with a single EXPECT_EQ and
// a mismatch prints readably. Only the fields written here are compared, so a change in one that
// is left out goes unnoticed. An item without a source is named "?".
std::string Describe(const DrawItem& item) {
    std::ostringstream s;
    // Every digit of a float: moved items must be exactly where drawing them again puts them.
    s << std::setprecision(9) << (item.source ? item.source->Name() : "?") << (item.kind == DrawItem::Kind::Text ? " text " : " quad ");
    // The precision set above holds for every number that follows; nine significant digits are
    // enough to tell any two different floats apart.
    for (const glm::vec2& c : item.corners) s << c.x << "," << c.y << " ";
    s << "rect " << item.rect.x << "," << item.rect.y << "," << item.rect.width << "," << item.rect.height;
    s << " color " << item.color.r << "," << item.color.g << "," << item.color.b << "," << item.color.a;
    // The clip rectangle counts only when the item is clipped; what an unclipped item holds there
    // makes no difference.
    if (item.clipped) s << " clip " << item.clip.x << "," << item.clip.y << "," << item.clip.width << "," << item.clip.height;
    s << " order " << item.sortingOrder << " scale " << item.scale << " '" << item.sprite << "' '" << item.text
      << "' " << item.fontSize << " fill " << item.fillAmount;
    return s.str();
}

// A canvas with a 300 x 200 clipped viewport at (100, 100) holding eight rows of 60 units, each
// an image with a text and an icon; the first three show. Beside the viewport, a window under a
// canvas group and an overlay canvas that sorts on its own.
class PartialRebuild : public UiFixture {
protected:
    // Sizes are chosen so that some rows lie in the clip and others wholly outside it, since both
    // kinds must follow changes correctly.
    PartialRebuild() {
        canvas = MakeCanvas();
        viewport = Box(canvas, "Viewport", Rect(100, 100, 300, 200));
        viewport->AddComponent<RectMask>();
        content = Box(viewport, "Content", Rect(0, 0, 300, 200));
        for (int r = 0; r < 8; ++r) AddRow(r);
        SceneObject* window = ImageBox(canvas, "Window", Rect(500, 100, 200, 200));
        window->AddComponent<CanvasGroup>();
        ImageBox(window, "WindowIcon", Rect(10, 10, 50, 50));
        SceneObject* overlay = ImageBox(canvas, "Overlay", Rect(600, 500, 100, 100));
        auto* own = overlay->AddComponent<Canvas>();
        own->SetOverrideSorting(true);
        own->SetSortingOrder(5);
        ImageBox(overlay, "OverlayIcon", Rect(0, 0, 20, 20));
        // Builds one frame up front, so the first change of a test meets a scene that has already
        // been through a frame.
        Step();
    }

    // Also called by the cases for rows 8, 9 and 10. The number goes into the names of the row,
    // its label and its icon, and Row() and Label() find them by it, so it must be unique. Row 2
    // lands at y 140 - 120 = 20 and row 6 at 140 - 360 = -220, far below the viewport's bottom at
    // 0.
    SceneObject* AddRow(int r) {
        // Row 0 at the viewport's top, each next one 60 lower.
        SceneObject* row = ImageBox(content, "Row" + std::to_string(r), Rect(0, 140.0f - 60.0f * r, 300, 50));
        SceneObject* label = Box(row, "Label" + std::to_string(r), Rect(60, 10, 200, 30));
        label->AddComponent<Text>()->SetText("Row " + std::to_string(r));
        ImageBox(row, "Icon" + std::to_string(r), Rect(5, 5, 40, 40));
        return row;
    }

    // Looks the row up by name on each call, not by index, because the cases reorder, add and
    // destroy rows. Row 4 can't be asked for after the case that destroys it.
    SceneObject* Row(int r) { return content->FindChild("Row" + std::to_string(r)); }
    // Checks nothing on the way, so the row and its label must both exist.
    Text* Label(int r) { return Row(r)->FindChild("Label" + std::to_string(r))->GetComponent<Text>(); }

    // Keeps the order of the draw list, so items that are equal but drawn in another order fail
    // the comparison too.
    std::vector<std::string> Items() {
        std::vector<std::string> out;
        for (const DrawItem& item : Draw().items) out.push_back(Describe(item));
        return out;
    }

    // The topmost target under points every 25 units over the screen, by name.
    std::vector<std::string> Hits() {
        // 32 lines of 40 points make 1280 entries, always in the same order, so two results
        // compare point by point. The grid keeps this size even after a case enlarges the screen.
        std::vector<std::string> out;
        for (float y = 0.0f; y < 800.0f; y += 25.0f)
            for (float x = 0.0f; x < 1000.0f; x += 25.0f) {
                const RaycastResult hit = System().RaycastTop({x, y});
                out.push_back(hit ? hit.object->Name() : "-");
            }
        return out;
    }

    // The name goes into the failure trace; the change runs once, inside the loop below.
    struct Case {
        const char* name;
        std::function<void()> change;
    };

    // Each change in turn: the partial build that follows gives exactly the items and hits of a
    // build of everything.
    void ExpectEachAsABuildOfEverything(const std::vector<Case>& cases) {
        // The changes add up: nothing is undone between cases, so each one starts from the scene
        // the one before it left.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.change();
            Step();
            // Items and hits must both be taken before the canvas is switched off and on, as that
            // discards the partial result under test.
            const std::vector<std::string> partial = Items();
            const std::vector<std::string> partialHits = Hits();
            // Everything again, every subtree's bounds measured anew.
            canvas->SetActive(false);
            // No Step comes between this and the second reading, so both readings describe the
            // same frame and only the way of building differs.
            canvas->SetActive(true);
            EXPECT_EQ(partial, Items());
            EXPECT_EQ(partialHits, Hits());
        }
    }

    SceneObject* canvas = nullptr;
    SceneObject* viewport = nullptr;
    SceneObject* content = nullptr;
};

} // namespace

// One long scenario rather than independent cases: positions, paddings and the rows present carry
// over, so inserting, removing or reordering a case can shift the numbers that later ones rely on.
TEST_F(PartialRebuild, GivesWhatABuildOfEverythingGives) {
    const std::vector<Case> cases = {
        {"a shown text changes", [this] { Label(1)->SetText("<b>Row</b> one, longer now"); }},
        {"a hidden text changes", [this] { Label(6)->SetText("Six"); }},
        {"the content scrolls the hidden rows in",
         [this] { RectTransform::Of(content)->SetAnchoredPosition({0.0f, 250.0f}); }},
        {"and halfway back", [this] { RectTransform::Of(content)->SetAnchoredPosition({0.0f, 95.0f}); }},
        {"a row goes inactive", [this] { Row(3)->SetActive(false); }},
        {"and active again", [this] { Row(3)->SetActive(true); }},
        {"a row comes amid the others",
         [this] { AddRow(8)->SetSiblingIndex(2); }},
        {"a row is destroyed", [this] { world.DestroyImmediate(Row(4)); }},
        {"rows change places", [this] { Row(0)->SetAsLastSibling(); }},
        {"an image's colour", [this] { Row(2)->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1)); }},
        {"a raycast target off",
         [this] { Row(2)->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"a group goes transparent",
         [this] { canvas->FindChild("Window")->GetComponent<CanvasGroup>()->SetAlpha(0.0f); }},
        {"and blocks no more",
         [this] {
             auto* group = canvas->FindChild("Window")->GetComponent<CanvasGroup>();
             // Alpha goes back above 0 while raycasts stop being blocked, so the window returns to
             // the draw list but must not return to the hits.
             group->SetAlpha(0.5f);
             group->SetBlocksRaycasts(false);
         }},
        {"the mask is off", [this] { viewport->GetComponent<RectMask>()->SetEnabled(false); }},
        {"and on", [this] { viewport->GetComponent<RectMask>()->SetEnabled(true); }},
        {"a row turns", [this] { Row(1)->SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1))); }},
        {"a row grows", [this] { Row(1)->SetLocalScale(glm::vec3(1.5f, 1.5f, 1.0f)); }},
        {"a hidden image paints outside the clip",
         [this] { Row(7)->GetComponent<Image>()->SetMaskable(false); }},
        {"a hidden text runs over its rectangle",
         [this] { Label(6)->SetVerticalOverflow(VerticalWrapMode::Overflow); }},
        {"a hidden icon moves into the viewport",
         [this] { RectTransform::Of(Row(5)->FindChild("Icon5"))->SetAnchoredPosition({5.0f, 300.0f}); }},
        {"the overlay sorts anew",
         [this] { canvas->FindChild("Overlay")->GetComponent<Canvas>()->SetSortingOrder(-1); }},
        {"the overlay's icon changes",
         [this] {
             canvas->Find("Overlay/OverlayIcon")->GetComponent<Image>()->SetColor(Color(0, 1, 0, 1));
         }},
        {"the screen changes size", [this] { Screen::Headless().SetSize(1200, 900); }},
        {"the viewport moves", [this] { RectTransform::Of(viewport)->SetAnchoredPosition({50, 50}); }},
        // Moves alone: the items of what did not change are moved, not drawn again.
        {"the content scrolls by fractions of a unit, many times",
         [this] {
             // Every step is a build of its own, but the comparison comes only after the fortieth,
             // at 14.8. Errors that add up from moving items again and again would show there. The
             // position is computed from i each time, so the input itself gathers none.
             for (int i = 1; i <= 40; ++i) {
                 RectTransform::Of(content)->SetAnchoredPosition({0.0f, 0.37f * static_cast<float>(i)});
                 Step();
             }
         }},
        {"a row's label of three lines crosses the clip's edge: its last line is cut",
         [this] {
             Label(2)->SetText("one\ntwo\nthree");
             RectTransform::Of(Label(2)->Owner())->SetSizeDelta({200.0f, 90.0f});
             Step();
             // The text gives one item per line. An ASSERT in a case leaves only this lambda; the
             // comparison with the full build still runs.
             ASSERT_EQ(Draw().Of(Label(2)->Owner()).size(), 3u);
             // The content stands at 14.8 from the scrolling above, so the row lands at -70 and
             // its label, 10 higher and 90 tall, spans -60 to 30. Only its top 30 units are inside
             // the clip, too few for the third line.
             RectTransform::Of(Row(2))->SetAnchoredPosition({0.0f, -84.8f});
             Step();
             EXPECT_EQ(Draw().Of(Label(2)->Owner()).size(), 2u);
         }},
        {"and rises until it comes back",
         [this] {
             // Now the label's top is at 14.8 - 70 + 10 + 90 = 44.8, which makes room for the
             // third line. The item dropped before has to be drawn again, since there is nothing
             // left to move.
             RectTransform::Of(Row(2))->SetAnchoredPosition({0.0f, -70.0f});
             Step();
             EXPECT_EQ(Draw().Of(Label(2)->Owner()).size(), 3u);
         }},
        {"and leaves the clip wholly", [this] { RectTransform::Of(Row(2))->SetAnchoredPosition({0.0f, -170.0f}); }},
        {"and comes back", [this] { RectTransform::Of(Row(2))->SetAnchoredPosition({3.25f, 0.5f}); }},
        {"a row with a mask of its own moves",
         [this] {
             Row(1)->AddComponent<RectMask>();
             Step();
             // From x 150 the 200 wide label ends at 350, 50 past the row's width of 300, so the
             // row's own mask has something to cut.
             RectTransform::Of(Label(1)->Owner())->SetAnchoredPosition({150.0f, 10.0f});
             // This frame takes in the mask and the label's new place, leaving the row's move as
             // the only change in the last one.
             Step();
             RectTransform::Of(Row(1))->SetAnchoredPosition({-20.5f, 5.0f});
         }},
        {"a row whose label draws its own character quads moves",
         [this] {
             Text* label = Label(0);
             CharacterQuad q;
             q.character = "Q";
             // A quad 15 wide and 20 high, its corners running from the lower left up and around.
             q.corners = {glm::vec2(0, 0), glm::vec2(0, 20), glm::vec2(15, 20), glm::vec2(15, 0)};
             q.fontSize = 14;
             label->SetCharacterQuads({q});
             Step();
             RectTransform::Of(Row(0))->SetAnchoredPosition({7.5f, -2.25f});
         }},
        // Rows a layout group places: its padding moves them, or moves and resizes them.
        {"the content lays its rows out as a column",
         [this] {
             auto* column = content->AddComponent<VerticalLayoutGroup>();
             column->SetSpacing(6.0f);
             column->SetChildControlWidth(true);
             column->SetChildForceExpandHeight(false);
         }},
        {"the column's top padding moves every row",
         [this] { content->GetComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 7, 0}); }},
        {"the column's side padding makes every row narrower",
         [this] { content->GetComponent<VerticalLayoutGroup>()->SetPadding({5, 9, 7, 0}); }},
        // A row that only got narrower or wider keeps the height of its bounds; what changes them
        // must still reach it.
        {"the column leaves the rows their heights, and two more come: the lower ones leave the viewport",
         [this] {
             // With heights left alone, the ten rows now present need 10 * 50 + 9 * 6 + 7 = 561
             // units, far more than the viewport's 200, so the last ones end up below it.
             content->GetComponent<VerticalLayoutGroup>()->SetChildControlHeight(false);
             AddRow(9);
             AddRow(10);
             for (SceneObject* row : content->Children()) RectTransform::Of(row)->SetSizeDelta({300.0f, 50.0f});
         }},
        {"a hidden row only gets narrower, then its icon grows up into the viewport",
         [this] {
             // Side paddings of 8 and 12 leave the rows 300 - 20 = 280 wide instead of 286; the
             // top padding stays at 7, so they don't move up or down.
             content->GetComponent<VerticalLayoutGroup>()->SetPadding({8, 12, 7, 0});
             // The narrowing must be built in a frame of its own, before the icon grows; done
             // together, the two changes would not test whether the growth still reaches a row
             // whose bounds were kept.
             Step();
             SceneObject* icon = Row(9)->FindChild("Icon9");
             // Guards the premise: were the icon already drawn, its appearance below would prove
             // nothing.
             ASSERT_TRUE(Draw().Of(icon).empty());
             RectTransform::Of(icon)->SetSizeDelta({40.0f, 600.0f});
             Step();
             EXPECT_EQ(Draw().Of(icon).size(), 1u);
         }},
        {"a hidden row's icon, turned upright, only gets wider up into the viewport",
         [this] {
             SceneObject* icon = Row(10)->FindChild("Icon10");
             // After a quarter turn the icon's width runs upward, so a change of width alone
             // changes how high the row's subtree reaches.
             icon->SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)));
             Step();
             content->GetComponent<VerticalLayoutGroup>()->SetPadding({5, 9, 7, 0});
             Step();
             ASSERT_TRUE(Draw().Of(icon).empty());
             RectTransform::Of(icon)->SetSizeDelta({700.0f, 40.0f});
             Step();
             EXPECT_EQ(Draw().Of(icon).size(), 1u);
         }},
        {"the rows get wider as the viewport reaches down over a hidden row's tall icon",
         [this] {
             SceneObject* icon = Row(9)->FindChild("Icon9");
             const float viewBottom = RectTransform::Of(viewport)->ScreenRect().y;
             const float iconBottom = RectTransform::Of(icon)->ScreenRect().y;
             // Its top 30 units below the viewport, the row's own rectangle farther down.
             RectTransform::Of(icon)->SetSizeDelta({40.0f, viewBottom - 30.0f - iconBottom});
             Step();
             ASSERT_TRUE(Draw().Of(icon).empty());
             content->GetComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 7, 0});
             auto* view = RectTransform::Of(viewport);
             // The viewport grows by 100 and moves down by 100, so its top stays put and its
             // bottom drops. The icon's top, 30 below the old bottom, is then 70 above the new
             // one.
             view->SetSizeDelta(view->SizeDelta() + glm::vec2(0.0f, 100.0f));
             view->SetAnchoredPosition(view->AnchoredPosition() - glm::vec2(0.0f, 100.0f));
             auto* scrolled = RectTransform::Of(content);
             // The content hangs on the viewport, so it is raised by the same 100 to stay where it
             // was on the screen. All of this happens before one Step, so the wider rows and the
             // larger clip meet in the same build.
             scrolled->SetAnchoredPosition(scrolled->AnchoredPosition() + glm::vec2(0.0f, 100.0f));
             Step();
             // The row's own rectangle is still outside; only its icon reaches in, so skipping the
             // subtree on the row's rectangle alone would lose it.
             EXPECT_TRUE(Draw().Of(Row(9)).empty());
             EXPECT_EQ(Draw().Of(icon).size(), 1u);
         }},
    };
    ExpectEachAsABuildOfEverything(cases);
}

// A canvas that sorts on its own is drawn in its own batch and counts nothing to the bounds of the
// row that holds it; when it stops, or goes, the row's subtree reaches as far as it does.
TEST_F(PartialRebuild, ACanvasInAHiddenRowThatStopsSortingOnItsOwnIsDrawnWithTheRow) {
    // Row 6 lies at -220, so this image spans 40 to 80 in the viewport while its row is hidden.
    SceneObject* own = ImageBox(Row(6), "OwnCanvas", Rect(5, 260, 40, 40)); // up in the viewport
    auto* ownCanvas = own->AddComponent<Canvas>();
    ownCanvas->SetOverrideSorting(true);
    Step();
    // The starting point: the row gives nothing, yet the canvas inside it is drawn.
    ASSERT_TRUE(Draw().Of(Row(6)).empty());
    ASSERT_EQ(Draw().Of(own).size(), 1u);
    // The lambdas capture locals by reference, which works because they all run before this call
    // returns.
    ExpectEachAsABuildOfEverything({
        {"it stops sorting on its own", [&] { ownCanvas->SetOverrideSorting(false); }},
        {"and sorts on its own again", [&] { ownCanvas->SetOverrideSorting(true); }},
        {"and its canvas is turned off", [&] { ownCanvas->SetEnabled(false); }},
        {"and on", [&] { ownCanvas->SetEnabled(true); }},
    });
    // After all the switching it sorts on its own again and is drawn exactly once, neither lost
    // nor doubled.
    EXPECT_EQ(Draw().Of(own).size(), 1u);
}

TEST_F(PartialRebuild, RowsOutsideTheClipAddNothing) {
    // Of() here counts the object's own items: the row's label and icon are not part of this 1.
    EXPECT_EQ(Draw().Of(Row(0)).size(), 1u);
    EXPECT_EQ(Draw().Of(Label(2)->Owner()).size(), 1u);
    // Starts at 4 because row 3 spans -40 to 10 and still reaches 10 units into the clip; row 4
    // ends at -50.
    for (int r = 4; r < 8; ++r) {
        EXPECT_TRUE(Draw().Of(Row(r)).empty()) << r;
        EXPECT_TRUE(Draw().Of(Label(r)->Owner()).empty()) << r;
    }
    // Scrolled in, they are drawn, and the first rows leave.
    RectTransform::Of(content)->SetAnchoredPosition({0.0f, 300.0f});
    // 300 is five row steps of 60: row 6 rises from -220 to 80, where row 1 was, and row 0 goes to
    // 440, past the clip's top at 200.
    Step();
    EXPECT_TRUE(Draw().Of(Row(0)).empty());
    EXPECT_EQ(Draw().Of(Row(6)).size(), 1u);
    EXPECT_EQ(Draw().Of(Label(6)->Owner()).at(0)->text, "Row 6");
}

} // namespace UiTest
