// The round's death windows and banners: the own-killed window's place, killer and rewards paid
// once before the round is left; the continue offer's countdown, its ad and its timeout; the kill
// banner's lines for each kind of kill and the timer banner, each replaced by a newer one.

#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/windows/WindowDeathContinue.h"
#include "editions/followers/windows/WindowInformer.h"
#include "editions/followers/windows/WindowOwnKilled.h"
#include "editions/followers/windows/WindowTimeInformer.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <functional>

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::MABBEX::PlayerMabbex;
using Qorv::MABBEX::WindowDeathContinue;
using Qorv::MABBEX::WindowInformer;
using Qorv::MABBEX::WindowOwnKilled;
using Qorv::MABBEX::WindowTimeInformer;

// Shows the round's windows by killing a band or by sending page requests, then checks their
// texts, what is paid and which messages they send on. Windows are made first and stay hidden
// until a request names one of their pages, so they must exist before the death they react to. The
// ui object records messages in order, and tests clear that record to see only what a window asks
// for itself. The own band's result is shared state: closing the killed window or letting the
// offer run out pays it, and the finish event shows that this happened once.
const glm::vec4 White(1.0f);
const glm::vec4 Red(1.0f, 0.0f, 0.0f, 1.0f);

class DeathWindows : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        analytics = world->CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
    }

    /// A window on the pages, its fields set by configure before it starts; started and hidden.
    template <class T>
    T* MakeWindow(const std::string& name, std::vector<Page> pages, const std::function<void(T&)>& configure = {}) {
        Engine::SceneObject* object = world->CreateObject(name);
        // Keeps the object off while the component is added and configured, because a window that
        // started at once would do so with empty fields. Switching it on and stepping once lets it
        // start before the test goes on.
        object->SetActive(false);
        T* made = object->AddComponent<T>();
        made->pages = std::move(pages);
        if (configure) configure(*made);
        object->SetActive(true);
        Step();
        return made;
    }
    Engine::Ref<Engine::UI::Text> MakeText(const std::string& name) {
        return Engine::Ref<Engine::UI::Text>(world->CreateObject(name)->AddComponent<Engine::UI::Text>());
    }
    Engine::Ref<Engine::UI::Image> MakeImage(const std::string& name) {
        return Engine::Ref<Engine::UI::Image>(world->CreateObject(name)->AddComponent<Engine::UI::Image>());
    }
    double Resource(const std::string& id) const {
        auto* record = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, id);
        // A missing record reads as -1 and not as a crash, so a wrong id shows up as a failed
        // comparison.
        return record ? record->Value() : -1.0;
    }
    /// The round from the base page: the player's band, started.
    PlayerMabbex* Start() { return StartRound(); }
    /// The pages asked of the router, in order.
    std::vector<Page> Requested() const {
        std::vector<Page> out;
        // Takes the page of each request since the record was last cleared, whoever sent it. Clear
        // the record before the action under test, or earlier requests are listed as well.
        for (const auto& r : ui->received)
            if (r.message == Message::RequestPage) out.push_back(Qorv::ExtensionMethods::Get<Page>(r.parameters, 0));
        return out;
    }
    size_t FinishEvents() const {
        size_t count = 0;
        for (const auto& [name, event] : analytics->events)
            if (name == "player_run_finish") ++count;
        return count;
    }
    std::string FinishReason() const {
        // Returns the reason of the first finish event, or an empty string when the round was
        // never finished. A test that needs a single finish checks FinishEvents beside it.
        for (const auto& [name, event] : analytics->events)
            if (name == "player_run_finish") return *event.Find("finish_reason")->AsText();
        return {};
    }

    RecordingAnalytics* analytics = nullptr;
};

// ---- the own-killed window ----

