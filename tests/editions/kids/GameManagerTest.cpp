// The kids' game manager in its scene: the fixed level order and the steps between levels and
// locations, the bonus lock, and the "level_start" / "level_finish" reports.

#include "core/contracts/IGameManager.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/NavigationMenu.h"
#include "tests/editions/kids/WumpeScene.h"

#include <optional>

namespace QorvKidsTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ZIVIDA::LevelType;

// Drives the game manager through messages and frame steps, then checks its state and the
// analytics it leaves behind. Each test begins with the scene started and location 0 entered,
// because requests to play a level or move to a neighbour are made relative to a current location.
// A request is sent first and frames are stepped after it. The tests rely on that split: reports
// and the in-progress flag are read right after a message, while panels and locations are read
// after a step.
class GameManager : public WumpeScene {
protected:
    void SetUp() override {
        Start();
        Enter(0);
    }
    // Requests the level as a UI event, then runs one frame so that the level panel can be read on
    // return. That frame counts towards the level's running time.
    void Play(LevelType type) {
        Qorv::ExtensionsBase::Event(Qorv::StaticType::UI, Message::GamePhase, MessageParameters(type));
        Step();
    }
    // Records victories straight on location 0 without playing the levels, so no level events
    // arise. Other locations are unaffected.
    void Win(const std::vector<LevelType>& types) {
        for (LevelType type : types) Location(0)->OnLevelVictory(type);
    }
    // Accepts either integer width, so a test does not depend on how the number was stored. A
    // missing key or a non-integer value gives nullopt, which fails a comparison with a number
    // instead of dereferencing null.
    std::optional<int64_t> Whole(const Engine::ValueDict& event, const char* key) {
        const Engine::Value* value = event.Find(key);
        if (!value) return std::nullopt;
        if (const int64_t* l = value->AsLong()) return *l;
        if (const int32_t* i = value->AsInt()) return *i;
        return std::nullopt;
    }
    std::string TextOf(const Engine::ValueDict& event, const char* key) {
        const Engine::Value* value = event.Find(key);
        return value && value->AsText() ? *value->AsText() : std::string("<none>");
    }
};

TEST_F(GameManager, TheLevelOrderIsFixedAndNotTheNumericOrder) {
    // The round manager's contract is the base's: found under the one game manager key.
    auto* contract = dynamic_cast<Qorv::IGameManager*>(Qorv::ExtensionsBase::Instance(Qorv::StaticType::GameManager));
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->Current(), nullptr);
    // Positions in this list are the indexes that NextLevelType takes: ColorSorting is 0,
    // SizeSorting is 7 and Bonus is 8.
    EXPECT_EQ(Manager()->CorrectOrder(),
              (std::vector<LevelType>{LevelType::ColorSorting, LevelType::Coloring, LevelType::Memorize, LevelType::Puzzle,
                                      LevelType::TypeSorting, LevelType::ShapeSorting, LevelType::AmountSorting,
                                      LevelType::SizeSorting, LevelType::Bonus}));
}

