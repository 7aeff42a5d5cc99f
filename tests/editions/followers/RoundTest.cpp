// The round manager's round: the start from the base page's display group, the timer with its
// informers, the end with the ranked bands and the result page, an early end on the result or
// respawn page, and a second round after the base page.

#include "action/match/contracts/GamePhase.h"
#include "action/units/bots/AI.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/contracts/IADS.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISounds.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/SceneObject.h"
#include "tests/editions/followers/FollowersFixture.h"

namespace FollowersTest {
namespace {

using Qorv::GamePhase;
using Qorv::Message;
using Qorv::Page;
using Qorv::MABBEX::PlayerMabbex;

// Answers as the sound service and keeps the ids in call order, so a test can compare the whole
// sequence. Play hands back null, so a caller gets no source to work with.
class RecordingSounds : public Qorv::StaticBehaviour, public Qorv::ISounds {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    Engine::Audio::AudioSource* Play(int id, const Qorv::MessageParameters&) override {
        played.push_back(id);
        return nullptr;
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    std::vector<int> played;
};

// An ad is available on each query, so availability never holds one back and the round manager's
// own count decides. The callback passed to ShowAds is dropped without being called.
class RecordingAds : public Qorv::StaticBehaviour, public Qorv::IADS {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsManager; }
    bool AdAvailable(std::string_view) override { return true; }
    void ShowAds(std::string_view placement, std::function<void(bool)>) override { shown.emplace_back(placement); }
    std::vector<std::string> shown;
};

class Round : public RoundWorld {
protected:
    // The base SetUp runs first because it provides the world and the respawns used here. The
    // single neutral point at (-40, 0, 40) is where the bonuses of a round are laid, so they all
    // share one position.
    void SetUp() override {
        RoundWorld::SetUp();
        dispatcher = world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        sounds = world->CreateObject("Sounds")->AddComponent<RecordingSounds>();
        Engine::SceneObject* spot = world->CreateObject("Neutral spawn");
        spot->SetPosition({-40, 0, 40});
        respawns->neutral.Reset(spot);
    }
    Qorv::DataLong* Long(const std::string& id) { return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id); }

    /// The round from the base page: the player's band, started.
    PlayerMabbex* Start() { return StartRound(); }
    // Reads the whole record of the UI, not only the current round, so after a second round back()
    // is the newest count while size() still includes the first round.
    std::vector<int> Timers() const {
        std::vector<int> out;
        for (const auto& r : ui->received)
            if (r.message == Message::Timer) out.push_back(Qorv::ExtensionMethods::Get<int32_t>(r.parameters, 0));
        return out;
    }
    struct Informer {
        std::string text;
        glm::vec4 colour;
    };
    // The index passed to Get counts among the parameters of the asked type: the page, the text
    // and the colour of one message are each number 0.
    std::vector<Informer> Informers() const {
        std::vector<Informer> out;
        for (const auto& r : ui->received)
            if (r.message == Message::SetPage && Qorv::ExtensionMethods::Get<Page>(r.parameters, 0) == Page::TimeInformer)
                out.push_back({Qorv::ExtensionMethods::Get<std::string>(r.parameters, 0), Qorv::ExtensionMethods::Get<glm::vec4>(r.parameters, 0)});
        return out;
    }
    std::vector<GamePhase> Phases() const {
        std::vector<GamePhase> out;
        for (const auto& r : ui->received)
            if (r.message == Message::GamePhase) out.push_back(Qorv::ExtensionMethods::Get<GamePhase>(r.parameters, 0));
        return out;
    }
    // The loop does not stop at a match, so the last request wins; null means the result page was
    // not requested. The pointer leads into the UI's record, so read it before stepping the world
    // further.
    const Qorv::MessageParameters* ResultRequest() const {
        const Qorv::MessageParameters* found = nullptr;
        for (const auto& r : ui->received)
            if (r.message == Message::RequestPage && Qorv::ExtensionMethods::Get<Page>(r.parameters, 0) == Page::Result) found = &r.parameters;
        return found;
    }

