// The daily bonus, the roulette and the leaderboard tab in the shipped start scene, played through
// the canvas with the headless pointer: the daily bonus on two days in a row and after a gap (the
// clock moved by hand), a roulette spin paid once, also across a restart, and the leaderboard tab.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "data/player/DataCollection.h"
#include "data/player/DataLong.h"
#include "data/player/DataMember.h"
#include "data/player/DataRoulette.h"
#include "data/player/DataTop.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "flow/daily/WindowDailyBonus.h"
#include "flow/leaderboard/WindowTournament.h"
#include "flow/roulette/WindowRoulette.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace Qorv;

constexpr double Day = 86400.0;

// The shipped scene in a data folder of its own, restarted at will, with the daily bonus as a
// start finds it.
class FlowInTheShippedScene : public QorvShippedTest::ShippedScene {
protected:
    FlowInTheShippedScene() {
        clock.Set(1.8e9);
        dailyBonusDue = true;
    }

    /// The scene loaded, the player read, the tutorial done and the base page up.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(ShippedScene::Start());
        MainTutorial().SetIsCompleted(true);
        Request({Page::Base});
        Step(3);
    }
    /// The start quits and starts again over its saves.
    void Restart() { Start(); }

    /// The first object at a path of child names below any root (a failure without one).
    Engine::SceneObject* At(const std::string& path) {
        for (Engine::SceneObject* root : world->Roots())
            if (Engine::SceneObject* found = root->Find(path)) return found;
        ADD_FAILURE() << "no " << path;
        return nullptr;
    }
    /// The clock moved on, and a frame so that the game reads it.
    void Away(double seconds) {
        clock.Advance(seconds);
        Step();
    }

    double Value(const char* id) { return Resource(id).Value(); }
    int64_t Long(const char* id) {
        return profile->GetDatas<DataCollection>(ReferenceType::Longs)->GetItem<DataLong>(id)->Value();
    }
};

TEST_F(FlowInTheShippedScene, TheDailyBonusOnTwoDaysInARowAndAfterAGap) {
    Start();
    auto* window = Find<UI::WindowDailyBonus>();
    ASSERT_NE(window, nullptr) << "the base part holds the daily bonus";
    // A new player gets the first day at the first visit of the base page.
    EXPECT_TRUE(window->OnScreen());
    EXPECT_EQ(window->Items().size(), 7u);
    const double gold = Value("resources.gold");
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    Step(30);
    EXPECT_FALSE(window->OnScreen()) << "the window closes after the collection";
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + 500.0);
    EXPECT_EQ(Long("longs.daily"), 1);

    // Back to the base page the same day: nothing; the menu button shows the days, pays nothing.
    Request({Page::Base});
    Step(3);
    EXPECT_FALSE(window->OnScreen());
    Tap(At("Flow/Menu/Button_daily"));
    ASSERT_TRUE(window->OnScreen());
    EXPECT_FALSE(At("Flow/WindowDailyBonus/Panel/Get")->GetComponent<Engine::UI::Button>()->IsInteractable());
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    Tap(At("Flow/WindowDailyBonus/Panel/Close"));
    EXPECT_FALSE(window->OnScreen());
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + 500.0);

    // The next day: the second reward, also when the window is left by its close button.
    Away(Day);
    Request({Page::Base});
    Step(3);
    ASSERT_TRUE(window->OnScreen());
    Tap(At("Flow/WindowDailyBonus/Panel/Close"));
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + 1500.0);
    EXPECT_EQ(Long("longs.daily"), 2);

    // Three days away: the cycle starts over at the first reward.
    Away(3.0 * Day);
    Request({Page::Base});
    Step(3);
    ASSERT_TRUE(window->OnScreen());
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + 2000.0);
    EXPECT_EQ(Long("longs.daily"), 1);
}

TEST_F(FlowInTheShippedScene, ADailyBonusDecidedButNotTakenWaitsForTheNextStart) {
    Start();
    auto* window = Find<UI::WindowDailyBonus>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(Long("longs.daily.pending"), 1);
    const double gold = Value("resources.gold");
    // The game goes before the player took it.
    Restart();
    window = Find<UI::WindowDailyBonus>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->OnScreen()) << "offered again";
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + 500.0);
    EXPECT_EQ(Long("longs.daily.pending"), 0);
}

