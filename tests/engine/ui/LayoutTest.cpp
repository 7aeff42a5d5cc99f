/*
 * Checks where layout groups, grids and content size fitters put UI objects, mostly by comparing
 * screen rectangles with sums worked out by hand. Rectangles have their origin at the bottom left,
 * so a first row or a top item has the larger y. The last part builds the same screen in two
 * worlds, changes one after it has been laid out and the other before, and expects the same
 * rectangles from both. That guards the partial layout path against drifting from the full one.
 */
#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <map>

namespace UiTest {

class Layout : public UiFixture {
protected:
    // A child with the sizes a layout element gives it.
    SceneObject* Sized(SceneObject* parent, const std::string& name, glm::vec2 preferred, glm::vec2 min = {-1, -1},
                       glm::vec2 flexible = {-1, -1}) {
        // The -1 defaults stand for a size the caller does not state, so a test names only the
        // sizes it is about.
        SceneObject* o = CreateUIObject(world, name, parent);
        auto* e = o->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        return o;
    }
    // The screen rectangles of the children of an object.
    std::vector<Rect> ChildRects(SceneObject* o) {
        // Some tests call this without a Step first, so they also rely on ScreenRect reflecting
        // changes whose layout is still pending.
        std::vector<Rect> out;
        for (SceneObject* c : o->Children()) out.push_back(RectTransform::Of(c)->ScreenRect());
        return out;
    }
};

// ---- rows and columns ----

TEST_F(Layout, AHorizontalGroupPlacesItsChildrenInARow) {
    struct Case {
        const char* name;
        bool controlWidth, expandWidth, controlHeight, expandHeight;
        TextAnchor alignment;
        std::vector<Rect> expected; // the group is 400 x 100 at (0, 0); padding 10, 10, 5, 5; spacing 10
    };
    // Inside the padding the row is 380 wide; two gaps of 10 leave 360 for the children. They
    // prefer 50 + 80 + 30 = 160, so 200 is spare and each of the three gets a third of it.
    const float third = 200.0f / 3.0f;
    // For the aligned cases the children and gaps take 180 of the 380. Right alignment shifts them
    // by the 200 left over, from x = 10 to 210, and centring by half of it, to 110. Vertically
    // each child is aligned on its own in the 90 of height: centred, the one 20 high starts at 5 +
    // 35 = 40.
    const Case cases[] = {
        {"preferred sizes, upper left", true, false, true, false, TextAnchor::UpperLeft,
         {Rect(10, 75, 50, 20), Rect(70, 65, 80, 30), Rect(160, 85, 30, 10)}},
        {"spare room shared", true, true, true, true, TextAnchor::UpperLeft,
         {Rect(10, 5, 50 + third, 90), Rect(20 + 50 + third, 5, 80 + third, 90),
          Rect(30 + 130 + 2 * third, 5, 30 + third, 90)}},
        {"right aligned", true, false, true, false, TextAnchor::UpperRight,
         {Rect(210, 75, 50, 20), Rect(270, 65, 80, 30), Rect(360, 85, 30, 10)}},
        {"centred", true, false, true, false, TextAnchor::MiddleCenter,
         {Rect(110, 40, 50, 20), Rect(170, 35, 80, 30), Rect(260, 45, 30, 10)}},
        {"children keep their own size", false, false, false, false, TextAnchor::LowerLeft,
         {Rect(10, 5, 40, 40), Rect(60, 5, 40, 40), Rect(110, 5, 40, 40)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps group settings and children from one case out of the
        // next.
        Engine::World w;
        SceneObject* row = BoxIn(w, CanvasIn(w), "Row", Rect(0, 0, 400, 100));
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        // The first two values are the horizontal padding and the last two the vertical.
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildAlignment(c.alignment);
        const glm::vec2 sizes[] = {{50, 20}, {80, 30}, {30, 10}};
        for (int i = 0; i < 3; ++i) {
            SceneObject* child = CreateUIObject(w, "C" + std::to_string(i), row);
            // This matters in the case where the group controls neither axis: children stay 40
            // wide and start 50 apart, at 10, 60 and 110. In the other cases the preferred sizes
            // below win over it.
            RectTransform::Of(child)->SetSizeDelta({40, 40}); // used when the group does not size it
            auto* e = child->AddComponent<LayoutElement>();
            e->SetPreferredWidth(sizes[i].x);
            e->SetPreferredHeight(sizes[i].y);
        }
        w.Step(kDt);
        std::vector<Rect> got;
        for (SceneObject* child : row->Children()) got.push_back(RectTransform::Of(child)->ScreenRect());
        ASSERT_EQ(got.size(), c.expected.size());
        // Compared with a tolerance because the shares of a third have no exact float value.
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3f) << i;
            EXPECT_NEAR(got[i].width, c.expected[i].width, 1e-3f) << i;
            EXPECT_NEAR(got[i].height, c.expected[i].height, 1e-3f) << i;
        }
    }
}

// The blend is the same fraction for each child: (80 - 40) / (120 - 40) = 0.5 of the way from
// minimum to preferred, so 20 + 0.5 x 40 = 40.
TEST_F(Layout, AColumnTooShortForPreferredSizesBlendsTowardsTheMinimum) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* column = Box(canvas, "Column", Rect(0, 0, 100, 80));
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // Only the vertical stretching is turned off. Across the column the children still fill the
    // full 100, although they prefer 50.
    group->SetChildForceExpandHeight(false);
    Sized(column, "A", {50, 60}, {0, 20});
    Sized(column, "B", {50, 60}, {0, 20});
    // Min 40 in all, preferred 120, room 80: halfway, 40 each, from the top.
    EXPECT_EQ(ChildRects(column), (std::vector<Rect>{Rect(0, 40, 100, 40), Rect(0, 0, 100, 40)}));
    // The sizes the group reports are sums over its children and do not shrink with the room it
    // was given.
    EXPECT_FLOAT_EQ(group->MinHeight(), 40.0f);
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 120.0f);
}