    RecordingDispatcher* dispatcher = nullptr;
    RecordingSounds* sounds = nullptr;
};

// The timer keeps its default of 120 s here. After 119.5 s the round still runs, and one more
// second carries it over the end.
TEST_F(Round, AWholeRoundCountsDownWithItsInformersAndEndsOnTheResultPageWithTheBandsRanked) {
    manager->timeSounds = {11, 12, 13, 14, 15};
    // The bonus followers are for one round: 8 of the group plus these 2 make the 10 handed to the
    // dispatcher, the leader makes 11 in the band, and the value is back at 0 after the end.
    Long("longs.peoples.bonus")->Set(2);
    const int64_t sessions = Long("longs.sessions")->Value();
    PlayerMabbex* band = Start();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(Long("longs.sessions")->Value(), sessions + 1);
    EXPECT_EQ(dispatcher->bots, 10) << "every follower of the display group is handed to the dispatcher";
    EXPECT_EQ(band->Count(), 11) << "8 followers, 2 more for this round, and the leader";
    EXPECT_TRUE(band->IsMine());
    EXPECT_EQ(Phases(), std::vector<GamePhase>{GamePhase::Game});
    ASSERT_NE(ui->Last(Message::RequestPage), nullptr);
    // Both join after the start, so the ranking has three bands to order; one is dead well before
    // the end and has to come last.
    PlayerMabbex* rival = Leader(3, {60, 0, 0});
    PlayerMabbex* dead = Leader(4, {-60, 0, 0});
    dead->SetDead(nullptr);

    Seconds(119.5);
    EXPECT_TRUE(manager->InRound());
    EXPECT_EQ(ResultRequest(), nullptr);
    Seconds(1.0);
    // 120 values, 119 down to 0. Comparing the full list catches a second that is skipped,
    // repeated or out of order, which a check of the last value would miss.
    std::vector<int> expected;
    for (int n = 119; n >= 0; --n) expected.push_back(n);
    EXPECT_EQ(Timers(), expected);

    // The colours are compared exactly, so these components must equal the manager's own to the
    // last digit.
    const glm::vec4 white(1.0f), yellow(1.0f, 0.92f, 0.016f, 1.0f), red(1.0f, 0.0f, 0.0f, 1.0f);
    const std::vector<std::pair<int, glm::vec4>> informers = {{60, white}, {30, yellow}, {10, yellow}, {3, red}, {2, red}, {1, red}};
    const std::vector<Informer> shown = Informers();
    // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(shown.size(), informers.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(informers[i].first);
        EXPECT_EQ(shown[i].text, std::to_string(informers[i].first) + "\n" + Qorv::ExtensionMethods::Translate("label_sec"));
        EXPECT_EQ(shown[i].colour, informers[i].second);
    }
    // The sounds are picked by the seconds left: 11 at 1, 12 at 2 and 13 at 3, while 60, 30 and 10
    // share the fourth, 14. The fifth, 15, is not heard in this round.
    EXPECT_EQ(sounds->played, (std::vector<int>{14, 14, 14, 13, 12, 11}));

    // The end: the result phase, the bands ranked (dead last), the result page with them.
    EXPECT_EQ(Phases(), (std::vector<GamePhase>{GamePhase::Game, GamePhase::Result}));
    const Qorv::MessageParameters* result = ResultRequest();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<std::vector<PlayerMabbex*>>(*result, 0), (std::vector<PlayerMabbex*>{band, rival, dead}));
    EXPECT_EQ(band->Position(), 1);
    EXPECT_EQ(rival->Position(), 2);
    EXPECT_EQ(dead->Position(), 3);
    EXPECT_FALSE(manager->InRound());
    EXPECT_EQ(Long("longs.peoples.bonus")->Value(), 0);
    EXPECT_EQ(manager->Group().front()->Owner(), band->Owner()) << "the group is rebuilt on the base page, not before";
    const size_t timers = Timers().size();
    Seconds(2.0);
    EXPECT_EQ(Timers().size(), timers) << "the timer stopped";
    ExpectNoErrorLines();
}

