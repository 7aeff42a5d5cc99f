// The daily bonus, the roulette and the leaderboard tab in the shipped start scene, played through
// the canvas with the headless pointer: the daily bonus on two days in a row and after a gap (the
// clock moved by hand), a roulette spin paid once, also across a restart, and the leaderboard tab.

#include "editions/idle_merge/ShippedComponents.h"
#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/player/DataLong.h"
#include "data/player/DataMember.h"
#include "data/player/DataResource.h"
#include "data/player/DataRoulette.h"
#include "data/player/DataTop.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "flow/daily/WindowDailyBonus.h"
#include "flow/leaderboard/WindowTournament.h"
#include "flow/roulette/WindowRoulette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;
constexpr double Day = 86400.0;

// The shipped scene in a data folder of its own, restarted at will.
class FlowInTheShippedScene : public ::testing::Test {
protected:
    FlowInTheShippedScene() : previousAssets(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Engine::UI::Input::Headless().Reset();
        RegisterShippedGameComponents();
        clock.Set(1.8e9);
    }
    ~FlowInTheShippedScene() override {
        Quit();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    /// The scene loaded, the player read, the tutorial done and the base page up.
    void Start() {
        world = std::make_unique<Engine::World>();
        Engine::SceneLoader::LoadScene(*world, "scenes/Tessarks.json");
        profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
        profile->GetDatas<DataTutorials>(ReferenceType::Tutorials)->GetItem<DataTutorial>("tutorials.main")->SetIsCompleted(true);
        Request({Page::Base});
        Step(3);
    }
    void Quit() {
        if (!world) return;
        if (profile) {
            EXPECT_TRUE(profile->OnApplicationQuit());
        }
        profile = nullptr;
        world.reset();
    }
    void Restart() {
        Quit();
        Start();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(FrameTime);
    }
    void Request(const MessageParameters& parameters) {
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, parameters);
        Step();
    }
    template <class T>
    T* Find() {
        for (Engine::SceneObject* root : world->Roots())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    Engine::SceneObject* At(const std::string& path) {
        for (Engine::SceneObject* root : world->Roots())
            if (Engine::SceneObject* found = root->Find(path)) return found;
        ADD_FAILURE() << "no " << path;
        return nullptr;
    }
    /// A tap at the centre of the object, then frames until the press tween has ended.
    void Tap(Engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        const glm::vec2 at = Engine::UI::RectTransform::Of(target)->ScreenRect().Center();
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
        Step(12);
    }
    /// The clock moved on, and a frame so that the game reads it.
    void Away(double seconds) {
        clock.Advance(seconds);
        Step();
    }

    double Value(const char* id) {
        return profile->GetDatas<DataCollection>(ReferenceType::Resources)->GetItem<DataResource>(id)->Value();
    }
    int64_t Long(const char* id) {
        return profile->GetDatas<DataCollection>(ReferenceType::Longs)->GetItem<DataLong>(id)->Value();
    }
    void ExpectNoErrors() {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    ProfileTessarks* profile = nullptr;

private:
    std::filesystem::path previousAssets;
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
    ExpectNoErrors();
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
    ExpectNoErrors();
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
    ExpectNoErrors();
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
    ExpectNoErrors();
}

} // namespace
