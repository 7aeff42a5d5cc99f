/*
 * Loads a shop screen from its scene file and follows it through scaling, layout, the draw list
 * and pointer hits, then checks that canvas components survive being written out and read back.
 * The fixture registers the components before a test body runs, and Load places the scene in the
 * test's world. The first test steps a frame before it looks at results, while the second needs
 * only the loaded fields.
 */
#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/support/SourceDir.h"

namespace UiTest {

class ScreenFromScene : public UiFixture {
protected:
    ScreenFromScene() { RegisterCanvasComponents(); }

    // Loads a scene of the test assets; the font is read from the shipped assets, as layout runs later.
    SceneObject* Load(const char* path) {
        // The asset root is shared state, so the order matters: the scene path is resolved against
        // the test assets, and the root is then left on the shipped ones for whatever is read
        // later.
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/engine/assets");
        const auto roots = Engine::SceneLoader::LoadScene(world, path);
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        // Gives only the first root, or null when nothing was loaded, which is why the callers
        // assert on it before going on.
        return roots.empty() ? nullptr : roots.front();
    }
};

TEST_F(ScreenFromScene, AScreenIsBuiltFromItsSceneFile) {
    SceneObject* canvas = Load("ui/Shop.json");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    Step();

    // The scaler fits 500 x 400 canvas units to the 1000 x 800 screen.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    SceneObject* window = canvas->Find("Window");
    // In canvas units this is (20, 20, 460, 360), a margin of 20 on each side of 500 x 400.
    EXPECT_EQ(RectTransform::Of(window)->ScreenRect(), Rect(40, 40, 920, 720));

    // Title 40 high under the top padding, then the bar, then the grid, fitted to its two rows.
    SceneObject* title = window->Find("Title");
    EXPECT_EQ(RectTransform::Of(title)->ScreenRect(), Rect(60, 660, 880, 80));
    SceneObject* list = window->Find("List");
    // Two rows of 100-unit cells. With three columns Ship4 opens the second row, so it stands at
    // the list's left edge, and its 100 units cover 200 pixels.
    EXPECT_FLOAT_EQ(RectTransform::Of(list)->GetRect().height, 200.0f);
    EXPECT_EQ(RectTransform::Of(list->Find("Ship4"))->ScreenRect(), Rect(60, 200, 200, 200));

    const DrawList& draw = Draw();
    EXPECT_EQ(draw.AllText(), "Shop");
    const DrawItem* back = draw.Of(window).at(0);
    EXPECT_EQ(back->imageType, ImageType::Sliced);
    EXPECT_EQ(back->border, glm::vec4(16.0f));
    // The image's own alpha is 0.5, as the next test reads it; the draw item carries the combined
    // value, half of that.
    EXPECT_FLOAT_EQ(back->color.a, 0.25f);
    EXPECT_EQ(back->sortingOrder, 2);
    const DrawItem* bar = draw.Of(window->Find("Progress")).at(0);
    EXPECT_FLOAT_EQ(bar->rect.width, 440.0f);
    EXPECT_EQ(draw.Of(title).at(0)->fontStyle, FontStyle::Bold);
    EXPECT_TRUE(draw.Of(list->Find("Ship1")).at(0)->clipped);

    // The title lets the pointer through to the window.
    EXPECT_EQ(System().RaycastTop({500, 720}).object.Get(), window);
}

TEST_F(ScreenFromScene, EveryCanvasComponentIsRegisteredAndWritesBackWhatItReads) {
    const char* names[] = {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "Text", "RectMask",
                           "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
                           "ContentSizeFitter"};
    for (const char* name : names) EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered(name)) << name;

    SceneObject* canvas = Load("ui/Shop.json");
    ASSERT_NE(canvas, nullptr);
    auto* grid = canvas->Find("Window/List")->GetComponent<GridLayoutGroup>();
    const Engine::ValueDict written = Engine::WriteFields(*grid);
    // A bare object outside the scene, so what it takes from the loaded grid can reach it only
    // through the dictionary.
    GridLayoutGroup copy;
    EXPECT_EQ(Engine::ReadFields(copy, written), 0u);
    EXPECT_EQ(copy.CellSize(), glm::vec2(100.0f));
    EXPECT_EQ(copy.Constraint(), GridConstraint::FixedColumnCount);
    EXPECT_EQ(copy.ConstraintCount(), 3);
    auto* image = canvas->Find("Window")->GetComponent<Image>();
    Image imageCopy;
    EXPECT_EQ(Engine::ReadFields(imageCopy, Engine::WriteFields(*image)), 0u);
    EXPECT_EQ(imageCopy.GetSprite().path, "ui/window.png");
    EXPECT_EQ(imageCopy.Type(), ImageType::Sliced);
    EXPECT_EQ(imageCopy.GetColor(), Color(0, 0, 0, 0.5f));
}

} // namespace UiTest