TEST_F(DeathWindows, TheOwnKilledWindowShowsThePlaceTheKillerAndTheRewardsAndPaysThemOnceBeforeLeaving) {
    Engine::Ref<Engine::UI::Text> place = MakeText("Place"), nick = MakeText("Nick"), reward = MakeText("Reward"),
                                  money = MakeText("Money");
    Engine::Ref<Engine::UI::Image> tinted = MakeImage("Tinted");
    // The window copies the references made above, so texts and image have to be created before
    // this call. The page it goes to on closing is set to the base page, which the request check
    // below looks for.
    auto* window = MakeWindow<WindowOwnKilled>("OwnKilled", {Page::Respawn}, [&](WindowOwnKilled& w) {
        w.topPositionText = place;
        w.killerNickNameText = nick;
        w.rewardAmountText = reward;
        w.moneyAmountText = money;
        w.coloredImage = tinted;
        w.pageOnClose = Page::Base;
    });
    PlayerMabbex* own = Start();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* killer = Leader(3, {30, 0, 0});
    killer->SetNick("Rival");
    // Gives the band something to be paid for. The later check that the coins due are above zero
    // keeps the payment comparison from passing on an empty reward.
    own->IncrementStat("kills", 2.0);
    // The round's end destroys the band and would leave the plain pointer dangling. This reference
    // reads null from then on, so it is the one to ask after the close.
    const Engine::Ref<PlayerMabbex> ownRef(own);

    own->SetDead(killer);
    Step();
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(window->OwnBand(), own);
    EXPECT_EQ(window->Killer(), killer);
    // A dead band ranks last: second of two.
    EXPECT_EQ(place->GetText(), "2");
    EXPECT_EQ(nick->GetText(), "Rival");
    EXPECT_EQ(nick->GetColor(), killer->Color());
    EXPECT_EQ(tinted->GetColor(), killer->Color());
    // The place reward of the dead (10 experience) and the statistics reward as they stand.
    EXPECT_EQ(reward->GetText(), own->RewardPlace()->GetAmountString(profile));
    EXPECT_EQ(money->GetText(), own->Reward()->GetAmountString(profile));
    // The amounts must be read while the band still exists, since closing the window takes it away
    // with its rewards.
    const double coinsDue = own->Reward()->GetAmount(profile);
    EXPECT_GT(coinsDue, 0.0);

    const double coins = Resource("resources.coins");
    const double experience = Resource("resources.experience");
    // Drops the messages of the death itself, so that entry 0 is the first thing the close sends.
    ui->received.clear();
    window->Close(-1.0f);
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + coinsDue);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0);
    EXPECT_EQ(FinishEvents(), 1u);
    EXPECT_EQ(FinishReason(), "death");
    // Leaving without a flag (an interstitial may follow), then the window's own close page.
    ASSERT_GE(ui->received.size(), 2u);
    EXPECT_EQ(ui->received[0].message, Message::ToHangar);
    EXPECT_TRUE(ui->received[0].parameters.Size() == 0);
    EXPECT_EQ(Requested(), std::vector<Page>{Page::Base});
    // The band goes away with the next step and not inside Close, so the null check has to wait
    // for it.
    Step();
    EXPECT_EQ(ownRef.Get(), nullptr) << "leaving takes the round's band away";

    // A second close, and the base page's showing after it, pay nothing again.
    window->Close(-1.0f);
    EXPECT_DOUBLE_EQ(Resource("resources.coins"), coins + coinsDue);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0);
    EXPECT_EQ(FinishEvents(), 1u);
}

// ---- the continue offer ----

class DeathContinue : public DeathWindows {
protected:
    void SetUp() override {
        DeathWindows::SetUp();
        ads = world->CreateObject("Ads")->AddComponent<StandInAds>();
        count = MakeText("Count");
        window = MakeWindow<WindowDeathContinue>("Continue", {Page::Respawn}, [&](WindowDeathContinue& w) {
            w.timeText = count;
            w.priceADS = std::make_shared<Qorv::ReferencePriceAds>();
            w.pageOnClose = Page::Main;
        });
        own = Start();
        ASSERT_NE(own, nullptr);
        killer = Leader(3, {30, 0, 0});
    }
    // Kills the own band and clears the record once the window is up, so Requested then holds only
    // what the offer asks for. A failed assert in here leaves this helper, not the test that
    // called it.
    void Die() {
        own->SetDead(killer);
        Step();
        ASSERT_TRUE(window->OnScreen());
        ui->received.clear();
    }