TEST_F(Layout, FlexibleSizesShareTheSpareRoomAndIgnoredChildrenKeepTheirPlace) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* row = Box(canvas, "Row", Rect(0, 0, 300, 50));
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // With forced expansion on, the fixed child would take a share of the spare room too. Off,
    // only the flexible weights count.
    group->SetChildForceExpandWidth(false);
    Sized(row, "Fixed", {100, 50});
    Sized(row, "One", {0, 50}, {-1, -1}, {1, -1});
    Sized(row, "Two", {0, 50}, {-1, -1}, {2, -1});
    SceneObject* badge = Box(row, "Badge", Rect(280, 30, 20, 20));
    badge->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const auto rects = ChildRects(row);
    EXPECT_EQ(rects[0], Rect(0, 0, 100, 50));
    // The fixed child leaves 300 - 100 = 200, split 1 to 2 by weight. Both flexible children
    // prefer a width of 0, so their share is their whole width.
    EXPECT_FLOAT_EQ(rects[1].width, 200.0f / 3.0f);
    EXPECT_FLOAT_EQ(rects[2].width, 400.0f / 3.0f);
    // The ignored badge keeps the rectangle it was created with, and it took no room from the
    // other three.
    EXPECT_EQ(rects[3], Rect(280, 30, 20, 20));
    // Taken back into layout, the badge gets its place at the end.
    badge->GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    EXPECT_EQ(ChildRects(row).size(), 4u);
    // Its layout element states no sizes and the two flexible children use up the spare room, so
    // the group sets its width from 20 to 0.
    EXPECT_FLOAT_EQ(RectTransform::Of(badge)->ScreenRect().width, 0.0f);
}

// ---- grids ----

