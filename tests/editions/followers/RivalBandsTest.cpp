// The rival bands and the walkers: the pool and the cap sized by the device's memory, the first
// walkers and the refill, the nine rival bands with their skins, nicks and rank-level members, the
// bots made by SetBot, the walkers spawned on request, and the round's end and clearing.

#include "action/match/contracts/GamePhase.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/controllers/PController.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/StaticBehaviour.h"
#include "core/types/Page.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/prices/ReferencePrices.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/bots/AIHollocks.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/platform/DeviceMemory.h"
#include "tests/editions/followers/FollowersFixture.h"

#include <cmath>

namespace FollowersTest {
namespace {

using Qorv::GamePhase;
using Qorv::Message;
using Qorv::Page;
using Qorv::BOTS::AIHollocks;
using Qorv::MABBEX::AIDispatcherSingle;
using Qorv::MABBEX::PlayerMabbex;

/// A rank of a level whose rewards are resource prices of the given amounts.
class StandInRank : public Engine::Object, public Qorv::IRank {
public:
    StandInRank(int64_t level, std::vector<double> amounts) : level(level) {
        Qorv::ReferencePrices::PriceList list;
        for (double amount : amounts) {
            auto price = Qorv::ReferencePrices::Create("price.resource");
            price->SetAmount(amount);
            list.push_back(price);
        }
        rewards.SetList(std::move(list));
    }
    Engine::Callbacks<>& OnUpdate() override { return update; }
    std::string Name() const override { return std::to_string(level); }
    const Engine::UI::Sprite& IconSprite() const override { return sprite; }
    void SetIconSprite(Engine::UI::Sprite value) override { sprite = std::move(value); }
    double Cost() const override { return 0.0; }
    const Qorv::Clamper& Expa() const override { return expa; }
    void SetExpa(const Qorv::Clamper& value) override { expa = value; }
    int64_t Level() const override { return level; }
    void SetLevel(int64_t value) override { level = value; }
    Qorv::ReferencePrices& Rewards() override { return rewards; }
    std::string Icon() const override { return {}; }

private:
    Engine::Callbacks<> update;
    Engine::UI::Sprite sprite;
    Qorv::Clamper expa;
    int64_t level;
    Qorv::ReferencePrices rewards;
};

/// Ranks of levels 1 to 8 whose first rewards are 1, 2, 3, ... (index i: level i + 1, first reward
/// i + 1, then a second reward of 100 that never counts); every rival draws the rank `rivals`.
class StandInRanks : public Qorv::StaticBehaviour, public Qorv::IRankSystem {
public:
    StandInRanks() {
        for (int i = 0; i < 8; ++i) ranks.push_back(std::make_unique<StandInRank>(i + 1, std::vector<double>{i + 1.0, 100.0}));
        ranks.push_back(std::make_unique<StandInRank>(9, std::vector<double>{}));
    }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }
    Qorv::IRank* Current() override { return ranks.front().get(); }
    Qorv::IRank* GetRank(int index) override {
        return ranks[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(ranks.size()) - 1))].get();
    }
    Qorv::IRank* GetRank(double) override { return GetRank(rivals - 1); }
    int rivals = 1;
    std::vector<std::unique_ptr<StandInRank>> ranks;
};

/// Every whole-number draw at its minimum and every float draw at the bottom of its range: the
/// 10 extra members come whenever the band's level allows them.
class LowDraws : public Engine::IRandomSource {
public:
    LowDraws() { previous = Engine::Random::SetSource(this); }
    ~LowDraws() override { Engine::Random::SetSource(previous); }
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }

private:
    Engine::IRandomSource* previous = nullptr;
};

class RivalBands : public RoundWorld {
protected:
    void SetUp() override {
        RoundWorld::SetUp();
        MakeSpawnField(*world, 8, 12.0f);
        Engine::Platform::SetSystemMemoryMB(4096);
        ranks = world->CreateObject("Ranks")->AddComponent<StandInRanks>();
        dispatcher = world->CreateObject("Bots")->AddComponent<AIDispatcherSingle>();
        dispatcher->nicksJson = R"({"nicks": ["Ann", "Bob", "Cid"]})";
        Step();
        // A small pool keeps the tests quick; the sizing by memory is tested on its own.
        dispatcher->maxNeutralsCount.current = 40.0f;
        dispatcher->maxNeutralsOnScene.current = 30.0f;
    }
    void TearDown() override { Engine::Platform::SetSystemMemoryMB(-1); }