// The search starts after the given index and wraps. From 8 with only Puzzle unwon it passes 0 to
// 2 and stops at 3. If no other ordinary level is unwon, the plain next entry is taken even if it
// is won, so 3 gives 4 and 8 wraps to 0.
TEST_F(GameManager, NextLevelStepsToTheFirstUnwonLevelAfterTheCurrentOne) {
    struct Case {
        const char* name;
        int from;
        std::vector<LevelType> unwon;
        LevelType next;
    };
    const std::vector<Case> cases{
        {"last ordinary level, all others won: the bonus", 7, {LevelType::SizeSorting}, LevelType::Bonus},
        {"the bonus, all others won: the first", 8, {}, LevelType::ColorSorting},
        {"the bonus, only the puzzle unwon", 8, {LevelType::Puzzle}, LevelType::Puzzle},
        {"colouring, memory and sizes unwon: memory", 1, {LevelType::Memorize, LevelType::SizeSorting}, LevelType::Memorize},
        {"nothing won from the first: the second", 0, AllButBonus, LevelType::Coloring},
        {"only the current level unwon: the next entry", 3, {LevelType::Puzzle}, LevelType::TypeSorting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a new player: won levels are saved and would carry over.
        Quit();
        // Created before Start and destroyed after the Quit that ends the iteration, so the
        // scene's whole run falls within the folder's lifetime.
        Engine::TempDataFolder fresh;
        Start();
        Enter(0);
        // Wins every ordinary level that the case does not list as unwon. The bonus is never won
        // here.
        for (LevelType type : AllButBonus)
            if (std::find(c.unwon.begin(), c.unwon.end(), type) == c.unwon.end()) Location(0)->OnLevelVictory(type);
        EXPECT_EQ(Manager()->NextLevelType(c.from), c.next);
        Quit();
    }
}

TEST_F(GameManager, NextPreviousAndReplayPressTheIconOfTheLevelInOrder) {
    Play(LevelType::ColorSorting);
    ASSERT_EQ(Manager()->CurrentLevelType(), LevelType::ColorSorting);
    // Before the first comes the bonus, started even while its icon is locked.
    ASSERT_TRUE(Manager()->LevelIcon(LevelType::Bonus)->Locked());
    ToUI(Message::PreviousItem);
    Step();
    EXPECT_EQ(Manager()->CurrentLevelType(), LevelType::Bonus);
    EXPECT_TRUE(Manager()->LevelInProgress());
    ToUI(Message::ReplayLevel);
    Step();
    EXPECT_EQ(Manager()->CurrentLevelType(), LevelType::Bonus);
    ToUI(Message::NextItem);
    Step();
    EXPECT_EQ(Manager()->CurrentLevelType(), LevelType::ColorSorting);
    // Each step ended the level it left.
    EXPECT_EQ(analytics->Named("level_finish").size(), 3u);
}

TEST_F(GameManager, NextAndPreviousLocationWrapAroundTheCollection) {
    // Taken from the collection, so the wrap holds for any number of locations.
    const int last = static_cast<int>(Locations().Items().size()) - 1;
    ToUI(Message::PreviousLocation);
    Step(2);
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(last)) << "before the first: the last";
    ToUI(Message::NextLocation);
    Step(2);
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(0)) << "after the last: the first";
    ToUI(Message::NextLocationFirstLevel);
    Step(2);
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(1));
}

TEST_F(GameManager, LevelEventsCarryTheLocationOrderTypeTimeMistakesAndHowTheLevelEnded) {
    struct Case {
        const char* name;
        bool won;
        const char* endType;
    };
    for (const Case& c : {Case{"left", false, "leave"}, Case{"won", true, "win"}}) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's events, so that exactly one start and one finish are expected
        // per case.
        analytics->events.clear();
        Play(LevelType::Memorize);
        const auto started = analytics->Named("level_start");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(TextOf(started[0].parameters, "location"), "locations.forest");
        // The reported level number counts from one: Memorize is at index 2 in the order and is
        // sent as 3.
        EXPECT_EQ(Whole(started[0].parameters, "level"), 3);
        EXPECT_EQ(TextOf(started[0].parameters, "level_type"), "Memorize");
        for (int i = 0; i < 3; ++i) Manager()->CountMistake();
        // Play has already run one frame, so the total is 12.9 seconds. The expected 12 shows that
        // the time is cut to whole seconds, not rounded to 13.
        Seconds(12.9 - Frame);
        if (c.won) ToUI(Message::Victory, MessageParameters(LevelType::Memorize));
        // Both cases end with the same cancel, so only the earlier Victory message turns "leave"
        // into "win". The finish event is read without a step, so it must be sent while the
        // message is handled.
        ToUI(Message::CancelPage);
        const auto finished = analytics->Named("level_finish");
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(Whole(finished[0].parameters, "time"), 12);
        EXPECT_EQ(Whole(finished[0].parameters, "mistakes"), 3);
        EXPECT_EQ(TextOf(finished[0].parameters, "end_type"), c.endType);
        EXPECT_EQ(Manager()->NumOfMistakes(), 0);
        Step();
    }
}

