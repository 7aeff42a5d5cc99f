// The band: its start step, members joining, leaving and turning neutral, the zoom and the
// crown, death into neutral walkers, rank and rewards, and the end-of-round report.

#include "action/units/bots/AI.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IAIDispacther.h"
#include "core/contracts/IAnalitycs.h"
#include "data/DataLookups.h"
#include "data/contracts/IRankSystem.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/reference/ReferenceRank.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/TimeBonusLogic.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <cmath>

namespace FollowersTest {
namespace {

using Qorv::Message;
using Qorv::BOTS::AI;
using Qorv::MABBEX::PlayerMabbex;

// Ranks from the designer's list: the current one is the first; the experience asked for is kept.
class DesignerRanks : public Qorv::StaticBehaviour, public Qorv::IRankSystem {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }
    Qorv::IRank* Current() override { return GetRank(0); }
    Qorv::IRank* GetRank(int index) override {
        auto* ranks = Qorv::ExtensionsBase::GetRefs<Qorv::ReferenceRanks>(Qorv::ReferenceType::Ranks);
        return ranks && index < static_cast<int>(ranks->List().size()) ? ranks->List()[static_cast<size_t>(index)].get() : nullptr;
    }
    // Whatever experience is asked for, the second rank comes back, so a test learns nothing from
    // the rank itself and checks the number kept in asked instead.
    Qorv::IRank* GetRank(double expa) override {
        asked.push_back(expa);
        return GetRank(1);
    }
    std::vector<double> asked;
};

// Extends the round world with recorders for spawn requests, analytics events and rank queries, so
// that a test can check what a band asks of other systems as well as its own state.
class Band : public RoundWorld {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the lines after it create their objects in
        // world.
        RoundWorld::SetUp();
        dispatcher = world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        analytics = world->CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
        ranks = world->CreateObject("Ranks")->AddComponent<DesignerRanks>();
        // One object serves as the owner of every brain that Counted makes, so those brains cost
        // no unit, collider or dresser each.
        brainHolder = world->CreateObject("Brains");
    }
    Qorv::DataLong* Long(const std::string& id) { return Qorv::ExtensionsBase::GetData<Qorv::DataLong>(Qorv::ReferenceType::Longs, id); }

    /// A brain without a unit of its own, for counting only.
    AI* Counted() {
        // The vector owns the brains, and the band gets raw pointers. Growing the vector moves
        // only the unique_ptrs, not the brains, so pointers handed out earlier stay valid through
        // hundreds of calls.
        brains.push_back(std::make_unique<AI>(brainHolder));
        return brains.back().get();
    }
    // Meant for brains that have a unit, such as those from Walker. It goes through UnitObject, so
    // it is no use for a brain from Counted.
    static Qorv::ColliderInfo* InfoOf(AI* brain) { return brain->UnitObject()->GetComponent<Qorv::ColliderInfo>(); }
    // Collects the first float of each Zoom message in the order received. The list grows through
    // the whole test, so its size tells whether a further step sent another message.
    std::vector<float> Zooms() const {
        std::vector<float> out;
        for (const auto& r : ui->received)
            if (r.message == Message::Zoom) out.push_back(Qorv::ExtensionMethods::Get<float>(r.parameters, 0));
        return out;
    }

    RecordingDispatcher* dispatcher = nullptr;
    RecordingAnalytics* analytics = nullptr;
    DesignerRanks* ranks = nullptr;
    Engine::SceneObject* brainHolder = nullptr;
    std::vector<std::unique_ptr<AI>> brains;
};