    StandInAds* ads = nullptr;
    Engine::Ref<Engine::UI::Text> count;
    WindowDeathContinue* window = nullptr;
    PlayerMabbex* own = nullptr;
    PlayerMabbex* killer = nullptr;
};

// The text changes once a second: 9 after the first second, then 10 minus the seconds gone, so 2
// after eight. The 1 appears after nine, and the round ends on that same tick without a 0 being
// shown. The extra 0.05 keeps the checks clear of the tick itself.
TEST_F(DeathContinue, TheCountdownShowsNineToOneThenEndsTheRoundForTheOwnBandAndOpensTheResultPage) {
    const double coins = Resource("resources.coins");
    const double experience = Resource("resources.experience");
    Die();
    Seconds(1.05);
    EXPECT_EQ(count->GetText(), "9");
    Seconds(7.0);
    EXPECT_EQ(count->GetText(), "2");
    EXPECT_TRUE(Requested().empty());
    Seconds(1.0);
    EXPECT_EQ(count->GetText(), "1");
    // The close page, then the result page without a list of bands.
    ASSERT_EQ(Requested(), (std::vector<Page>{Page::Main, Page::Result}));
    EXPECT_EQ(ui->Last(Message::RequestPage)->Size(), 1u);
    // The result page pays no band: the timeout paid the own band's result once, with its Final.
    EXPECT_GT(Resource("resources.coins"), coins);
    EXPECT_DOUBLE_EQ(Resource("resources.experience"), experience + 10.0);
    EXPECT_EQ(FinishReason(), "death");
    EXPECT_EQ(FinishEvents(), 1u);
    EXPECT_FALSE(window->Counting());
    // Three more seconds must add no request: the countdown has stopped for good and does not time
    // out a second time.
    const size_t requests = Requested().size();
    Seconds(3.0);
    EXPECT_EQ(Requested().size(), requests);
}

TEST_F(DeathContinue, AHideStopsTheCountdownAndTheNextShowingStartsItAgain) {
    Die();
    Seconds(4.05);
    EXPECT_EQ(count->GetText(), "6");
    // Showing another page hides the offer at 6. Ten seconds is more than a whole countdown, so
    // one that kept running unseen would have asked for its pages by then.
    ui->Show(Page::Battle);
    EXPECT_FALSE(window->Counting());
    Seconds(10.0);
    EXPECT_TRUE(Requested().empty());
    ui->Reaction(Message::RequestPage, MessageParameters(Page::Respawn, own, killer));
    // The new showing begins at 9 again and does not carry on from 6. The counter holds that value
    // at once, while the text follows a second later.
    EXPECT_EQ(window->Counter(), 9);
    Seconds(1.05);
    EXPECT_EQ(count->GetText(), "9");
}

TEST_F(DeathContinue, AWatchedAdStartsANewRoundAndARefusedOrMissingAdChangesNothing) {
    Die();
    // An ad that is not ready is refused: nothing shown, nothing paid, the countdown goes on.
    ads->ready = false;
    window->OnADSClick();
    EXPECT_EQ(ads->shown, 0);
    // An ad that is not watched to its end changes nothing either.
    ads->ready = true;
    window->OnADSClick();
    // The number of shown ads adds up over the test: the refused click leaves it at 0, the
    // broken-off ad makes it 1 and the watched one 2.
    ASSERT_EQ(ads->shown, 1);
    ads->Finish(false);
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(window->Counting());
    window->OnADSClick();
    ASSERT_EQ(ads->shown, 2);
    ads->Finish(true);
    EXPECT_EQ(Requested().front(), Page::Battle);
    EXPECT_EQ(ui->Count(Message::ToBattle), 1u);
    EXPECT_FALSE(window->OnScreen());
    EXPECT_FALSE(window->Counting());
    // Longer than the nine seconds of the offer, so a countdown left running would have finished
    // the round and sent its event.
    Seconds(10.0);
    EXPECT_EQ(FinishEvents(), 0u) << "a continued round is not finished";
}

