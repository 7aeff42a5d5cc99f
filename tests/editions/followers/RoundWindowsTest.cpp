// The edition's small windows, each from its template: the rank-up window's icon and first
// reward; the island banner's blink every 0.4 s and its close after 3 s, restarted by a new
// request; the exit window's two choices, its deafness while it shows and its exit ending a
// running round; and the daily bonus, which pays the day at the position, moves it on (back to
// the first after the last) and opens again only for a new day.

#include "action/match/contracts/GamePhase.h"
#include "core/program/Application.h"
#include "data/contracts/IRank.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/prices/ReferencePrices.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/windows/ItemDailyBonusMabbex.h"
#include "editions/followers/windows/PanelNewIsland.h"
#include "editions/followers/windows/WindowDailyBonusCommon.h"
#include "editions/followers/windows/WindowExit.h"
#include "editions/followers/windows/WindowRankUp.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/editions/followers/ScreensFixture.h"
#include "ui/widgets/ItemPriceView.h"

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::MABBEX::PlayerMabbex;

// Coins, the daily stamp and a daily sequence of seven coin rewards (10, 20, ... 70), whose
// position is kept in "longs.daily.counter".
const char* const WindowsDesign = R"({
  "resources": {"items": [{"id": "resources.coins", "defaultValue": 0},
                          {"id": "resources.time.daily", "defaultValue": 0}]},
  "longs": {"items": [{"id": "longs.daily.counter", "defaultValue": 0}]},
  "rewardsCounter": {"items": [{"id": "rewards.counter.daily", "dataCounterId": "longs.daily.counter",
    "rewards": {"items": [
      {"id": "daily.1", "order": 0, "resourceType": 1, "resourceId": "resources.coins", "amount": 10.0},
      {"id": "daily.2", "order": 1, "resourceType": 1, "resourceId": "resources.coins", "amount": 20.0},
      {"id": "daily.3", "order": 2, "resourceType": 1, "resourceId": "resources.coins", "amount": 30.0},
      {"id": "daily.4", "order": 3, "resourceType": 1, "resourceId": "resources.coins", "amount": 40.0},
      {"id": "daily.5", "order": 4, "resourceType": 1, "resourceId": "resources.coins", "amount": 50.0},
      {"id": "daily.6", "order": 5, "resourceType": 1, "resourceId": "resources.coins", "amount": 60.0},
      {"id": "daily.7", "order": 6, "resourceType": 1, "resourceId": "resources.coins", "amount": 70.0}]}}]}
})";

/// A rank as the rank system hands it to its page: an icon and a list of rewards.
class StandInRank : public Engine::Object, public Qorv::IRank {
public:
    Engine::Callbacks<>& OnUpdate() override { return update; }
    std::string Name() const override { return "2"; }
    const Engine::UI::Sprite& IconSprite() const override { return sprite; }
    void SetIconSprite(Engine::UI::Sprite value) override { sprite = std::move(value); }
    double Cost() const override { return 100.0; }
    const Qorv::Clamper& Expa() const override { return expa; }
    void SetExpa(const Qorv::Clamper& value) override { expa = value; }
    int64_t Level() const override { return 2; }
    void SetLevel(int64_t) override {}
    Qorv::ReferencePrices& Rewards() override { return rewards; }
    std::string Icon() const override { return "UI/Icons/Ranks/rank_2"; }

    Engine::Callbacks<> update;
    Engine::UI::Sprite sprite;
    Qorv::Clamper expa;
    Qorv::ReferencePrices rewards;
};

class RoundWindows : public ScreensWorld {
protected:
    void SetUp() override {
        Qorv::Application::ResetQuit();
        BuildScreens(WindowsDesign);
    }
    void TearDown() override { Qorv::Application::ResetQuit(); }
    double Coins() const { return Resource("resources.coins")->Value(); }
    static Qorv::DataResource* Resource(const std::string& id) {
        return Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, id);
    }
    static Qorv::DataLong* Position() {
        return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, "longs.daily.counter");
    }
    void Request(const MessageParameters& parameters) {
        ui->Reaction(Message::RequestPage, parameters);
        Step();
    }
    /// The messages the router was sent since the mark, in order.
    std::vector<Message> SentSince(size_t mark) const {
        std::vector<Message> out;
        for (size_t i = mark; i < ui->received.size(); ++i) out.push_back(ui->received[i].message);
        return out;
    }
    static bool Shows(Engine::SceneObject* object) { return object && object->ActiveSelf(); }
};