TEST_F(Band, WhenItStartsItIsShieldedLabelledAndRegistered) {
    // A value other than 0 is stored before the band starts, so that the 0 expected below can only
    // come from the start step resetting the session's kills.
    Long("longs.kills.session")->Set(5);
    PlayerMabbex* band = Leader(0);
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Inited());
    EXPECT_TRUE(band->IsMine());
    EXPECT_EQ(band->Team(), 0);
    EXPECT_EQ(band->Color(), manager->colors[0]);
    Qorv::ColliderInfo* info = band->Owner()->GetComponent<Qorv::ColliderInfo>();
    ASSERT_NE(band->Root(), nullptr);
    EXPECT_EQ(band->Root()->Name(), "UI_Point");
    EXPECT_EQ(band->Root()->Parent(), info->Model());
    EXPECT_EQ(band->Root()->LocalPosition(), glm::vec3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(info->Model()->LocalScale(), glm::vec3(1.1f));
    EXPECT_EQ(Long("longs.kills.session")->Value(), 0);
    ASSERT_NE(ui->Last(Message::Connected), nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<PlayerMabbex*>(*ui->Last(Message::Connected), 0), band);
    EXPECT_EQ(band->Position(), 1);

    // The first 10 seconds are shielded, from the next frame on.
    Step();
    // The shield is checked one frame after the start, not straight after Leader returns, because
    // it comes with the next frame. The same frame brings its bonus entry and raises the bonus
    // statistic to 1.
    EXPECT_TRUE(band->Shield());
    ASSERT_NE(band->Bonus("shield"), nullptr);
    EXPECT_EQ(band->Bonus("shield")->Sprite().path, PlayerMabbex::ShieldIcon);
    EXPECT_DOUBLE_EQ(band->Stat("bonus"), 1.0);
    // A little more than the 10 seconds, so that the check does not hang on the rounding of the
    // frame times.
    Seconds(10.1);
    EXPECT_FALSE(band->Shield());
    ExpectNoErrorLines();
}

TEST_F(Band, TheLoginShowsAsTheNickUnlessItHoldsPlayer) {
    struct Case {
        std::string login;
        std::string nick;
    };
    // The word may stand anywhere in the login: "BigPlayer7" gives "Player_0" just as "Player"
    // does, while "Anna" is kept. An empty login does not hold the word, so it stays empty and
    // gets no replacement.
    for (const Case& c : std::vector<Case>{{"Player", "Player_0"}, {"BigPlayer7", "Player_0"}, {"Anna", "Anna"}, {"", ""}}) {
        SCOPED_TRACE(c.login);
        // The login is stored before the leader is asked for, in each case, so that the nick is
        // worked out from this case's value.
        Qorv::ExtensionsBase::GetData<Qorv::DataString>(Qorv::ReferenceType::Strings, "strings.login")->SetValue(c.login);
        EXPECT_EQ(Leader(0)->Nick(), c.nick);
    }
    EXPECT_EQ(Leader(2)->Nick(), "") << "a rival's nick is the dispatcher's business";
}

TEST_F(Band, RecruitsAndStealsAreCountedApartAndX2BringsOneWalkerPerOrdinaryRecruit) {
    PlayerMabbex* band = Leader(0);
    int changes = 0, added = 0;
    auto onChange = band->OnChange.Connect([&] { ++changes; });
    auto onAdded = band->OnChangeCollection.Connect([&] { ++added; });

    band->Add(Walker({1, 0, 1}), false);
    // The statistic follows the size of the band and not the number of calls: the leader counts as
    // one, so the first recruit makes it 2. The steal brings the size to 3 without touching it,
    // and the next recruit sets it to 4.
    EXPECT_DOUBLE_EQ(band->Stat("recruit"), 2.0);
    band->Add(Walker(), true);
    EXPECT_DOUBLE_EQ(band->Stat("steal"), 1.0);
    EXPECT_DOUBLE_EQ(band->Stat("recruit"), 2.0) << "a steal leaves recruit";
    band->Add(Walker(), false);
    EXPECT_DOUBLE_EQ(band->Stat("recruit"), 4.0);
    EXPECT_EQ(band->Count(), 4);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(added, 3);
    // Three members have joined by now and no extra walker was asked for, which is the behaviour
    // before SetCountRecruit.
    EXPECT_TRUE(dispatcher->spawned.empty());

    // From here an ordinary recruit asks the dispatcher for one more walker at the place of the
    // recruit. The recruit stands at (4, 0, 2) so that its position can be told from the origin.
    band->SetCountRecruit(2);
    AI* ordinary = Walker({4, 0, 2});
    band->Add(ordinary, false);
    ASSERT_EQ(dispatcher->spawned.size(), 1u);
    EXPECT_EQ(dispatcher->spawned[0].first, glm::vec3(4, 0, 2));
    EXPECT_EQ(dispatcher->spawned[0].second, 1);
    AI* spawned = Walker();
    // The mark tells the band that this walker came from a spawn request. Without that distinction
    // each extra walker would bring another one when it joined, and the chain would not end.
    InfoOf(spawned)->SetSpawned(true);
    band->Add(spawned, false);
    band->Add(Walker(), true);
    EXPECT_EQ(dispatcher->spawned.size(), 1u) << "a spawned walker and a steal bring none";
}

