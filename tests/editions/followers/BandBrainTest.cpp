// The bots' brain: the walker's stroll between its spawn points, the leader's walker search over
// widening rings, the hunt for a smaller band with the chase dropped when that band grows or dies,
// and the fallback to a free spot.

#include "action/units/bots/AIActionBase.h"
#include "action/units/bots/FollowAction.h"
#include "action/units/bots/FollowPController.h"
#include "action/units/bots/SearchAction.h"
#include "action/units/bots/AIBehaviour.h"
#include "action/units/controllers/PController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/bots/AIHollocks.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "tests/editions/followers/FollowersFixture.h"

namespace FollowersTest {
namespace {

using Qorv::BOTS::AIActionBase;
using Qorv::BOTS::AIHollocks;
using Qorv::MABBEX::PlayerMabbex;

/// Whole numbers scripted as ScriptedRandom gives them, and every float draw at one value.
class FixedFloats : public Engine::IRandomSource {
public:
    explicit FixedFloats(float value) : value(value) { previous = Engine::Random::SetSource(this); }
    ~FixedFloats() override { Engine::Random::SetSource(previous); }
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * value; }

private:
    float value;
    Engine::IRandomSource* previous = nullptr;
};

class BandBrain : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        MakeSpawnField(*world, 4, 40.0f);
        dispatcher = world->CreateObject("Bots")->AddComponent<Qorv::MABBEX::AIDispatcherSingle>();
        Step();
        neutral = profile->Units().Neutral();
    }

    /// A bot of the team at a place, its first search taken away and the brain held still, so a
    /// test runs its searches by hand.
    AIHollocks* Bot(int team, glm::vec3 at) {
        Qorv::ColliderInfo* unit = dispatcher->InstantiateBotToPool(team, team == -1 ? neutral : Skin("unit.red"));
        unit->Owner()->SetPosition(at);
        dispatcher->SetBot(unit, team, team == -1 ? neutral : Skin("unit.red"));
        auto* brain = dynamic_cast<AIHollocks*>(unit->PController()->AI());
        brain->SetEnabled(false);
        // Below 200: never off to a random spot instead of a search.
        brain->SetAgressionCount(80);
        brain->GetBehaviour(Qorv::AIStatus::Calmness)->ClearActions();
        return brain;
    }

    /// A rival band of a size (its leader and size - 1 members) at a place.
    PlayerMabbex* Band(int team, glm::vec3 at, int size, AIHollocks** leader = nullptr) {
        AIHollocks* brain = Bot(team, at);
        Step();
        auto* band = brain->UnitObject()->GetComponent<PlayerMabbex>();
        Grow(band, size);
        if (leader) *leader = brain;
        return band;
    }

    void Grow(PlayerMabbex* band, int size) {
        auto* recruiter = band->Owner()->GetComponentInChildren<Qorv::MABBEX::Recruiter>(true);
        while (band->Count() < size) {
            AIHollocks* member = Bot(-1, band->Owner()->Position() + glm::vec3(0.0f, 0.0f, -4.0f));
            ASSERT_NE(recruiter->SetMine(member->UnitObject()->GetComponent<Qorv::ColliderInfo>(), false), nullptr);
        }
    }

    /// The actions filed on the brain, by key.
    static std::vector<AIActionBase*> Filed(AIHollocks* brain) {
        std::vector<AIActionBase*> out;
        if (auto* behaviour = brain->GetBehaviour(Qorv::AIStatus::Calmness))
            for (const auto& [key, action] : behaviour->Actions()) out.push_back(action.get());
        return out;
    }

    Qorv::MABBEX::AIDispatcherSingle* dispatcher = nullptr;
    Qorv::MABBEX::DataUnitMabbex* neutral = nullptr;
};