TEST_F(RoundWindows, TheRankUpWindowShowsTheRanksIconAndItsFirstRewardAndARankWithoutRewardsLeavesTheAmount) {
    auto* window = MakeWindow<Qorv::MABBEX::WindowRankUp>("UI/Mabbex/Windows/WindowRankUp");
    ASSERT_NE(window, nullptr);
    StandInRank rank;
    auto reward = std::make_shared<Qorv::ReferencePriceResource>();
    reward->SetAmount(50.0);
    rank.rewards.SetList({reward});
    Request({Page::LevelUp, static_cast<Qorv::IRank*>(&rank)});
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(window->Rank(), &rank);
    EXPECT_EQ(window->rankIcon->GetSprite().path, "UI/Icons/Ranks/rank_2.png");
    EXPECT_EQ(window->rewardAmountText->GetText(), "+50");

    StandInRank bare;
    window->AfterShow({static_cast<Qorv::IRank*>(&bare)});
    EXPECT_EQ(window->rewardAmountText->GetText(), "+50");
    ExpectNoErrorLines();
}

TEST_F(RoundWindows, TheIslandCaptionBlinksRedAndWhiteEveryFourTenthsAndTheBannerClosesAfterThreeSeconds) {
    auto* banner = MakeWindow<Qorv::MABBEX::PanelNewIsland>("UI/Mabbex/Windows/PanelNewIsland");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->Blinking());
    Request(MessageParameters(Page::NewIsland));
    ASSERT_TRUE(banner->OnScreen());
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec4 white(1.0f);
    Engine::UI::Text* caption = banner->captionLabel.Get();
    // The caption switches at once when the banner shows, then every 0.4 s.
    std::vector<glm::vec4> seen{caption->GetColor()};
    for (int i = 0; i < 4; ++i) {
        Seconds(0.4);
        seen.push_back(caption->GetColor());
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i] == red || seen[i] == white) << i;
        if (i > 0) {
            EXPECT_NE(seen[i], seen[i - 1]) << i;
        }
    }

    // A request of the page at 1.6 s starts the 3 s again: no close before 4.6 s.
    Request(MessageParameters(Page::NewIsland));
    Seconds(2.8);
    EXPECT_EQ(ui->page, Page::NewIsland);
    Seconds(0.3);
    EXPECT_EQ(ui->page, banner->pageOnClose) << "closed 3 s after the last request";
    EXPECT_FALSE(banner->OnScreen());
    EXPECT_FALSE(banner->Blinking());
}