TEST_F(Band, AMemberThatLeavesOrTurnsNeutralFreesItsPointAndIsInOneBandOnly) {
    PlayerMabbex* band = Leader(0);
    PlayerMabbex* rival = Leader(2, {30, 0, 0});
    auto* recruiter = band->Owner()->GetComponentInChildren<Qorv::MABBEX::Recruiter>();
    AI* first = Walker();
    AI* second = Walker();
    // The members join through the recruiter and not through Add, because the test needs each of
    // them to hold a point as well as a place in the band. The band then counts 3: the leader and
    // two members.
    for (AI* member : {first, second}) ASSERT_NE(recruiter->SetMine(InfoOf(member), false), nullptr);
    ASSERT_EQ(recruiter->TakenPoints(), 2);
    band->Remove(first);
    EXPECT_EQ(band->Count(), 2);
    EXPECT_EQ(recruiter->TakenPoints(), 1);

    // A member turned neutral (it strayed from its point) leaves the band.
    band->SetNeutral(second);
    EXPECT_EQ(band->Count(), 1);
    EXPECT_EQ(recruiter->TakenPoints(), 0);
    EXPECT_EQ(InfoOf(second)->Owner()->Layer(), Engine::LayerMask::NameToLayer("Neutral"));
    // The brain has to lose its owner as well as its place in the count. The next lines rely on
    // it: the rival takes the same brain, and the first band's size must stay at 1.
    EXPECT_EQ(second->Owner(), nullptr);
    rival->Add(second, false);
    EXPECT_EQ(rival->Count(), 2);
    EXPECT_EQ(band->Count(), 1);
    // Both points are free by now, and the search starts again from the lowest one instead of
    // going on after the last point handed out.
    EXPECT_EQ(recruiter->NextPosition()->Name(), "0") << "a freed point is taken again first";
}

TEST_F(Band, ThePlayersBandZoomsAtEveryTenthUnitAndTheShareStopsAt200) {
    PlayerMabbex* band = Leader(0);
    // The leader counts as one, so eight members make 9, one short of the first size that zooms.
    for (int i = 0; i < 8; ++i) band->Add(Counted(), false);
    EXPECT_TRUE(Zooms().empty());
    band->Add(Counted(), false); // Count 10
    // The share runs from 0 at one unit to 1 at 200 units, so a band of 10 gives (10 - 1) / (200 -
    // 1) = 9/199.
    EXPECT_EQ(Zooms(), (std::vector<float>{9.0f / 199.0f}));
    band->Add(Counted(), false); // Count 11
    EXPECT_EQ(Zooms().size(), 1u);
    while (band->Count() < 210) band->Add(Counted(), false);
    // At 210 units the plain formula would give 209/199, which is more than 1. The size is held at
    // 200 before the share is taken, so the last message carries exactly 1.
    EXPECT_FLOAT_EQ(Zooms().back(), 1.0f);
    EXPECT_FLOAT_EQ(band->ZoomConstraints().current, 200.0f);

    // A rival never zooms the camera.
    const size_t sent = Zooms().size();
    PlayerMabbex* rival = Leader(1);
    // Nine members and the leader make 10, the very size at which the player's band sent its first
    // zoom, so the silence here comes from whose band it is.
    for (int i = 0; i < 9; ++i) rival->Add(Counted(), false);
    EXPECT_EQ(Zooms().size(), sent);
}