TEST_F(DeathContinue, AContinuedRoundStartsFromAFreshGroupWithoutTheLastRoundsBands) {
    // Taken before the death, because the continued round destroys both bands and only these
    // references can tell so afterwards.
    const Engine::Ref<PlayerMabbex> dead(own), rival(killer);
    Die();
    window->OnADSClick();
    ads->Finish(true);
    Step(3);
    EXPECT_FALSE(log.Contains("A round cannot start", Engine::LogLevel::Error));
    EXPECT_TRUE(manager->InRound());
    EXPECT_EQ(dead.Get(), nullptr) << "the dead leader is not equipped again";
    EXPECT_EQ(rival.Get(), nullptr);
    const std::vector<PlayerMabbex*> bands = manager->GetPlayers();
    // One band means the player's new leader alone: neither the dead one nor the rival was carried
    // over. It must also stand on the object at the front of the manager's group.
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_TRUE(bands[0]->IsMine());
    EXPECT_FALSE(bands[0]->IsDead());
    EXPECT_EQ(bands[0]->Owner(), manager->Group().front()->Owner());
}

TEST_F(DeathContinue, WithoutAnAdPriceThereIsNoCountdown) {
    // The price is removed after the window has started, so this holds only as long as the window
    // looks at the price when it is shown.
    window->priceADS.reset();
    Die();
    Seconds(12.0);
    EXPECT_FALSE(window->Counting());
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(window->OnScreen());
}

// ---- the banners ----

class Banners : public DeathWindows {
protected:
    void SetUp() override {
        DeathWindows::SetUp();
        top = MakeText("Top");
        bottom = MakeText("Bottom");
        icon = MakeImage("Icon");
        informer = MakeWindow<WindowInformer>("Informer", {Page::BattleInfo}, [&](WindowInformer& w) {
            w.informerTopText = top;
            w.informerBottomText = bottom;
            w.informerIcon = icon;
            w.pageOnClose = Page::Battle;
        });
        timeText = MakeText("Time");
        timer = MakeWindow<WindowTimeInformer>("TimeInformer", {Page::TimeInformer}, [&](WindowTimeInformer& w) {
            w.informerText = timeText;
            w.pageOnClose = Page::Battle;
        });
    }
    /// The player's band and two rivals, "Rival" and "Other".
    void Bands() {
        // Called by the tests and not by SetUp, since the timer banner needs no bands. The kill
        // banner needs both nicks, as it writes them into its lines.
        own = Leader(0);
        rival = Leader(2, {30, 0, 0});
        other = Leader(4, {60, 0, 0});
        rival->SetNick("Rival");
        other->SetNick("Other");
    }
    // Both banners ask for the battle page when they close, so counting those requests counts
    // closings. Calling Show directly leaves no request behind: a test below shows the battle page
    // without clearing the record and still expects 0.
    size_t Closes() const {
        size_t n = 0;
        for (Page page : Requested())
            if (page == Page::Battle) ++n;
        return n;
    }

    Engine::Ref<Engine::UI::Text> top, bottom, timeText;
    Engine::Ref<Engine::UI::Image> icon;
    WindowInformer* informer = nullptr;
    WindowTimeInformer* timer = nullptr;
    PlayerMabbex* own = nullptr;
    PlayerMabbex* rival = nullptr;
    PlayerMabbex* other = nullptr;
};

