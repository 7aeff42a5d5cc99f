// The kids' edition's parts on their own: location records and their JSON, eraseData, the index
// pool, the bent text and the label tilt, the designer paths, the test launcher.

#include "core/program/DevelopmentBuild.h"
#include "editions/kids/DebugLevelLauncher.h"
#include "editions/kids/DataLevel.h"
#include "editions/kids/KidsAssets.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/UILabelRotator.h"
#include "editions/kids/WarpText.h"
#include "tests/editions/kids/WumpeScene.h"
#include "editions/kids/ReferenceLevels.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace QorvKidsTest {
namespace {

using Qorv::ZIVIDA::DataLocation;
using Qorv::ZIVIDA::LevelType;

// ---- location records ----

class Records : public WumpeScene {
protected:
    void SetUp() override { Start(); }
    // The level numbers in a saved record. A record without the key gives an empty list, just like
    // one with no wins, and an entry that is not an integer shows up as -1 so that a comparison
    // catches it. Whatever is stored under the key must be a list.
    std::vector<int64_t> StoredLevels(const Engine::ValueDict& record) {
        std::vector<int64_t> out;
        if (const Engine::Value* levels = record.Find("levels"))
            for (const Engine::Value& v : *levels->AsList()) out.push_back(v.AsLong() ? *v.AsLong() : -1);
        return out;
    }
};

TEST_F(Records, VictoriesAreKeptOnceInTheOrderWonAndEachOneIsAnnounced) {
    DataLocation& forest = *Location(0);
    int notices = 0;
    forest.OnChangedItem.Add([&] { ++notices; });
    struct Step {
        LevelType type;
        std::vector<int> levels;
    };
    // Puzzle is level 2 and Coloring level 1, so winning them in that order gives 2, 1 and not a
    // sorted list. The third step wins Puzzle again: the list stays as it was, yet the notice
    // still goes out, which makes three.
    for (const Step& s : {Step{LevelType::Puzzle, {2}}, Step{LevelType::Coloring, {2, 1}}, Step{LevelType::Puzzle, {2, 1}}}) {
        forest.OnLevelVictory(s.type);
        EXPECT_EQ(forest.Levels(), s.levels);
    }
    EXPECT_EQ(notices, 3);
    EXPECT_TRUE(forest.IsComplete(LevelType::Coloring));
    EXPECT_FALSE(forest.IsComplete(LevelType::Memorize));
    EXPECT_EQ(StoredLevels(forest.Serialize()), (std::vector<int64_t>{2, 1}));
}

TEST_F(Records, TheBonusIsAvailableOnceEveryOtherLevelIsWonWhetherOrNotItIsWon) {
    DataLocation& forest = *Location(0);
    // Seven of the eight ordinary levels. SizeSorting is held back, so the bonus has to stay
    // closed after each of these wins.
    for (LevelType type : {LevelType::ColorSorting, LevelType::Coloring, LevelType::Memorize, LevelType::Puzzle,
                           LevelType::TypeSorting, LevelType::ShapeSorting, LevelType::AmountSorting}) {
        forest.OnLevelVictory(type);
        EXPECT_FALSE(forest.IsBonusAvailable());
    }
    forest.OnLevelVictory(LevelType::SizeSorting);
    EXPECT_TRUE(forest.IsBonusAvailable());
    forest.OnLevelVictory(LevelType::Bonus);
    EXPECT_TRUE(forest.IsBonusAvailable());
    // The bonus is level 9 and joins the end of the list like any other win.
    EXPECT_EQ(forest.Levels().back(), 9);
    // A location without levels has its bonus available.
    Qorv::ZIVIDA::ReferenceLocation* reference = forest.Reference();
    // The designer record is changed in place, so its levels are kept here and put back below.
    auto saved = reference->levels;
    reference->levels = std::make_shared<Qorv::ZIVIDA::ReferenceLevels>();
    // The second location has its own levels and no wins; emptying the forest's levels must not
    // open its bonus.
    EXPECT_TRUE(Location(1)->IsBonusAvailable() == false);
    EXPECT_TRUE(forest.IsBonusAvailable());
    EXPECT_EQ(reference->GetLevelByType(LevelType::Puzzle), nullptr);
    reference->levels = saved;
    EXPECT_NE(reference->GetLevelByType(LevelType::Puzzle), nullptr);
}

TEST_F(Records, GetItemsGivesTheLocationsInReverseOrder) {
    const auto items = Locations().GetItems();
    // Fatal on purpose: front and back below need a list that is not empty.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.front(), Location(2));
    EXPECT_EQ(items.back(), Location(0));
}

TEST_F(Records, StoredLevelsAreReadAsDecimalNumbersAndADamagedOneIsLeftOut) {
    Engine::ValueDict stored;
    stored.Set("id", Engine::Value(std::string("0")));
    stored.Set("refId", Engine::Value(std::string("locations.forest")));
    stored.Set("type", Engine::Value(int64_t{901}));
    Engine::ValueList levels;
    // One entry for each way of reading: the number 8 and the text "3" are kept, the text "x" is
    // no number and is dropped, 42 is a number but is dropped too, and 1 after them is still read.
    // That leaves 8, 3, 1 in stored order.
    levels.push_back(Engine::Value(int64_t{8}));
    levels.push_back(Engine::Value(std::string("3")));
    levels.push_back(Engine::Value(std::string("x")));
    levels.push_back(Engine::Value(int64_t{42}));
    levels.push_back(Engine::Value(int64_t{1}));
    stored.Set("levels", Engine::Value(std::move(levels)));
    stored.Set("isCurrent", Engine::Value(false));
    // The record owns the location, so the cast pointer below is good only as long as the record
    // lives.
    auto record = Locations().Create(stored);
    auto* location = dynamic_cast<DataLocation*>(record.get());
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Levels(), (std::vector<int>{8, 3, 1}));
    // The stored flag never survives: the designer default decides.
    EXPECT_TRUE(location->IsCurrent());
}