TEST_F(FlowInTheShippedScene, ARouletteSpinIsPaidOnceAlsoAcrossARestart) {
    Start();
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    Step(30);
    auto* roulette = Find<UI::WindowRoulette>();
    ASSERT_NE(roulette, nullptr);
    Tap(At("Flow/Menu/Button_roulette"));
    ASSERT_TRUE(roulette->OnScreen());
    const double gold = Value("resources.gold"), gems = Value("resources.gems"), premium = Value("resources.premium");
    Tap(At("Flow/WindowRoulette/Panel/Buy"));
    ASSERT_TRUE(roulette->Spinning());
    for (int i = 0; i < 3600 && roulette->Spinning(); ++i) Step();
    ASSERT_FALSE(roulette->Spinning());
    ReferenceRewardWeight* reward = roulette->LastReward();
    ASSERT_NE(reward, nullptr);
    Step(60);
    const double paidGold = reward->ResourceId() == "resources.gold" ? reward->Amount() : 0.0;
    const double paidGems = reward->ResourceId() == "resources.gems" ? reward->Amount() : 0.0;
    const double paidPremium = reward->ResourceId() == "resources.premium" ? reward->Amount() : 0.0;
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + paidGold);
    EXPECT_DOUBLE_EQ(Value("resources.gems"), gems - 5.0 + paidGems);
    EXPECT_DOUBLE_EQ(Value("resources.premium"), premium + paidPremium);

    Restart();
    Step(120);
    EXPECT_DOUBLE_EQ(Value("resources.gold"), gold + paidGold);
    EXPECT_DOUBLE_EQ(Value("resources.gems"), gems - 5.0 + paidGems);
    EXPECT_DOUBLE_EQ(Value("resources.premium"), premium + paidPremium);
    auto* record = profile->GetDatas<DataCollection>(ReferenceType::Roulettes)->GetItem<DataRoulette>("roulettes.daily");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Boughts().at("roulettes.daily.price"), 1);
    EXPECT_FALSE(Find<UI::WindowRoulette>()->Spinning());
}

TEST_F(FlowInTheShippedScene, TheLeaderboardTabIsEnteredByItsButton) {
    Start();
    Tap(At("Flow/WindowDailyBonus/Panel/Get"));
    Step(30);
    auto* tournament = Find<UI::WindowTournament>();
    ASSERT_NE(tournament, nullptr);
    Tap(At("Flow/Menu/Button_leaderboard"));
    ASSERT_TRUE(tournament->OnScreen());
    ASSERT_EQ(tournament->placers.size(), 1u);
    UI::TransformMapper& tab = tournament->placers.front();
    EXPECT_TRUE(tab.EnterTab()->ActiveSelf());
    EXPECT_FALSE(tab.TopTab()->ActiveSelf());
    Tap(At("Flow/WindowTournament/Panel/EnterTab/Enter"));
    EXPECT_FALSE(tab.EnterTab()->ActiveSelf());
    EXPECT_TRUE(tab.TopTab()->ActiveSelf());
    ASSERT_NE(tab.Top(), nullptr);
    EXPECT_TRUE(tab.Top()->Entered());
    // Nothing has filled the members yet: the tab waits for them.
    EXPECT_TRUE(tab.Items().empty());
    EXPECT_TRUE(tab.loading.Get()->ActiveSelf());
    EXPECT_TRUE(tab.Waiting());
    // When they come, one row a member, and the loading line goes.
    DataTop* top = tab.Top();
    for (int i = 0; i < 3; ++i) {
        auto member = std::make_unique<DataMember>();
        member->SetReferenceId("members." + std::to_string(i));
        member->SetNick("Captain " + std::to_string(i));
        member->SetPlace(i);
        member->SetIsMe(i == 1);
        top->Members().Add(std::move(member));
    }
    top->Members().Send();
    Step(2);
    EXPECT_EQ(tab.Items().size(), 3u);
    EXPECT_FALSE(tab.loading.Get()->ActiveSelf());
    EXPECT_FALSE(tab.Waiting());

    // Entered stays entered after a restart.
    Restart();
    auto* tops = profile->GetDatas<DataCollection>(ReferenceType::Tops);
    ASSERT_NE(tops, nullptr);
    EXPECT_TRUE(tops->GetItem<DataTop>("tops.earnings")->Entered());
}

} // namespace