TEST_F(Layout, AGridFillsCellsFromItsStartCorner) {
    // The width of 330 holds three cells, since 3 x 100 + 2 x 10 = 320 and a fourth would need
    // 430. From the top, the first row starts at 400 - 50 = 350 and the second at 350 - 5 - 50 =
    // 295. The start corner only changes the order inside the block of cells, while the block
    // itself stays at the upper left of the grid. So the lower left case begins at y = 295, not 0,
    // and the upper right one at x = 110, not 230.
    struct Case {
        const char* name;
        GridConstraint constraint;
        int count;
        GridCorner corner;
        GridAxis axis;
        std::vector<glm::vec2> expected; // bottom-left corners of the first four cells
    };
    // A grid 330 x 400 at (0, 0): cells 100 x 50 with spacing 10 x 5; 3 fit a row.
    const Case cases[] = {
        {"as many as fit, rows first", GridConstraint::Flexible, 0, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 350}, {110, 350}, {220, 350}, {0, 295}}},
        {"two columns", GridConstraint::FixedColumnCount, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 350}, {110, 350}, {0, 295}, {110, 295}}},
        {"from the upper right", GridConstraint::FixedColumnCount, 2, GridCorner::UpperRight, GridAxis::Horizontal,
         {{110, 350}, {0, 350}, {110, 295}, {0, 295}}},
        {"columns first", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft, GridAxis::Vertical,
         {{0, 350}, {0, 295}, {110, 350}, {110, 295}}},
        {"from the lower left", GridConstraint::FixedColumnCount, 3, GridCorner::LowerLeft, GridAxis::Horizontal,
         {{0, 295}, {110, 295}, {220, 295}, {0, 350}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World w;
        SceneObject* grid = BoxIn(w, CanvasIn(w), "Grid", Rect(0, 0, 330, 400));
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 50});
        g->SetSpacing({10, 5});
        g->SetConstraint(c.constraint);
        // The flexible case has no count, shown by 0 in the table, so the setter is left out for
        // it.
        if (c.count > 0) g->SetConstraintCount(c.count);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        for (int i = 0; i < 4; ++i) CreateUIObject(w, "Cell" + std::to_string(i), grid);
        w.Step(kDt);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Rect r = RectTransform::Of(grid->Child(i))->ScreenRect();
            EXPECT_EQ(r.Min(), c.expected[i]) << "cell " << i;
            // The cells are created without a size of their own, so this size can only come from
            // the grid.
            EXPECT_EQ(r.Size(), glm::vec2(100, 50)) << "cell " << i;
        }
    }
}

TEST_F(Layout, AGridReportsTheRoomItsRowsNeed) {
    SceneObject* canvas = MakeCanvas();
    // The height of 10 is far too small on purpose: the fitter has to replace it with the height
    // the rows need.
    SceneObject* grid = Box(canvas, "Grid", Rect(0, 0, 330, 10));
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetPadding({4, 6, 8, 2});
    g->SetConstraint(GridConstraint::FixedColumnCount);
    g->SetConstraintCount(3);
    // Seven cells in three columns need a third row for the last one, so the row count has to
    // round up.
    for (int i = 0; i < 7; ++i) CreateUIObject(world, "Cell", grid);
    grid->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Step();
    // 3 rows: 10 of padding + 3 x 50 + 2 x 5; 3 columns: 10 + 3 x 100 + 2 x 10.
    EXPECT_FLOAT_EQ(g->PreferredHeight(), 170.0f);
    // The width is not fitted here. The padding and cell sizes are chosen so that the preferred
    // width equals the 330 the box already has.
    EXPECT_FLOAT_EQ(g->PreferredWidth(), 330.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(grid)->GetRect().height, 170.0f);
}

// ---- fitting ----

TEST_F(Layout, AContentSizeFitterSizesItsObjectToWhatItHolds) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* list = Box(canvas, "List", Rect(0, 800, 300, 10));
    // With the pivot at the top, the upper edge stays at y = 800 while the height changes, so the
    // expected bottom edge is 800 minus the height.
    RectTransform::Of(list)->SetPivot({0, 1}); // grows downwards from the top
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({5, 5, 10, 10});
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    // Preferred height: 20 of padding + 3 x 40 + 2 gaps of 4 = 148. Minimum height: 20 + 3 x 30 +
    // 8 = 118.
    for (int i = 0; i < 3; ++i) Sized(list, "Item", {100, 40}, {-1, 30});
    Step();
    // The width stays at 300 because no horizontal fit has been set yet.
    EXPECT_EQ(RectTransform::Of(list)->ScreenRect(), Rect(0, 800 - 148, 300, 148));
    fitter->SetVerticalFit(FitMode::MinSize);
    Step();
    EXPECT_EQ(RectTransform::Of(list)->GetRect().height, 118.0f);
    // Both axes; a fourth item makes the list grow.
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    Sized(list, "Item", {100, 40});
    Step();
    // Width is 5 + 5 + 100 = 110. Height is 20 + 4 x 40 + 3 x 4 = 192.
    EXPECT_EQ(RectTransform::Of(list)->GetRect().Size(), glm::vec2(110, 192));
}