TEST_F(Records, EraseDataSavesAndLoadsWithoutProgressInDevelopmentBuildsOnly) {
    // The development flag is global to the process; it is remembered here and restored at the end
    // so that later tests find it unchanged.
    const bool wasDevelopment = Qorv::IsDevelopmentBuild();
    Location(0)->OnLevelVictory(LevelType::Puzzle);
    // Taken before eraseData is switched on, so it holds the win and can serve as the saved game
    // in both rounds.
    const Engine::ValueDict stored = Location(0)->Serialize();
    Manager()->eraseData = true;
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        Qorv::SetDevelopmentBuild(development);
        // Erasing works on the way out: in a development build the win is left out and isCurrent
        // is written as false, while a release build writes both as usual.
        const Engine::ValueDict written = Location(0)->Serialize();
        EXPECT_EQ(StoredLevels(written).empty(), development);
        EXPECT_EQ(written.Find("isCurrent")->BoolOr(true), development ? false : true);
        // It works on the way in as well: the same saved game loads without its win in development
        // and with it in release.
        auto loaded = Locations().Create(stored);
        EXPECT_EQ(dynamic_cast<DataLocation*>(loaded.get())->Levels().empty(), development);
    }
    Qorv::SetDevelopmentBuild(wasDevelopment);
    Manager()->eraseData = false;
}

TEST_F(Records, ALevelRecordAnnouncesEveryWinButOnlyAChangeOfCurrent) {
    Qorv::ZIVIDA::ReferenceLevel* bonus = Location(0)->Reference()->GetLevelByType(LevelType::Bonus);
    ASSERT_NE(bonus, nullptr);
    Qorv::ZIVIDA::DataLevel level("0", *bonus);
    int notices = 0;
    level.OnChangedItem.Add([&] { ++notices; });
    EXPECT_FALSE(level.IsComplete());
    EXPECT_EQ(level.IsCurrent(), bonus->isDefault);
    // Two wins give two notices although the second changes nothing. Setting the current flag to
    // the value it has gives none, and flipping it gives one, so three in all.
    level.SetComplete(true);
    level.SetComplete(true);
    level.SetCurrent(level.IsCurrent());
    level.SetCurrent(!level.IsCurrent());
    EXPECT_EQ(notices, 3);
    // A record made without a designer level takes both flags from the stored data.
    Qorv::ZIVIDA::DataLevel read;
    const Engine::ValueDict stored = level.Serialize();
    read.Deserealize(&stored);
    EXPECT_TRUE(read.IsComplete());
    EXPECT_EQ(read.IsCurrent(), level.IsCurrent());
}

