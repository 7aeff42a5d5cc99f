// A child's walk through the kids' scene, headless, with the pointer: the map, a location, its
// level select, a level started and won through the level contract, the next level, back to the
// map; the progress survives a restart.

#include "editions/kids/ItemLevel.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/WindowLevelSelect.h"
#include "editions/kids/WindowMainMenu.h"
#include "tests/editions/kids/WumpeScene.h"

namespace QorvKidsTest {
namespace {

using Qorv::ZIVIDA::LevelType;

class Walk : public WumpeScene {};

Engine::SceneObject* Child(Engine::SceneObject* root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
}

TEST_F(Walk, MapToLevelToNextLevelAndBackToTheMapSavesTheProgress) {
    Start();
    auto* map = Find<Qorv::ZIVIDA::WindowMainMenu>();
    ASSERT_NE(map, nullptr) << "the map shows after the consent";
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    Step(10);
    // Three locations, all on the map; the third is only announced.
    auto* forest = manager->LocationIcon("0");
    auto* space = manager->LocationIcon("2");
    ASSERT_NE(forest, nullptr);
    ASSERT_NE(space, nullptr);
    ASSERT_NE(forest->Animated(), nullptr);
    EXPECT_EQ(space->Animated(), nullptr);
    // The forest's animated picture shows at its full size while its show pulse runs (the pulse
    // once shrank it back to the template's own 7 units).
    Seconds(0.5);
    const float shown = Engine::UI::RectTransform::Of(forest->Animated())->ScreenRect().width;
    EXPECT_GT(shown, 7.0f * 74.0f * 0.5f) << "the animated picture is drawn " << shown << " pixels wide";

    // A tap on the coming-soon location changes nothing.
    Tap(space->Owner());
    Seconds(1.0);
    EXPECT_EQ(Find<Qorv::ZIVIDA::WindowLevelSelect>(), nullptr);

    // The ready forest: pulse, curtain, level select.
    Tap(forest->Owner());
    Seconds(1.0);
    auto* select = Find<Qorv::ZIVIDA::WindowLevelSelect>();
    ASSERT_NE(select, nullptr) << "the level select shows";
    EXPECT_EQ(manager->CurrentLocationData(), Location(0));
    auto* first = manager->LevelIcon(LevelType::ColorSorting);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(manager->LevelIcon(LevelType::Bonus)->Locked());
    ASSERT_NE(manager->BlockingObject(), nullptr);

    // The first level through its icon; it is won through the level contract (its play by drags is
    // the drag levels' own test).
    Tap(first->Owner());
    Seconds(1.0);
    ASSERT_TRUE(manager->LevelInProgress());
    auto* panel = dynamic_cast<Qorv::ZIVIDA::ItemLevel*>(manager->CurrentLevel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LvlType(), LevelType::ColorSorting);
    ASSERT_EQ(analytics->Named("level_start").size(), 1u);
    panel->Victory();
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::ColorSorting));

    // After a second the next-level button comes in; it leads to the next unwon level.
    Seconds(1.2);
    auto* menu = manager->CurrentNavigationMenu();
    ASSERT_NE(menu, nullptr);
    Engine::SceneObject* next = menu->buttonNextLevel.Get();
    ASSERT_TRUE(next && next->ActiveInHierarchy());
    Tap(next);
    Seconds(1.0);
    ASSERT_TRUE(manager->LevelInProgress());
    EXPECT_EQ(manager->CurrentLevelType(), LevelType::Coloring);
    const auto finished = analytics->Named("level_finish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].parameters.Find("end_type")->AsText() ? *finished[0].parameters.Find("end_type")->AsText() : "",
              "win");

    // Back to the location, then to the map.
    Tap(menu->buttonToLocation.Get());
    Seconds(1.0);
    EXPECT_FALSE(manager->LevelInProgress());
    Engine::SceneObject* toMap = Child(menu->locationWindow.Get(), "ButtonMap");
    ASSERT_NE(toMap, nullptr);
    Tap(toMap);
    Seconds(1.0);
    EXPECT_NE(Find<Qorv::ZIVIDA::WindowMainMenu>(), nullptr);
    EXPECT_EQ(Find<Qorv::ZIVIDA::WindowLevelSelect>(), nullptr);

    // Saved and loaded: the forest's won level is there after a restart.
    Start();
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::ColorSorting));
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Coloring));
    ExpectNoErrorLines();
}

} // namespace
} // namespace QorvKidsTest