// Twelve seconds still pass the marks at 10, 3, 2 and 1, so it is the unset timeSounds, not a
// short round, that keeps the informers away. The countdown itself must still reach 0.
TEST_F(Round, WithoutCountdownSoundsNoInformerShowsAndTheRoundStillEnds) {
    manager->timer = 12;
    ASSERT_NE(Start(), nullptr);
    Seconds(12.5);
    EXPECT_TRUE(Informers().empty());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(Timers().back(), 0);
    EXPECT_NE(ResultRequest(), nullptr);
    ExpectNoErrorLines();
}

TEST_F(Round, TheRespawnPageEndsTheRoundAndTheBasePageReadiesTheNextOne) {
    manager->timer = 30;
    PlayerMabbex* band = Start();
    ASSERT_NE(band, nullptr);
    Seconds(2.5);
    // The death of the player's band brings up the respawn page within one step, and that page
    // ends the round. No result page is requested on this way out.
    band->SetDead(nullptr);
    Step();
    EXPECT_EQ(ui->CurrentPage(), Page::Respawn);
    EXPECT_FALSE(manager->InRound());
    const size_t timers = Timers().size();
    Seconds(2.0);
    EXPECT_EQ(Timers().size(), timers) << "the timer stopped with the round";
    EXPECT_EQ(ResultRequest(), nullptr);

    // Back to the base page: the old band goes, the group stands anew, and a second round starts clean.
    manager->Reaction(Message::ToHangar, {});
    // The hangar message comes before the base page, as the old band has to go before the group is
    // built again. Nine units stand there, 8 followers and the leader, but no player is listed
    // until the battle message.
    ui->Show(Page::Base);
    Step(2);
    ASSERT_EQ(manager->Group().size(), 9u);
    EXPECT_EQ(manager->GetPlayers().size(), 0u);
    manager->Reaction(Message::ToBattle, {});
    Step(3);
    ASSERT_EQ(manager->GetPlayers().size(), 1u);
    PlayerMabbex* again = manager->GetPlayers().front();
    EXPECT_EQ(again->Count(), 9);
    EXPECT_FALSE(again->IsDead());
    Seconds(1.0);
    // The second round counts from the full 30 again, so one second in it reads 29 rather than
    // going on from where the first stopped.
    EXPECT_EQ(Timers().back(), 29);
    EXPECT_TRUE(manager->InRound());
    ExpectNoErrorLines();
}

TEST_F(Round, TheInterstitialFollowsEveryIntervalthCloseWithoutARewardedDoubleAndNeverAtZero) {
    auto* ads = world->CreateObject("Ads")->AddComponent<RecordingAds>();
    auto* closes = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.resultCloseCount");
    ASSERT_NE(closes, nullptr);
    // The expected closes below hold only for an interval of 3, so a changed default stops the
    // test here.
    ASSERT_EQ(Long("longs.adsonendbattle")->Value(), 3);
    // Closes 1 to 7, the fourth after a rewarded double (it neither counts nor shows one).
    const bool rewarded[] = {false, false, false, true, false, false, false, false};
    std::vector<int> adsAfter;
    // Calls 1, 2 and 3 count as closes 1 to 3, and the third shows an ad. Call 4 is rewarded and
    // leaves the count at 3; calls 5, 6 and 7 bring it to 6, the next ad. Call 8 makes 7.
    // Comparing sizes is enough because one close shows at most one ad.
    for (int i = 0; i < 8; ++i) {
        manager->Reaction(Message::ToHangar, Qorv::MessageParameters(rewarded[i]));
        if (ads->shown.size() > adsAfter.size()) adsAfter.push_back(i + 1);
    }
    EXPECT_DOUBLE_EQ(closes->Value(), 7.0);
    EXPECT_EQ(adsAfter, (std::vector<int>{3, 7})) << "the 3rd and the 6th counted close";
    EXPECT_EQ(ads->shown.front(), "interstitial");

    // An interval of 0 (or less) means never.
    for (int64_t interval : {int64_t{0}, int64_t{-2}}) {
        Long("longs.adsonendbattle")->Set(interval);
        // Closes go on counting while no ad is due: 7 plus two runs of 6 gives 19, and the ads
        // stay at 2.
        for (int i = 0; i < 6; ++i) manager->Reaction(Message::ToHangar, {});
    }
    EXPECT_EQ(ads->shown.size(), 2u);
    EXPECT_DOUBLE_EQ(closes->Value(), 19.0);
    ExpectNoErrorLines();
}