// ---- the index pool ----

TEST(ListRandomizer, DrawsEachIndexOnceARoundThenStartsANewRound) {
    Qorv::ZIVIDA::ListRandomizer pool(5);
    std::set<int> drawn;
    // Five draws landing in a set of five means no index came up twice within the round.
    for (int i = 0; i < 5; ++i) drawn.insert(pool.PopRandom());
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(pool.IsEmpty());
    // Drawing from the used-up pool refills it with 0 to 4 and removes one of them, which leaves
    // four.
    const int extra = pool.PopRandom();
    EXPECT_GE(extra, 0);
    EXPECT_LT(extra, 5);
    EXPECT_EQ(pool.Indexes().size(), 4u);
    // An index that is not in the pool is ignored.
    pool.Pop(42);
    EXPECT_EQ(pool.Indexes().size(), 4u);
    // Reset drops whatever was left of the round and also changes the size of later ones.
    pool.Reset(3);
    EXPECT_EQ(pool.Indexes(), (std::vector<int>{0, 1, 2}));
    // With a size of 0 there is nothing to refill from, so both calls answer -1 instead of an
    // index.
    Qorv::ZIVIDA::ListRandomizer empty(0);
    EXPECT_EQ(empty.GetRandom(), -1);
    EXPECT_EQ(empty.PopRandom(), -1);
}

// ---- bent text and tilt ----

TEST(WarpText, EachCharacterIsLiftedToTheCurveAndTurnedAlongIt) {
    const Qorv::WarpText defaults;
    struct Case {
        float centreX;
        float scale;
        float lift;
    };
    // The default curve: 0 at the middle (t = 0.5), 2 at a quarter (x = -425) and three quarters.
    for (const Case& c : {Case{0.0f, 1.0f, 0.0f}, Case{-425.0f, 1.0f, 2.0f}, Case{-425.0f, 5.0f, 10.0f},
                          Case{425.0f, 3.0f, 6.0f}, Case{-850.0f, 4.0f, 0.0f}}) {
        SCOPED_TRACE(c.centreX);
        // The corners run bottom left, top left, top right, bottom right, 10 to each side, so the
        // middle of the character is exactly centreX.
        const std::array<glm::vec2, 4> quad{glm::vec2(c.centreX - 10, -5), glm::vec2(c.centreX - 10, 25),
                                            glm::vec2(c.centreX + 10, 25), glm::vec2(c.centreX + 10, -5)};
        const auto bent = Qorv::WarpText::BendCharacter(quad, 0.0f, defaults.VertexCurve, c.scale);
        // At a flat key the character is not turned: every corner moves up by the lift.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(bent[i].x, quad[i].x, 0.01f);
            EXPECT_NEAR(bent[i].y, quad[i].y + c.lift, 0.01f);
        }
    }
    // Between keys the character is turned along the slope: its corners move apart in y.
    const std::array<glm::vec2, 4> rising{glm::vec2(-650, 0), glm::vec2(-650, 30), glm::vec2(-630, 30), glm::vec2(-630, 0)};
    const auto turned = Qorv::WarpText::BendCharacter(rising, 0.0f, defaults.VertexCurve, 50.0f);
    EXPECT_GT(turned[3].y, turned[0].y) << "rising toward the first hump";
    EXPECT_EQ(Qorv::WarpText::OneWordPerLine("Green Forest"), "Green\nForest");
    // Past the last key the curve keeps its end value.
    EXPECT_FLOAT_EQ(Qorv::WarpText::Evaluate(defaults.VertexCurve, 2.0f), 0.0f);
}