TEST_F(Band, TheCrownShowsOnTheBandInFirstPlace) {
    PlayerMabbex* band = Leader(0);
    PlayerMabbex* rival = Leader(1, {30, 0, 0});
    // Reads the crown through the dresser on the leader's own unit. The cast needs that unit to
    // wear a CustomizerMabbex.
    auto crown = [](PlayerMabbex* b) {
        return dynamic_cast<Qorv::MABBEX::CustomizerMabbex*>(b->Owner()->GetComponent<Qorv::ColliderInfo>()->Customizer())->CrownEnabled();
    };
    band->Add(Counted(), false);
    EXPECT_TRUE(crown(band));
    rival->Add(Counted(), false);
    // The second member matters: after the first both bands have 2 units, and only 3 against 2
    // puts the rival clearly ahead.
    rival->Add(Counted(), false);
    EXPECT_TRUE(crown(rival));
    EXPECT_EQ(band->Position(), 2);
    EXPECT_EQ(rival->Position(), 1);
}

TEST_F(Band, ADeadBandTurnsItsMembersIntoWalkersAndAsksForTheRespawnPage) {
    PlayerMabbex* band = Leader(0);
    PlayerMabbex* killer = Leader(3, {30, 0, 0});
    std::vector<AI*> members{Walker(), Walker()};
    for (AI* m : members) band->Add(m, false);
    int changes = 0;
    auto onChange = band->OnChange.Connect([&] { ++changes; });
    // The name is kept before the death, because dying adds a suffix to the owner's name.
    const std::string name = band->Owner()->Name();

    band->SetDead(killer);
    EXPECT_TRUE(band->IsDead());
    EXPECT_EQ(band->Count(), 1);
    // The count drops from 3 to 1, yet listeners hear of one change and not one for each member
    // lost.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(band->Owner()->Name(), name + " (Dead)");
    for (AI* m : members) {
        auto* dresser = dynamic_cast<Qorv::MABBEX::CustomizerMabbex*>(InfoOf(m)->Customizer());
        // Each former member is both dressed as a neutral unit and moved to the neutral layer. Its
        // look and its layer are set apart from each other, so both are checked.
        EXPECT_EQ(dresser->DataUnit(), profile->Units().Neutral());
        EXPECT_EQ(InfoOf(m)->Owner()->Layer(), Engine::LayerMask::NameToLayer("Neutral"));
    }
    // The action sphere is the child that carries the recruiter, so switching it off keeps a dead
    // leader from gathering walkers.
    EXPECT_FALSE(band->Owner()->FindChild("ActionSphere")->ActiveSelf());
    ASSERT_NE(ui->Last(Message::Disconnected), nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<int32_t>(*ui->Last(Message::Disconnected), 0), 0);
    const Qorv::MessageParameters* respawn = ui->Last(Message::RequestPage);
    ASSERT_NE(respawn, nullptr);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<Qorv::Page>(*respawn, 0), Qorv::Page::Respawn);
    // The index given to Get counts only the parameters of the asked type: the page is number 0
    // among pages, and the two bands are numbers 0 and 1 among bands.
    EXPECT_EQ(Qorv::ExtensionMethods::Get<PlayerMabbex*>(*respawn, 0), band);
    EXPECT_EQ(Qorv::ExtensionMethods::Get<PlayerMabbex*>(*respawn, 1), killer);
    // No follower was added to the killer, so it is not size that puts it in front of the dead
    // band.
    EXPECT_EQ(band->Position(), 2) << "a dead band ranks last";

    band->SetDead(killer);
    EXPECT_EQ(changes, 1) << "once dead, always dead";
    const size_t requests = ui->Count(Message::RequestPage);
    killer->SetDead(band);
    EXPECT_EQ(ui->Count(Message::RequestPage), requests) << "a rival's death asks for no page";
}

TEST_F(Band, ARivalsRankLiesNearThePlayersExperience) {
    // The player's experience is set before the rival's rank is asked for, because the range is
    // taken from it: 400 allows 300 up to 700.
    Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.experience")->SetValue(400.0);
    ScriptedRandom random({0});
    PlayerMabbex* rival = Leader(4);
    ASSERT_NE(rival->Rank(), nullptr);
    ASSERT_EQ(ranks->asked.size(), 1u);
    EXPECT_GE(ranks->asked[0], 400.0 * 0.75);
    EXPECT_LE(ranks->asked[0], 400.0 * 1.75);
    // The second call must answer from the stored rank. A fresh random draw each time could change
    // the rival's rank in the middle of a round.
    rival->Rank();
    EXPECT_EQ(ranks->asked.size(), 1u) << "computed once";
    EXPECT_EQ(Leader(0)->Rank(), ranks->Current());
}