TEST_F(Layout, ALabelWithAFitterTakesItsTextsSize) {
    SceneObject* canvas = MakeCanvas();
    // The box starts smaller than the text, so the final size cannot be left over from its
    // creation.
    SceneObject* label = Box(canvas, "Label", Rect(0, 0, 10, 10));
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    Step();
    // The expected size comes from the same face the label uses, so the test does not depend on
    // the metrics of a particular font.
    const FontFace& face = Fonts::Get(kDefaultFont, 20, FontStyle::Normal);
    EXPECT_EQ(RectTransform::Of(label)->GetRect().Size(), glm::vec2(face.Measure("Hello"), face.LineHeight()));
    text->SetText("Hello, world");
    Step();
    // Added up from word, space and word, because the exact comparison allows no difference
    // between summed pieces and one measurement of the whole string.
    EXPECT_EQ(RectTransform::Of(label)->GetRect().width, face.Measure("Hello,") + face.Measure(" ") + face.Measure("world"));
}

// ---- only what changed, exactly as a full layout ----

namespace {

// A list screen: rows of an icon, a column of two texts and a button, above a grid of cells.
void BuildScreen(Engine::World& w) {
    // Both worlds of a comparison are built by this function, and the changes find their objects
    // by path. Renaming or moving an object here therefore means updating the paths in the cases
    // below.
    SceneObject* canvas = CanvasIn(w);
    SceneObject* list = CreateUIObject(w, "List", canvas);
    RectTransform* listRect = RectTransform::Of(list);
    // The anchors stretch the list along the top edge of the canvas, so its width follows the
    // canvas, less 40. Its height starts at 0 and comes from the fitter. Width thus flows down
    // into the rows and height flows back up, which is what makes a partial layout hard to get
    // right.
    listRect->SetAnchorMin({0, 1});
    listRect->SetAnchorMax({1, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({-40, 0});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int r = 0; r < 4; ++r) {
        SceneObject* row = CreateUIObject(w, "Row" + std::to_string(r), list);
        auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
        rowGroup->SetPadding({8, 8, 4, 4});
        rowGroup->SetSpacing(10);
        // Without forced expansion the flexible info column is the one that takes the spare width,
        // while icon and button keep their preferred widths.
        rowGroup->SetChildForceExpandWidth(false);
        rowGroup->SetChildAlignment(TextAnchor::MiddleLeft);
        SceneObject* icon = CreateUIObject(w, "Icon", row);
        icon->AddComponent<Image>()->SetSprite(SpriteOf("icon.png", {64, 64}));
        SceneObject* info = CreateUIObject(w, "Info", row);
        info->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        info->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        SceneObject* title = CreateUIObject(w, "Title", info);
        title->AddComponent<Text>()->SetText("Ship " + std::to_string(r));
        SceneObject* about = CreateUIObject(w, "About", info);
        auto* aboutText = about->AddComponent<Text>();
        aboutText->SetText("Earns while you are away");
        aboutText->SetFontSize(12);
        if (r == 3) {
            // Cells under the texts: how many fit a line, so the height, follows the row's width.
            SceneObject* badges = CreateUIObject(w, "Badges", info);
            badges->AddComponent<GridLayoutGroup>()->SetCellSize({90, 90});
            for (int i = 0; i < 6; ++i) CreateUIObject(w, "Badge" + std::to_string(i), badges)->AddComponent<Image>();
        }
        SceneObject* button = CreateUIObject(w, "Button", row);
        button->AddComponent<Image>();
        auto* size = button->AddComponent<LayoutElement>();
        size->SetPreferredWidth(120);
        size->SetPreferredHeight(44);
    }
    SceneObject* grid = CreateUIObject(w, "Grid", canvas);
    // This grid has a fixed size and no fitter, so a change in it should not disturb the list.
    RectTransform::Of(grid)->SetSizeDelta({500, 200});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({90, 90});
    for (int i = 0; i < 6; ++i) CreateUIObject(w, "Cell" + std::to_string(i), grid)->AddComponent<Image>();
}

// Rectangles are keyed by path, so siblings need different names or one would overwrite the other;
// that is why names carry an index. Inactive objects are left out, which makes a hidden row show
// up as missing entries.
void Collect(SceneObject* o, std::map<std::string, Rect>& out) {
    if (RectTransform* rt = RectTransform::Of(o); rt && o->ActiveInHierarchy()) out[o->Path()] = rt->ScreenRect();
    for (SceneObject* c : o->Children()) Collect(c, out);
}

std::map<std::string, Rect> Snapshot(Engine::World& w) {
    std::map<std::string, Rect> out;
    for (SceneObject* root : w.Roots()) Collect(root, out);
    return out;
}

} // namespace

// A new kind of change belongs in this table as a function that works on a world that has been
// laid out as well as on one that has not.
TEST_F(Layout, AChangeLaidOutAloneEndsWhereAFullLayoutDoes) {
    struct Case {
        const char* name;
        std::function<void(Engine::World&)> change;
    };
    auto find = [](Engine::World& w, const char* path) { return w.FindByPath(path); };
    const Case cases[] = {
        {"a longer title",
         [&](Engine::World& w) {
             find(w, "Canvas/List/Row1/Info/Title")->GetComponent<Text>()->SetText("A much longer name of a ship");
         }},
        {"a text that wraps",
         [&](Engine::World& w) {
             find(w, "Canvas/List/Row2/Info/About")
                 ->GetComponent<Text>()
                 ->SetText("Earns while you are away, and a great deal more when the boost runs, so come back soon");
         }},
        {"a row hidden", [&](Engine::World& w) { find(w, "Canvas/List/Row0")->SetActive(false); }},
        {"rows reordered", [&](Engine::World& w) { find(w, "Canvas/List/Row3")->SetAsFirstSibling(); }},
        {"a bigger icon",
         [&](Engine::World& w) {
             find(w, "Canvas/List/Row1/Icon")->GetComponent<Image>()->SetSprite(SpriteOf("big.png", {128, 96}));
         }},
        {"grid cells resized",
         [&](Engine::World& w) { find(w, "Canvas/Grid")->GetComponent<GridLayoutGroup>()->SetCellSize({120, 60}); }},
        {"row padding",
         [&](Engine::World& w) {
             find(w, "Canvas/List/Row2")->GetComponent<HorizontalLayoutGroup>()->SetPadding({30, 30, 20, 20});
         }},
        {"a button made wider",
         [&](Engine::World& w) {
             find(w, "Canvas/List/Row0/Button")->GetComponent<LayoutElement>()->SetPreferredWidth(300);
         }},
        {"a row added",
         [&](Engine::World& w) {
             SceneObject* row = CreateUIObject(w, "Row9", find(w, "Canvas/List"));
             RectTransform::Of(row)->SetSizeDelta({10, 70});
             row->GetComponent<RectTransform>();
             row->AddComponent<LayoutElement>()->SetMinHeight(70);
         }},
        {"a row moved to the grid", [&](Engine::World& w) { find(w, "Canvas/List/Row1")->SetParent(find(w, "Canvas/Grid")); }},
        {"the list stretched less",
         [&](Engine::World& w) { RectTransform::Of(find(w, "Canvas/List"))->SetSizeDelta({-300, 0}); }},
        {"the list narrow enough to wrap the texts",
         [&](Engine::World& w) { RectTransform::Of(find(w, "Canvas/List"))->SetSizeDelta({-700, 0}); }},
        {"the canvas scaled", [&](Engine::World& w) { find(w, "Canvas")->GetComponent<Canvas>()->SetScaleFactor(1.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World incremental;
        BuildScreen(incremental);
        // This Step lays the screen out completely, so the next one only has the change itself to
        // deal with.
        incremental.Step(kDt);
        c.change(incremental);
        incremental.Step(kDt);

        Engine::World full;
        BuildScreen(full);
        // Here the change comes before the first Step, so there is no earlier layout that could
        // influence the result.
        c.change(full);
        full.Step(kDt);

        const auto got = Snapshot(incremental);
        const auto expected = Snapshot(full);
        // Equal counts, together with finding each expected path below, mean that neither world
        // has an object the other lacks.
        ASSERT_EQ(got.size(), expected.size());
        for (const auto& [path, rect] : expected) {
            auto it = got.find(path);
            ASSERT_NE(it, got.end()) << path;
            // Compared exactly, without a tolerance: both ways should end in the same numbers, and
            // a small drift would already be a failure.
            EXPECT_EQ(it->second, rect) << path;
        }
    }
}

} // namespace UiTest