TEST(UILabelRotator, TheTiltIsHeldToNinetyDegrees) {
    const float cell = 200.0f;
    // Degrees per unit of distance: 180 / 200 = 0.9 with no spacing between cells.
    const float delta = 180.0f / (cell + 2 * 0.0f);
    struct Case {
        float localX;
        float angle;
    };
    // The angle is (localX + half a cell) * 0.9, then held. At -50 that is 50 * 0.9 = 45; at 300
    // it would be 360 and is held to 90; at -600 it would be -450 and is held to -90.
    for (const Case& c : {Case{-cell * 0.5f, 0.0f}, Case{-cell * 0.5f + 50.0f, 45.0f}, Case{2 * cell - cell * 0.5f, 90.0f},
                          Case{-3 * cell, -90.0f}}) {
        SCOPED_TRACE(c.localX);
        EXPECT_FLOAT_EQ(Qorv::ZIVIDA::UILabelRotator::Tilt(delta, c.localX, cell, 0.0f), c.angle);
    }
}

// ---- designer paths ----

TEST(KidsAssets, PathsFromDesignerRecordsStayInsideTheAssets) {
    Engine::LogCapture log;
    // Two dots inside a name are not a step up, so the last path is accepted.
    for (const char* inside : {"UI/Wumpe/Levels/Bonus", "wumpe/levels/forest/Puzzle", "a..b/c"})
        EXPECT_TRUE(Qorv::ZIVIDA::IsInsideAssets(inside, "test")) << inside;
    // Each is refused on a different ground: a step up at the start, in the middle or at the end,
    // a path from the root, a backslash, and no path at all. The last one is refused although it
    // would only lead back to where it began.
    for (const char* outside : {"../secret", "UI/../../etc/passwd", "/etc/passwd", "UI\\x", "", "UI/.."})
        EXPECT_FALSE(Qorv::ZIVIDA::IsInsideAssets(outside, "test")) << outside;
}

// ---- the test launcher ----

class Launcher : public WumpeScene {};

TEST_F(Launcher, OpensTheChosenLocationAndLevelAtTheFirstBasePageOnly) {
    // The choice has to be in place before the first frame, because the launcher acts on the first
    // base page the scene opens.
    beforeFirstFrame = [this] {
        auto* launcher = Find<Qorv::ZIVIDA::DebugLevelLauncher>();
        ASSERT_NE(launcher, nullptr);
        // The launcher's id 2 opens the location the fixture has at index 1.
        launcher->locationId = 2;
        launcher->levelType = LevelType::Puzzle;
    };
    Start();
    Step(6);
    ASSERT_EQ(Manager()->CurrentLocationData(), Location(1));
    ASSERT_TRUE(Manager()->LevelInProgress());
    EXPECT_EQ(Manager()->CurrentLevelType(), LevelType::Puzzle);
    // A second base page does not launch again.
    ToUI(Qorv::Message::RequestPage, Qorv::MessageParameters(Qorv::Page::Base));
    Step(6);
    EXPECT_FALSE(Manager()->LevelInProgress());
}

TEST_F(Launcher, KeyWinsAreDevelopmentOnlyAndBLeavesTheBonusUnwon) {
    const bool wasDevelopment = Qorv::IsDevelopmentBuild();
    Start();
    Enter(0);
    // Puts the Memorize level in play, which gives WinCurrentLevel something to win.
    Qorv::ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::GamePhase, Qorv::MessageParameters(LevelType::Memorize));
    Step();
    auto* launcher = Find<Qorv::ZIVIDA::DebugLevelLauncher>();
    Qorv::SetDevelopmentBuild(false);
    launcher->WinCurrentLevel();
    launcher->WinAllButBonus();
    EXPECT_TRUE(Location(0)->Levels().empty()) << "a release build ignores the keys";
    Qorv::SetDevelopmentBuild(true);
    launcher->WinCurrentLevel();
    // Only the level in play is won: Memorize is number 3.
    EXPECT_EQ(Location(0)->Levels(), std::vector<int>{3});
    launcher->WinAllButBonus();
    EXPECT_TRUE(Location(0)->IsBonusAvailable());
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Bonus));
    Qorv::SetDevelopmentBuild(wasDevelopment);
}

} // namespace
} // namespace QorvKidsTest