TEST_F(Band, ThePlaceRewardFallsBackToPlace4) {
    PlayerMabbex* first = Leader(1);
    PlayerMabbex* second = Leader(2, {30, 0, 0});
    PlayerMabbex* third = Leader(3, {60, 0, 0});
    PlayerMabbex* fifth = Leader(5, {90, 0, 0});
    first->SetPosition(1);
    third->SetPosition(3);
    fifth->SetPosition(5);
    EXPECT_EQ(first->RewardPlace()->Place(), 1);
    EXPECT_EQ(third->RewardPlace()->Place(), 3);
    EXPECT_EQ(fifth->RewardPlace()->Place(), 4);
    // This band was never given a place by the test: being dead alone selects the record with
    // place -1.
    second->SetDead(first);
    EXPECT_EQ(second->RewardPlace()->Place(), -1);

    // Without a record for the dead, place 4; without place 4 either, none.
    auto list = container->rewardsPlace->List();
    // The list is a local copy, so erasing from it changes nothing until SetList hands it back.
    // The same copy is cut again below, so in the end both the -1 and the 4 records are missing.
    std::erase_if(list, [](const auto& r) { return r->Place() == -1; });
    container->rewardsPlace->SetList(list);
    EXPECT_EQ(second->RewardPlace()->Place(), 4);
    std::erase_if(list, [](const auto& r) { return r->Place() == 4; });
    container->rewardsPlace->SetList(list);
    EXPECT_EQ(second->RewardPlace(), nullptr);
    EXPECT_EQ(fifth->RewardPlace(), nullptr);
}

TEST_F(Band, TheStatisticsRewardReadsTheBandsStatisticsAsTheyStand) {
    PlayerMabbex* band = Leader(0);
    band->SetPosition(2);
    Qorv::ReferenceRewardStats* reward = band->Reward();
    ASSERT_NE(reward, nullptr);
    // The band must not hand out the shared record itself, or one band's statistics would show in
    // the reward of another.
    EXPECT_NE(reward, Qorv::ExtensionsBase::GetRef<Qorv::ReferenceRewardStats>(Qorv::ReferenceType::Rewards, "rewards.result"))
        << "a copy";
    EXPECT_DOUBLE_EQ(band->Stat("place"), 8.0);
    const double before = reward->GetAmount(profile);
    band->IncrementStat("kills", 3.0);
    // Three more kills raise the amount although the reward is the same object, so the amount is
    // worked out when it is asked for and not fixed when the copy is made.
    EXPECT_EQ(band->Reward(), reward);
    EXPECT_GT(band->Reward()->GetAmount(profile), before);
}

TEST_F(Band, TheReportOfAPlayerWhoDiedBeforeAnyRankingCarriesPlaceMinus1) {
    // The stored record is far above what this band reaches, so the check at the end shows that a
    // smaller band leaves it alone.
    Long("longs.peoples.max")->Set(50);
    PlayerMabbex* band = Leader(0);
    band->Add(Walker(), false);
    band->SetDead(nullptr);
    band->Final(false);
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& [name, event] = analytics->events[0];
    EXPECT_EQ(name, "player_run_finish");
    EXPECT_EQ(*event.Find("finish_reason")->AsText(), "death");
    EXPECT_EQ(*event.Find("player_place")->AsInt(), -1);
    // The walker added above no longer counts: death leaves only the leader, and the report is
    // made after it.
    EXPECT_EQ(*event.Find("player_result")->AsInt(), 1);
    EXPECT_EQ(*event.Find("skin_name")->AsText(), "unit.default");
    EXPECT_FALSE(*event.Find("big_start")->AsBool());
    EXPECT_NE(event.Find("stat_recruit"), nullptr);
    EXPECT_NE(event.Find("experience"), nullptr);
    EXPECT_EQ(Long("longs.peoples.max")->Value(), 50) << "the largest band never shrinks";

    Leader(1)->Final(true);
    EXPECT_EQ(analytics->events.size(), 1u) << "a rival reports nothing";
}

} // namespace
} // namespace FollowersTest