TEST_F(Round, BonusesAreLaidEveryTenSecondsUpToThreeATickUntilTwentyLieAndTheNextRoundStartsWithout) {
    // Three equal values leave the draw no room, so each tick lays exactly 3.
    manager->bonusesRandom = Qorv::Clamper{3.0f, 3.0f, 3.0f};
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(manager->BonusesOnScene().size(), 3u) << "the first tick at once";
    Seconds(9.5);
    EXPECT_EQ(manager->BonusesOnScene().size(), 3u);
    Seconds(1.0);
    EXPECT_EQ(manager->BonusesOnScene().size(), 6u);
    EXPECT_EQ(manager->BonusesOnScene().front()->Position(), glm::vec3(-40, 0, 40));
    EXPECT_EQ(manager->GetNearBonus({0, 0, 0}), manager->BonusesOnScene().front()) << "the earlier on a tie";
    // The limit is checked before a tick, not for each bonus: at 50 s there are 18, still under
    // 20, so the tick at 60 s lays its full 3 and reaches 21.
    Seconds(50.0); // ticks at 20 ... 60 s: 21 after the seventh, then none
    EXPECT_EQ(manager->BonusesOnScene().size(), 21u);
    manager->RemoveBonus(manager->BonusesOnScene().front());
    // The list has closed up after the first removal, so front() is now a different bonus. With 19
    // left, the tick at 70 s lays 3 again and makes 22.
    manager->RemoveBonus(manager->BonusesOnScene().front());
    Seconds(10.0);
    EXPECT_EQ(manager->BonusesOnScene().size(), 22u) << "19 left on the ground: one more tick";

    // A draw of 0 lays nothing; the next round clears what the last one left.
    manager->bonusesRandom = Qorv::Clamper{0.0f, 0.0f, 0.0f};
    // The Ref turns false once the object is destroyed, so it can show that the bonus itself went
    // and not just its entry in the list.
    const Engine::Ref<Engine::SceneObject> left(manager->BonusesOnScene().back());
    manager->EndGame();
    manager->Reaction(Message::ToHangar, Qorv::MessageParameters(true));
    ui->Show(Page::Base);
    Step(2);
    manager->Reaction(Message::ToBattle, {});
    Step(3);
    EXPECT_TRUE(manager->InRound());
    EXPECT_TRUE(manager->BonusesOnScene().empty());
    // The list is already empty; this extra step gives the destroyed object time to go.
    Step();
    EXPECT_FALSE(left) << "the bonus left from the last round is gone";
    ExpectNoErrorLines();
}

// The first tick draws 2 and finds no point, hence two error lines. The 3 s round is over before
// the next tick at 10 s.
TEST_F(Round, WithoutAFreeNeutralSpawnPointEachBonusIsSkippedWithAnErrorLine) {
    respawns->neutral.Reset();
    manager->bonusesRandom = Qorv::Clamper{2.0f, 2.0f, 2.0f};
    manager->timer = 3;
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(manager->BonusesOnScene().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    Seconds(3.5);
    EXPECT_NE(ResultRequest(), nullptr) << "the round still ends";
}

TEST_F(Round, ARoundWithoutThePlayersUnitOnTheBasePageDoesNotStart) {
    // With no current unit there is nothing to build the player's band from. The three steps match
    // those that start a round elsewhere, so a late start would still be seen.
    manager->SetCurrent(static_cast<Qorv::MABBEX::DataUnitMabbex*>(nullptr));
    manager->Reaction(Message::ToBattle, {});
    Step(3);
    EXPECT_FALSE(manager->InRound());
    EXPECT_TRUE(log.Contains("A round cannot start", Engine::LogLevel::Error));
}

} // namespace
} // namespace FollowersTest