    void StartBots() {
        ui->Reaction(Message::GamePhase, Qorv::MessageParameters(GamePhase::Game));
        Step(60);
    }

    /// Every unit of the round: the bots' units and the waiting walkers.
    int UnitsInWorld() const {
        int count = 0;
        for (Engine::SceneObject* root : world->Roots())
            if (root->GetComponent<Qorv::ColliderInfo>() && root->GetComponent<Qorv::ColliderInfo>()->Owner() == root &&
                root->Name().rfind("Bot[", 0) == 0)
                ++count;
        return count;
    }

    /// Unit objects anywhere in the world, the pool's included.
    int UnitsAnywhere() const {
        int count = 0;
        std::vector<Engine::SceneObject*> open(world->Roots().begin(), world->Roots().end());
        while (!open.empty()) {
            Engine::SceneObject* object = open.back();
            open.pop_back();
            auto* info = object->GetComponent<Qorv::ColliderInfo>();
            const std::vector<Qorv::ColliderInfo*> shown = manager->Group();
            const bool displayed = std::find(shown.begin(), shown.end(), info) != shown.end();
            if (info && object->GetComponent<Qorv::SettingsContainer>() && !displayed) {
                ADD_FAILURE() << "left: " << object->Name();
                ++count;
            }
            for (size_t i = 0; i < object->ChildCount(); ++i) open.push_back(object->Child(i));
        }
        return count;
    }

    int OnGround() const {
        int sum = 0;
        for (int team = -1; team <= 9; ++team) sum += dispatcher->TeamCount(team);
        return sum;
    }

    StandInRanks* ranks = nullptr;
    AIDispatcherSingle* dispatcher = nullptr;
};

TEST_F(RivalBands, TheDevicesMemorySizesThePoolTheCapAndTheFirstWalkers) {
    struct Case {
        int megabytes;
        float pool;
        float cap;
        int first;
    };
    for (const Case& c : {Case{4096, 1000.0f, 330.0f, 33}, Case{3072, 1000.0f, 330.0f, 33},
                          Case{1536, 750.0f, 252.5f, 25}, Case{0, 500.0f, 175.0f, 17}}) {
        SCOPED_TRACE(c.megabytes);
        dispatcher->ApplyMemory(c.megabytes);
        EXPECT_FLOAT_EQ(dispatcher->maxNeutralsCount.current, c.pool);
        EXPECT_FLOAT_EQ(dispatcher->maxNeutralsOnScene.current, c.cap);
        EXPECT_EQ(static_cast<int>(dispatcher->maxNeutralsOnScene.current * 0.1f), c.first);
    }
    // A refill brings a tenth of what is missing, at least one; the cap compares as a real number.
    struct Refill {
        float cap;
        int onGround;
        int taken;
    };
    for (const Refill& r : {Refill{250.0f, 100, 15}, Refill{250.0f, 249, 1}, Refill{250.0f, 250, 0}, Refill{252.5f, 252, 1}}) {
        SCOPED_TRACE(r.onGround);
        dispatcher->maxNeutralsOnScene.current = r.cap;
        EXPECT_EQ(dispatcher->RefillCount(r.onGround), r.taken);
    }
}