TEST_F(BandBrain, AWalkerStrollsToOneOfItsSpawnPointsForFiveSecondsOrKeepsSearching) {
    AIHollocks* walker = Bot(-1, glm::vec3(-60.0f, 0.0f, -60.0f));
    // Within 30 m of a corner point of the field stands that point alone; give it three.
    std::vector<Engine::Ref<Engine::SceneObject>> spawns;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* point = world->CreateObject("Stroll " + std::to_string(i));
        point->SetPosition(glm::vec3(static_cast<float>(i) * 5.0f, 0.0f, 0.0f));
        spawns.emplace_back(point);
    }
    walker->SetSpawns(spawns);
    for (int pick : {0, 1, 2}) {
        SCOPED_TRACE(pick);
        ScriptedRandom random({pick});
        walker->GetBehaviour(Qorv::AIStatus::Calmness)->ClearActions();
        ASSERT_TRUE(walker->Search(false));
        const std::vector<AIActionBase*> filed = Filed(walker);
        ASSERT_EQ(filed.size(), 1u);
        auto* follow = dynamic_cast<Qorv::BOTS::FollowAction*>(filed.front());
        ASSERT_NE(follow, nullptr);
        EXPECT_EQ(follow->Target(), spawns[static_cast<size_t>(pick)].Get());
        EXPECT_FLOAT_EQ(follow->time, 5.0f);
    }
    walker->GetBehaviour(Qorv::AIStatus::Calmness)->ClearActions();
    walker->SetSpawns({});
    EXPECT_FALSE(walker->Search(false)) << "no spawn point: the search goes on";
    EXPECT_TRUE(Filed(walker).empty());
}