// With bands in the request, the first is the one killed and the second the killer, so (rival,
// own) is a kill by the player; a single band died alone. Text keys appear as themselves here,
// which gives "Rivalcaption_kill_to" for the nick followed directly by its key. The bands must
// exist before the table, because it reads their colours while it is built.
TEST_F(Banners, TheKillBannerWritesItsLinesForEachKindOfKill) {
    Bands();
    const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
    const struct {
        const char* name;
        MessageParameters parameters;
        std::string top;
        glm::vec4 topColour;
        std::string bottom;
        glm::vec4 bottomColour;
        bool icon;
    } cases[] = {
        {"no band", MessageParameters(Page::BattleInfo, std::string("first"), std::string("second"), true, green), "first", White,
         "second", green, true},
        {"no band, no icon", MessageParameters(Page::BattleInfo, std::string("first")), "first", White, "", White, false},
        {"the player kills", MessageParameters(Page::BattleInfo, std::string("label_you_killed"), rival, own), "caption_you_kill",
         own->Color(), "Rival", rival->Color(), true},
        {"a rival kills the player", MessageParameters(Page::BattleInfo, std::string("label_you_killed"), own, rival),
         "Rivalcaption_kill_to", rival->Color(), "caption_you", Red, true},
        {"a rival kills a rival", MessageParameters(Page::BattleInfo, other, rival), "Rivalcaption_kill_to", rival->Color(), "Other",
         other->Color(), true},
        {"the player dies alone", MessageParameters(Page::BattleInfo, own), "caption_killed", Red, "", White, false},
        {"a rival dies alone", MessageParameters(Page::BattleInfo, other), "caption_you_kill", White, "Other", other->Color(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the previous banner away, so each case opens the window anew and does not update
        // one already on screen.
        ui->Show(Page::Battle);
        ui->Reaction(Message::RequestPage, c.parameters);
        ASSERT_TRUE(informer->OnScreen());
        EXPECT_EQ(top->GetText(), c.top);
        EXPECT_EQ(top->GetColor(), c.topColour);
        EXPECT_TRUE(top->Owner()->ActiveSelf());
        EXPECT_EQ(bottom->Owner()->ActiveSelf(), !c.bottom.empty());
        // A banner without a second line hides that text object. What it still holds from the case
        // before does not matter and is not compared.
        if (!c.bottom.empty()) {
            EXPECT_EQ(bottom->GetText(), c.bottom);
            EXPECT_EQ(bottom->GetColor(), c.bottomColour);
        }
        EXPECT_EQ(icon->Owner()->ActiveSelf(), c.icon);
    }
}

TEST_F(Banners, ANewBannerReplacesTheLinesAndRestartsTheCloseTimer) {
    Bands();
    ui->Show(Page::Battle);
    ui->Reaction(Message::RequestPage, MessageParameters(Page::BattleInfo, std::string("label_you_killed"), rival, own));
    // The second banner comes at 1.5 seconds. One second later the first would have been up for
    // 2.5 and closed, so a banner still on screen proves the restart; at 2.1 seconds after the
    // second it is gone.
    Seconds(1.5);
    ui->Reaction(Message::RequestPage, MessageParameters(Page::BattleInfo, std::string("label_you_killed"), other, rival));
    EXPECT_EQ(top->GetText(), "Rivalcaption_kill_to");
    EXPECT_EQ(bottom->GetText(), "Other");
    // Two seconds from the second banner, not from the first.
    Seconds(1.0);
    EXPECT_EQ(Closes(), 0u);
    EXPECT_TRUE(informer->OnScreen());
    Seconds(1.1);
    EXPECT_EQ(Closes(), 1u);
    EXPECT_FALSE(informer->OnScreen());
}

TEST_F(Banners, TheTimerBannerShowsItsTranslatedTextInItsColourForItsSeconds) {
    ui->Show(Page::Battle);
    ui->received.clear();
    ui->Reaction(Message::RequestPage, MessageParameters(Page::TimeInformer, std::string("3\nlabel_sec"), Red));
    EXPECT_EQ(timeText->GetText(), "3\nlabel_sec");
    EXPECT_EQ(timeText->GetColor(), Red);
    // Without given seconds the banner stays for two: still open at 1.9, closed at 2.1.
    Seconds(1.9);
    EXPECT_EQ(Closes(), 0u);
    Seconds(0.2);
    EXPECT_EQ(Closes(), 1u);

    // Given seconds are kept; a new banner on screen restarts them.
    ui->received.clear();
    ui->Reaction(Message::RequestPage, MessageParameters(Page::TimeInformer, std::string("60"), White, int32_t{5}));
    // The second banner comes at second 4 of 5. After 4.5 more seconds the first one's time is
    // long over and nothing has closed; at 5.1 from the second the close comes, and only one.
    Seconds(4.0);
    ui->Reaction(Message::RequestPage, MessageParameters(Page::TimeInformer, std::string("30"), White, int32_t{5}));
    EXPECT_EQ(timeText->GetText(), "30");
    Seconds(4.5);
    EXPECT_EQ(Closes(), 0u);
    Seconds(0.6);
    EXPECT_EQ(Closes(), 1u);
}

} // namespace
} // namespace FollowersTest