TEST_F(RivalBands, ARoundFillsThePoolBringsTheWalkersAndNineNamedBandsAndRefillsUpToTheCap) {
    dispatcher->maxNeutralsCount.current = 300.0f;
    StartBots();
    // The pool is made at once; three walkers (a tenth of 30) came out one a frame.
    const std::vector<PlayerMabbex*> bands = dispatcher->Bands();
    ASSERT_EQ(bands.size(), 9u);
    for (size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        const int team = static_cast<int>(i) + 1;
        EXPECT_EQ(bands[i]->Team(), team);
        EXPECT_TRUE(bands[i]->Nick() == "Ann" || bands[i]->Nick() == "Bob" || bands[i]->Nick() == "Cid") << bands[i]->Nick();
        EXPECT_EQ(bands[i]->Owner()->Name().rfind("Bot[", 0), 0u);
        EXPECT_NE(bands[i]->Owner()->Name().find("; Team: " + std::to_string(team) + "; Number: "), std::string::npos);
        auto* brain = dynamic_cast<AIHollocks*>(bands[i]->Owner()->GetComponent<Qorv::PController>()->AI());
        ASSERT_NE(brain, nullptr);
        EXPECT_TRUE(brain->Main());
        EXPECT_FALSE(brain->Neutral());
        EXPECT_FLOAT_EQ(brain->AttackDistance(), 7.0f);
    }
    EXPECT_EQ(dispatcher->Nicks(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    // Every unit made is counted once: waiting in the pool, or on the ground in a team.
    EXPECT_EQ(OnGround() - 9 + dispatcher->PoolCount(), 300);
    Seconds(5.0);
    EXPECT_EQ(OnGround() - 9 + dispatcher->PoolCount(), 300);
    EXPECT_GT(dispatcher->PoolCount(), 0);
    // The refill stops at the cap of free walkers (or when the pool is empty).
    EXPECT_GE(dispatcher->TeamCount(-1), 25);
    EXPECT_LE(dispatcher->TeamCount(-1), 30);
    ExpectNoErrorLines();
}

TEST_F(RivalBands, TheRoundsEndFreezesTheBotsAndTheBasePageDestroysThemAndThePool) {
    StartBots();
    ASSERT_FALSE(dispatcher->Bots().empty());
    ui->Reaction(Message::GamePhase, Qorv::MessageParameters(GamePhase::Result));
    Step(2);
    for (AIHollocks* brain : dispatcher->Bots()) {
        EXPECT_FALSE(brain->Enabled());
        EXPECT_FALSE(brain->Controller()->Enabled());
    }
    const int pooled = dispatcher->PoolCount();
    const int free = dispatcher->TeamCount(-1);
    dispatcher->SpawnBots(glm::vec3(0.0f), -1);
    Seconds(2.0);
    EXPECT_EQ(dispatcher->PoolCount(), pooled) << "no refill after the end";
    EXPECT_EQ(dispatcher->TeamCount(-1), free) << "no walkers spawned after the end";

    ui->Show(Page::Base);
    Step(2);
    EXPECT_TRUE(dispatcher->Bots().empty());
    EXPECT_EQ(dispatcher->PoolCount(), 0);
    EXPECT_EQ(UnitsInWorld(), 0);
    // The pool's walkers went with their models: no unit object of the round is left.
    EXPECT_EQ(UnitsAnywhere(), 0);
    ExpectNoErrorLines();
}

TEST_F(RivalBands, SpawnedWalkersStandWithinTwoMetresAndCountAsFreeWalkersOnlyDuringARound) {
    const glm::vec3 at(5.0f, 0.0f, -7.0f);
    dispatcher->SpawnBots(at, -1);
    EXPECT_EQ(dispatcher->TeamCount(-1), 0) << "no round runs";
    StartBots();
    const int before = dispatcher->TeamCount(-1);
    const size_t bots = dispatcher->Bots().size();
    dispatcher->SpawnBots(at, -1);
    dispatcher->SpawnBots(at, 2);
    EXPECT_EQ(dispatcher->TeamCount(-1), before + 12);
    const std::vector<AIHollocks*> made = dispatcher->Bots();
    ASSERT_EQ(made.size(), bots + 12);
    for (size_t i = bots; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::SceneObject* unit = made[i]->UnitObject();
        EXPECT_TRUE(unit->GetComponent<Qorv::ColliderInfo>()->Spawned());
        EXPECT_TRUE(made[i]->Neutral());
        EXPECT_FLOAT_EQ(made[i]->AttackDistance(), 3.0f);
        const glm::vec3 d = unit->Position() - at;
        EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(unit->Position().y, at.y);
    }
}

TEST_F(RivalBands, ABandWearsTheNeutralSkinInItsTeamsMaterialOrAnotherSkinThanThePlayers) {
    struct Case {
        int draw;
        bool neutral;
    };
    auto* units = &profile->Units();
    for (const Case& c : {Case{50, true}, Case{51, false}}) {
        SCOPED_TRACE(c.draw);
        ScriptedRandom random({c.draw});
        dispatcher->StartGame();
        Step(60);
        const std::vector<PlayerMabbex*> bands = dispatcher->Bands();
        ASSERT_EQ(bands.size(), 9u);
        for (PlayerMabbex* band : bands) {
            auto* info = band->Owner()->GetComponent<Qorv::ColliderInfo>();
            auto* dress = dynamic_cast<Qorv::MABBEX::CustomizerMabbex*>(info->Customizer());
            ASSERT_NE(dress, nullptr);
            Qorv::MABBEX::DataUnitMabbex* skin = dress->DataUnit();
            if (c.neutral) {
                EXPECT_EQ(skin, units->Neutral());
                EXPECT_EQ(dress->Material(), manager->TeamMaterial(band->Team()));
            } else {
                EXPECT_NE(skin, units->Neutral());
                EXPECT_NE(skin, units->Current());
                EXPECT_EQ(dress->Material(), skin->Reference()->Material());
            }
        }
        dispatcher->EndGame();
        dispatcher->DestroyBots();
        Step();
    }
}

TEST_F(RivalBands, ABandsRankLevelSetsItsAggressionSearchDistanceAndStartingMembers) {
    // Level bonus: the first rewards of the ranks of index 2 to L - 2 (here index i pays i + 1).
    struct Bonus {
        int level;
        int members;
    };
    for (const Bonus& b : {Bonus{1, 0}, Bonus{3, 0}, Bonus{4, 3}, Bonus{6, 3 + 4 + 5}, Bonus{20, 3 + 4 + 5 + 6 + 7 + 8}}) {
        SCOPED_TRACE(b.level);
        EXPECT_EQ(dispatcher->LevelBonus(b.level), b.members);
    }

    // The aggression draw is 80 (the middle of 60 to 100), and the extra ten never come (0.5).
    struct Case {
        int level;
        int aggression;
        float search;
        int count;
    };
    // One band and no walkers on the ground: the band holds only what it was given.
    dispatcher->botsCount = 1;
    dispatcher->maxNeutralsCount.current = 0.0f;
    dispatcher->maxNeutralsOnScene.current = 0.0f;
    for (const Case& c : {Case{3, 240, 70.0f, 1}, Case{4, 160, 40.0f, 1 + 3}, Case{6, 160, 40.0f, 1 + 12},
                          Case{7, 80, 20.0f, 1 + 18}}) {
        SCOPED_TRACE(c.level);
        ScriptedRandom random({0});
        ranks->rivals = c.level;
        dispatcher->StartGame();
        Step(120);
        const std::vector<PlayerMabbex*> bands = dispatcher->Bands();
        ASSERT_EQ(bands.size(), 1u);
        auto* brain = dynamic_cast<AIHollocks*>(bands[0]->Owner()->GetComponent<Qorv::PController>()->AI());
        EXPECT_EQ(brain->AgressionCount(), c.aggression);
        EXPECT_FLOAT_EQ(brain->SearchDistance(), c.search);
        EXPECT_EQ(bands[0]->Count(), c.count);
        EXPECT_EQ(dispatcher->TeamCount(1), c.count);
        EXPECT_EQ(dispatcher->TeamCount(-1), 0);
        dispatcher->EndGame();
        dispatcher->DestroyBots();
        Step();
    }
}

TEST_F(RivalBands, TenExtraMembersComeOnlyToABandOfLevelFourOrMore) {
    dispatcher->botsCount = 1;
    dispatcher->maxNeutralsCount.current = 0.0f;
    dispatcher->maxNeutralsOnScene.current = 0.0f;
    struct Case {
        int level;
        int count;
    };
    for (const Case& c : {Case{3, 1}, Case{4, 1 + 3 + 10}, Case{7, 1 + 18 + 10}}) {
        SCOPED_TRACE(c.level);
        LowDraws low;
        ranks->rivals = c.level;
        dispatcher->StartGame();
        Step(120);
        const std::vector<PlayerMabbex*> bands = dispatcher->Bands();
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0]->Count(), c.count);
        dispatcher->EndGame();
        dispatcher->DestroyBots();
        Step();
    }
}

} // namespace
} // namespace FollowersTest