TEST_F(GameManager, AnyPageRequestEndsTheRunningLevel) {
    Play(LevelType::Puzzle);
    ASSERT_NE(Manager()->CurrentLevel(), nullptr);
    ToUI(Message::RequestPage, MessageParameters(Page::Settings));
    // The level stops counting as running at once, but its panel is only expected to be gone after
    // the next frame.
    EXPECT_FALSE(Manager()->LevelInProgress());
    EXPECT_EQ(analytics->Named("level_finish").size(), 1u);
    Step();
    EXPECT_EQ(Manager()->CurrentLevel(), nullptr);
}

TEST_F(GameManager, APanelDestroyedByAnyoneReadsAsAbsentAndItsEndIsStillReported) {
    Play(LevelType::Coloring);
    Qorv::ZIVIDA::ItemLevelBase* level = Manager()->CurrentLevel();
    ASSERT_NE(level, nullptr);
    // Destroys the panel's owner directly, bypassing the manager, which gets no message that the
    // level ended.
    world->Destroy(dynamic_cast<Engine::Component*>(level)->Owner());
    Step();
    EXPECT_EQ(Manager()->CurrentLevel(), nullptr);
    // Nothing is asserted about the tip itself; the manager must get through a message meant for a
    // panel that no longer exists.
    ToUI(Message::SendTip, MessageParameters(1));
    ToUI(Message::CancelPage);
    const auto finished = analytics->Named("level_finish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(TextOf(finished[0].parameters, "level_type"), "Coloring");
}

TEST_F(GameManager, ReenteringALocationKeepsItsIconsButBuildsAFreshNavigationMenu) {
    auto* icon = Manager()->LevelIcon(LevelType::Puzzle);
    auto* menu = Manager()->CurrentNavigationMenu();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(menu, nullptr);
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
    Step(2);
    Enter(0);
    EXPECT_EQ(Manager()->LevelIcon(LevelType::Puzzle), icon);
    // Checked separately because a null menu would also differ from the old pointer and pass the
    // next line.
    EXPECT_NE(Manager()->CurrentNavigationMenu(), nullptr);
    EXPECT_NE(Manager()->CurrentNavigationMenu(), menu);
    // Another location builds its own icons.
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
    Step(2);
    Enter(1);
    EXPECT_EQ(Manager()->LevelIcon(LevelType::Puzzle)->Location(), Location(1));
}

TEST_F(GameManager, TheBonusLockGoesThreeSecondsAfterTheWayBackOnceEveryOtherLevelIsWon) {
    ASSERT_NE(Manager()->BlockingObject(), nullptr);
    Play(LevelType::SizeSorting);
    Win(AllButBonus);
    ToUI(Message::CancelPage);
    Step();
    EXPECT_NE(Manager()->BlockingObject(), nullptr);
    // Together with the frame above this stays just short of three seconds; the further 0.2 takes
    // it past, so the delay is bracketed from both sides.
    Seconds(2.9);
    EXPECT_NE(Manager()->BlockingObject(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(Manager()->BlockingObject(), nullptr);
    EXPECT_FALSE(Manager()->LevelIcon(LevelType::Bonus)->Locked());
    // A location entered with its bonus available gets no lock.
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
    Step(2);
    Enter(1);
    // Win recorded victories for location 0 only, so location 1 still has its blocking object.
    EXPECT_NE(Manager()->BlockingObject(), nullptr) << "the sea's bonus is not earned";
}

TEST_F(GameManager, ALocationRequestWithoutARecordKeepsTheCurrentLocation) {
    // The request names the page but passes no location with it.
    ToUI(Message::RequestPage, MessageParameters(Page::GameMode));
    Step();
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(0));
}

} // namespace
} // namespace QorvKidsTest