TEST_F(RoundWindows, TheExitWindowLeavesTheRoundForItsPageQuitsWithoutOneAndCancelsBackWithoutChangingThePage) {
    auto* window = MakeWindow<Qorv::MABBEX::WindowExit>("UI/Mabbex/Windows/WindowExit");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->goToPage, Page::Base);
    Request(MessageParameters(Page::ExitMenu));
    ASSERT_TRUE(window->OnScreen());
    // It hears nothing while it shows.
    ui->Show(Page::Battle);
    Step();
    EXPECT_TRUE(window->OnScreen());

    size_t mark = ui->received.size();
    window->Exit();
    Step();
    EXPECT_EQ(SentSince(mark), (std::vector<Message>{Message::ToHangar, Message::GamePhase, Message::RequestPage}));
    EXPECT_EQ(ui->received[mark].parameters.Size(), 0u);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::GamePhase>(ui->received[mark + 1].parameters, 0), Qorv::GamePhase::Result);
    EXPECT_EQ(ui->page, Page::Base);
    EXPECT_FALSE(window->OnScreen());
    EXPECT_FALSE(Qorv::Application::QuitRequested());

    // Cancel: hidden, and the cancel page passed on while the router stays where it was.
    Request(MessageParameters(Page::ExitMenu));
    ASSERT_TRUE(window->OnScreen());
    mark = ui->received.size();
    window->Cancel();
    Step();
    EXPECT_FALSE(window->OnScreen());
    EXPECT_EQ(ui->page, Page::ExitMenu);
    ASSERT_EQ(SentSince(mark), std::vector<Message>{Message::SetPage});
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Page>(ui->received[mark].parameters, 0), window->cancelPage);

    // Without a page to go to, the exit quits.
    window->goToPage = Page::None;
    Request(MessageParameters(Page::ExitMenu));
    mark = ui->received.size();
    window->Exit();
    EXPECT_TRUE(Qorv::Application::QuitRequested());
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(RoundWindows, TheDailyWindowPaysTheDayAtThePositionOnceADayAndAfterTheLastStartsAgain) {
    auto* window = MakeWindow<Qorv::UI::WindowDailyBonusCommon>("UI/Mabbex/Windows/WindowDailyBonusCommon");
    ASSERT_NE(window, nullptr);
    Position()->Set(2);
    Request(MessageParameters(Page::DailyBonus));
    ASSERT_TRUE(window->OnScreen());
    const auto& items = window->Items();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(window->text->GetText(), "2/7");
    EXPECT_FLOAT_EQ(window->slider->Value(), 2.0f / 7.0f);
    struct Day {
        bool taken;
        bool locked;
    };
    const Day days[] = {{true, false}, {true, false}, {false, false}, {false, true}, {false, true}, {false, true}, {false, true}};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Qorv::MABBEX::ItemDailyBonusMabbex* day = items[i].Get();
        EXPECT_EQ(Shows(day->imageApply->Owner()), days[i].taken);
        EXPECT_EQ(Shows(day->imageLock->Owner()), days[i].locked);
        EXPECT_EQ(Shows(day->imageDark->Owner()), days[i].locked);
        EXPECT_EQ(day->day->GetText(), "label_day") << "untranslated, the key stands";
        ASSERT_NE(day->Price(), nullptr) << "a coin reward shows its price";
    }
    EXPECT_TRUE(window->buttonGet->Interactable());

    window->Collect();
    EXPECT_DOUBLE_EQ(Coins(), 30.0);
    EXPECT_EQ(Position()->Value(), 3);
    EXPECT_TRUE(Shows(items[2]->imageApply->Owner()));
    EXPECT_FALSE(window->buttonGet->Interactable());
    Seconds(0.25);
    EXPECT_FALSE(window->OnScreen()) << "closed 0.2 s later";

    // The same day again: nothing to take.
    Request(MessageParameters(Page::DailyBonus));
    EXPECT_FALSE(window->buttonGet->Interactable());
    window->Collect();
    EXPECT_DOUBLE_EQ(Coins(), 30.0);

    // The next day, in the same run: the controller stamped it; the last day pays the seventh
    // reward and the sequence starts again.
    window->Close(-1.0f);
    Step();
    Position()->Set(6);
    Resource("resources.time.daily")->Set(86400.0);
    Request(MessageParameters(Page::DailyBonus));
    EXPECT_TRUE(window->buttonGet->Interactable());
    EXPECT_EQ(window->Items().size(), 7u) << "the items are made once";
    EXPECT_TRUE(Shows(items[5]->imageApply->Owner()));
    window->Collect();
    EXPECT_DOUBLE_EQ(Coins(), 100.0);
    EXPECT_EQ(Position()->Value(), 0);
    ExpectNoErrorLines();
}

} // namespace
} // namespace FollowersTest

namespace FollowersTest {
namespace {

// The exit window over a running round: the round manager hears what it sends.
class ExitFromRound : public RoundWorld {};

TEST_F(ExitFromRound, LeavingForTheBasePageEndsTheRoundTakesTheBandAwayAndOpensTheBasePage) {
    world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
    Engine::SceneObject* spot = world->CreateObject("Neutral spawn");
    spot->SetPosition({-40, 0, 40});
    respawns->neutral.Reset(spot);
    Engine::SceneObject* object = world->CreateObject("Exit");
    object->SetActive(false);
    auto* window = object->AddComponent<Qorv::MABBEX::WindowExit>();
    window->pages = {Page::ExitMenu};
    window->goToPage = Page::Base;
    window->cancelPage = Page::Battle;
    object->SetActive(true);
    Step();
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    const Engine::Ref<PlayerMabbex> band(own);
    ASSERT_TRUE(manager->InRound());
    ui->Reaction(Message::RequestPage, MessageParameters(Page::ExitMenu));
    Step();
    ASSERT_TRUE(window->OnScreen());

    window->Exit();
    Step(2);
    EXPECT_FALSE(manager->InRound()) << "the result phase ended the round";
    EXPECT_EQ(band.Get(), nullptr) << "leaving takes the band away";
    EXPECT_EQ(ui->page, Page::Base);
    EXPECT_FALSE(window->OnScreen());
    ExpectNoErrorLines();
}

} // namespace
} // namespace FollowersTest