TEST_F(BandBrain, ALeaderHuntsTheWalkersOfTheNearestRingThatHoldsOneElseHeadsForAFreeSpot) {
    struct Case {
        float walkerAt;
        bool found;
    };
    // Search distance 20 m (a leader of a level above 6): rings of 20, 40, ... 380 m.
    float origin = 0.0f;
    for (const Case& c : {Case{15.0f, true}, Case{55.0f, true}, Case{370.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.walkerAt);
        // Each case far from the others.
        origin += 2000.0f;
        AIHollocks* leader = Bot(1, glm::vec3(origin, 0.0f, 0.0f));
        leader->SetSearchDistance(20.0f);
        AIHollocks* walker = c.found ? Bot(-1, glm::vec3(origin + c.walkerAt, 0.0f, 0.0f)) : nullptr;
        Step();
        ASSERT_TRUE(leader->Search(false));
        const std::vector<AIActionBase*> filed = Filed(leader);
        ASSERT_EQ(filed.size(), 1u);
        if (c.found) {
            auto* chase = dynamic_cast<Qorv::BOTS::FollowPController*>(filed.front());
            ASSERT_NE(chase, nullptr);
            EXPECT_EQ(chase->Target(), walker->Controller());
            EXPECT_FLOAT_EQ(chase->time, 13.0f);
            EXPECT_FLOAT_EQ(leader->AttackDistance(), 7.0f);
            EXPECT_TRUE(leader->FindEnemy()) << "after a walker the next search may look for a band";
        } else {
            auto* spot = dynamic_cast<Qorv::BOTS::FollowAction*>(filed.front());
            ASSERT_NE(spot, nullptr);
            EXPECT_FLOAT_EQ(spot->time, 10.0f);
            EXPECT_EQ(spot->Target(), leader->TargetTransform());
        }
    }
}

TEST_F(BandBrain, AnAggressiveLeaderHeadsForAFreeSpotOneSearchInTwo) {
    AIHollocks* leader = Bot(1, glm::vec3(0.0f));
    Bot(-1, glm::vec3(10.0f, 0.0f, 0.0f));
    Step();
    leader->SetAgressionCount(240);
    {
        FixedFloats above(0.9f);
        ASSERT_TRUE(leader->Search(false));
        ASSERT_EQ(Filed(leader).size(), 1u);
        EXPECT_NE(dynamic_cast<Qorv::BOTS::FollowAction*>(Filed(leader).front()), nullptr) << "a spot, not the walker";
    }
    leader->GetBehaviour(Qorv::AIStatus::Calmness)->ClearActions();
    FixedFloats below(0.5f);
    ASSERT_TRUE(leader->Search(false));
    EXPECT_NE(dynamic_cast<Qorv::BOTS::FollowPController*>(Filed(leader).front()), nullptr) << "the walker";
}

TEST_F(BandBrain, ALargeBandChasesASmallerOneAndDropsTheChaseWhenItGrowsToItsSizeOrDies) {
    AIHollocks* hunter = nullptr;
    PlayerMabbex* own = Band(1, glm::vec3(0.0f), 6, &hunter);
    PlayerMabbex* bigger = Band(2, glm::vec3(35.0f, 0.0f, 0.0f), 7);
    AIHollocks* preyLeader = nullptr;
    PlayerMabbex* prey = Band(3, glm::vec3(-50.0f, 0.0f, 0.0f), 3, &preyLeader);
    Step();
    ASSERT_EQ(own->Count(), 6);

    // The larger band at 35 m is looked at and passed over; the smaller one at 50 m is chased.
    ASSERT_TRUE(hunter->Search(true));
    ASSERT_EQ(Filed(hunter).size(), 1u);
    auto* chase = dynamic_cast<Qorv::BOTS::FollowPController*>(Filed(hunter).front());
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->Target(), preyLeader->Controller());
    EXPECT_EQ(hunter->PlayerMabbexTarget(), prey);
    EXPECT_FLOAT_EQ(hunter->AttackDistance(), 0.0f) << "a chase never counts as arrived";
    EXPECT_FALSE(hunter->FindEnemy()) << "after a band the next search looks for walkers";
    EXPECT_GT(hunter->EnemiesFinded(), 0);
    (void)bigger;

    // Growing while still smaller changes nothing; growing to the hunter's size drops the chase.
    Grow(prey, 5);
    EXPECT_EQ(hunter->PlayerMabbexTarget(), prey);
    ASSERT_EQ(Filed(hunter).size(), 1u);
    Grow(prey, 6);
    EXPECT_EQ(hunter->PlayerMabbexTarget(), nullptr);
    ASSERT_EQ(Filed(hunter).size(), 1u);
    auto* search = dynamic_cast<Qorv::BOTS::SearchAction*>(Filed(hunter).front());
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->enemy);

    // A band that dies ends the chase the same way.
    AIHollocks* lastLeader = nullptr;
    PlayerMabbex* last = Band(4, glm::vec3(0.0f, 0.0f, 60.0f), 2, &lastLeader);
    hunter->GetBehaviour(Qorv::AIStatus::Calmness)->ClearActions();
    prey->SetDead(nullptr);
    Step();
    ASSERT_TRUE(hunter->Search(true));
    ASSERT_EQ(hunter->PlayerMabbexTarget(), last);
    last->SetDead(nullptr);
    EXPECT_EQ(hunter->PlayerMabbexTarget(), nullptr);
    ASSERT_EQ(Filed(hunter).size(), 1u);
    EXPECT_NE(dynamic_cast<Qorv::BOTS::SearchAction*>(Filed(hunter).front()), nullptr);
    (void)lastLeader;
}

TEST_F(BandBrain, AnEnemySearchThatFindsNoSmallerBandTakesAWalker) {
    AIHollocks* hunter = nullptr;
    Band(1, glm::vec3(0.0f), 2, &hunter);
    Band(2, glm::vec3(30.0f, 0.0f, 0.0f), 4);
    AIHollocks* walker = Bot(-1, glm::vec3(-12.0f, 0.0f, 0.0f));
    Step();
    ASSERT_TRUE(hunter->Search(true));
    auto* chase = dynamic_cast<Qorv::BOTS::FollowPController*>(Filed(hunter).front());
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->Target(), walker->Controller());
    EXPECT_TRUE(hunter->FindEnemy()) << "it counts as a walker search";
}

} // namespace
} // namespace FollowersTest
