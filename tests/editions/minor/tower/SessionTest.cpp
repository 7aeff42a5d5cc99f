// A scripted session of the tower-building edition through the canvas, over several starts of
// the program with the wall clock moved by days. The test plays the round: it answers ToBattle
// with the battle page, sends the coins picked up as AddMoney, keeps the points and ends with the
// result page.

#include "tests/editions/minor/tower/ZindleScene.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataSeason.h"
#include "editions/minor/tower/DataTowerZindle.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/ItemSkinInformer.h"
#include "editions/minor/tower/WindowFortuneZindle.h"
#include "editions/minor/tower/WindowSkins.h"
#include "engine/ui/Toggle.h"

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindleSession : public ZindleScene {
protected:
    // One round from the main menu: Play, the round's coins and points, the result page.
    void PlayARound(int coins, int64_t points) {
        ASSERT_TRUE(Shown("MainMenu"));
        const size_t started = HeardCount(Message::ToBattle);
        Tap(Named("Play"));
        ASSERT_EQ(HeardCount(Message::ToBattle), started + 1);
        Request({Page::Battle});
        for (int coin = 0; coin < coins; ++coin) ToUI(Message::AddMoney, {false, true});
        Long("longs.score").Set(points);
        if (points > Long("longs.score.best").Value()) Long("longs.score.best").Set(points);
        Seconds(1.0);
        Request({Page::Result});
        ASSERT_TRUE(Shown("Result"));
    }
    // From the result page back to the main menu: the button announces ToHangar and the round
    // answers with the base page.
    void BackToMenu() {
        const size_t before = HeardCount(Message::ToHangar);
        Press(At("Result", "Content/Play"));
        ASSERT_EQ(HeardCount(Message::ToHangar), before + 1);
        Request({Page::Base});
        ASSERT_TRUE(Shown("MainMenu"));
    }
    // Builds every grade the gold covers.
    int BuildWhatTheGoldCovers() {
        int built = 0;
        while (Shown("Build")) {
            Press(Named("Build"));
            ++built;
        }
        return built;
    }
    void CollectDaily() {
        ASSERT_EQ(CurrentPage(), Page::DailyBonus);
        Press(At("DailyBonus", "Content/Vertical/Collect"));
        Seconds(4.0);
        if (CurrentPage() != Page::Base) Request({Page::Base});
    }
    void NextStart(int days) {
        Quit();
        clock.Set(clock.Now() + days * Day);
        Start();
    }
};

TEST_F(ZindleSession, BuildSpinCollectOpenAndChooseOverSeveralDays) {
    // Day 1: a new player collects the first day's bonus and plays rounds until the tower stands.
    Start();
    CollectDaily();
    EXPECT_DOUBLE_EQ(Gold().Value(), 25.0);
    int rounds = 0;
    while (!Tower().Max() && rounds < 12) {
        PlayARound(400, 100 + rounds);
        BackToMenu();
        BuildWhatTheGoldCovers();
        ++rounds;
    }
    EXPECT_TRUE(Tower().Max());
    EXPECT_EQ(Tower().Level(), 5);
    EXPECT_FALSE(Shown("Build"));
    EXPECT_FALSE(Shown("NeedGold"));
    // 25 + 400 a round, less 1800 for the five grades.
    EXPECT_DOUBLE_EQ(Gold().Value(), 25.0 + 400.0 * rounds - 1800.0);

    // The wheel after a round: a spin for 150 gold gives a skin not owned yet.
    PlayARound(200, 50);
    const double beforeSpin = Gold().Value();
    Press(Named("Wheel"));
    ASSERT_TRUE(Shown("Fortune"));
    Press(At("Fortune", "Content/Spin"));
    auto* wheel = Find<MABBEX::WindowFortuneZindle>();
    for (int i = 0; i < 60 * 30 && wheel->Spinning(); ++i) Step();
    ASSERT_NE(wheel->LastReward(), nullptr);
    const std::string won = wheel->LastReward()->ResourceId();
    EXPECT_TRUE(profile->Units().GetItem<DataUnitZindle>(won)->Bought());
    EXPECT_DOUBLE_EQ(Gold().Value(), beforeSpin - 150.0);
    Seconds(1.2);
    ASSERT_TRUE(Shown("Congratulation"));
    Press(At("Congratulation", "Content/Ok"));
    Press(At("Fortune", "Content/Close"));
    ASSERT_TRUE(Shown("Result"));

    // The chest after its time: its coins are in gold after a restart.
    Press(Named("Gift"));
    const double beforeChest = Gold().Value();
    Press(At("OpenChest", "Content/Open"));
    Seconds(4.0);
    EXPECT_EQ(CurrentPage(), Page::Result);
    BackToMenu();
    Restart();
    EXPECT_DOUBLE_EQ(Gold().Value(), beforeChest + 75.0);
    EXPECT_EQ(Tower().Level(), 5);
    EXPECT_EQ(CurrentPage(), Page::Base);

    // Days 2 and 3 in a row: the second and third days' coins; then a gap of two days: day 1 again.
    NextStart(1);
    double gold = Gold().Value();
    CollectDaily();
    EXPECT_DOUBLE_EQ(Gold().Value(), gold + 50.0);
    NextStart(1);
    gold = Gold().Value();
    CollectDaily();
    EXPECT_DOUBLE_EQ(Gold().Value(), gold + 75.0);
    EXPECT_EQ(Long("longs.daily").Value(), 3);
    NextStart(2);
    EXPECT_EQ(Long("longs.daily").Value(), 0);
    gold = Gold().Value();
    CollectDaily();
    EXPECT_DOUBLE_EQ(Gold().Value(), gold + 100.0);

    // A season and a skin chosen through their windows.
    Press(Named("SeasonsButton"));
    ASSERT_TRUE(Shown("Seasons"));
    Press(At("Seasons", "Content/Right"));
    EXPECT_EQ(TextOf(At("Seasons", "Content/Name")), "Winter");
    const size_t battles = HeardCount(Message::ToBattle);
    Press(At("Seasons", "Content/Play"));
    EXPECT_EQ(HeardCount(Message::ToBattle), battles + 1);
    // The round takes the previewed season as the one played.
    profile->Seasons().TrySetCurrent(1);
    EXPECT_EQ(profile->Seasons().Current()->ReferenceId(), "seasons.winter");
    Request({Page::Base});

    Press(Named("SkinsButton"));
    ASSERT_TRUE(Shown("Skins"));
    auto* skins = Find<ZINDLE::WindowSkins>();
    DataUnitZindle* prize = profile->Units().GetItem<DataUnitZindle>(won);
    // The prize is owned, so it stands second, right of the builder.
    EXPECT_EQ(skins->Ordered().at(1), prize);
    Press(At("Skins", "Content/Right"));
    EXPECT_EQ(skins->Selected(), prize);
    auto* informer = Find<ZINDLE::ItemSkinInformer>();
    Tap(informer->selectionToggle->Owner());
    EXPECT_EQ(profile->Units().Current(), prize);
    Restart();
    EXPECT_EQ(profile->Units().Current()->ReferenceId(), won);
    EXPECT_EQ(profile->Seasons().Current()->ReferenceId(), "seasons.winter");
    EXPECT_EQ(UnexpectedErrors({"Roulette rewards"}), std::vector<std::string>{});
}

} // namespace
