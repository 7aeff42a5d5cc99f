/*
 * Checks how a rank service turns the player's experience into a rank, over a small world of
 * service doubles. Start first stretches the designer ranks into a ladder of rising costs;
 * ProfileLoaded then makes the service follow the experience record, so a test that skips either
 * step sees no current rank. After that, a write to the record may move the rank, which pays
 * rewards, sends RankUp, logs a level unlock and queues a level-up page. The tests read those
 * effects back from the doubles' recorded messages and events, and the pages need one more world
 * step to arrive.
 */
#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/flow/FlowFixture.h"

#include "core/bus/EventsQueue.h"
#include "core/contracts/IProfileCommon.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/contracts/IRank.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceRanks.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/Value.h"
#include "flow/RankSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qorv;
using QorvTest::BusWatcher;
using QorvFlowTest::PlayerProfile;
using QorvTest::TestService;

// A designer rank; rewards are (resource id, amount) pairs of universal rewards.
std::shared_ptr<ReferenceRank> DesignerRank(int64_t level, double cost,
                                            std::vector<std::pair<std::string, double>> rewards = {}) {
    Engine::ValueList items;
    for (const auto& [resource, amount] : rewards) {
        Engine::ValueDict item;
        // The "ranks.00" prefix is fixed text, not padding to a width: level 2 gives ranks.002,
        // level 40 ranks.0040 and level 100 ranks.00100. The ids expected of generated ranks
        // follow the same pattern.
        item.Set("id", Engine::Value("ranks.00" + std::to_string(level) + ".rewardResources." + resource));
        item.Set("type", Engine::Value(int64_t{5}));
        item.Set("priceType", Engine::Value("reward.universal"));
        item.Set("resourceType", Engine::Value(static_cast<int64_t>(ReferenceType::Resources)));
        item.Set("resourceId", Engine::Value(resource));
        item.Set("amount", Engine::Value(amount));
        item.Set("category", Engine::Value("level_up"));
        items.emplace_back(std::move(item));
    }
    Engine::ValueDict list;
    list.Set("items", Engine::Value(std::move(items)));
    list.Set("type", Engine::Value(int64_t{5}));
    Engine::ValueDict dictionary;
    dictionary.Set("id", Engine::Value("ranks.00" + std::to_string(level)));
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Ranks)));
    dictionary.Set("name", Engine::Value("rank " + std::to_string(level)));
    dictionary.Set("level", Engine::Value(level));
    dictionary.Set("cost", Engine::Value(cost));
    dictionary.Set("rewards", Engine::Value(std::move(list)));
    return MakeReference<ReferenceRank>(&dictionary);
}

// The rank service over a designer container, a profile with the player's resources, the UI hub,
// the events queue and analytics. The designer gives two ranks unless a test says otherwise:
// level 1 (cost 0, 10 gold) and level 2 (cost 1,200 by the level formula, 20 gold and 1 gem).
class RankWorld : public ::testing::Test {
protected:
    // Builds everything except the rank service. That is left to Start so a test can first replace
    // the rank list or remove a collection, since the ladder is made when the service starts.
    void SetUp() override {
        payer = world.CreateObject("Profile")->AddComponent<PlayerProfile>();
        container = world.CreateObject("Container")->AddComponent<QorvPriceTest::Container>();
        ui = world.CreateObject("UI")->AddComponent<TestService>(StaticType::UI);
        world.CreateObject("Queue")->AddComponent<EventsQueue>();
        analitycs = world.CreateObject("Analitycs")->AddComponent<QorvPriceTest::AnalitycsService>();
        // The doubles hold plain pointers to the fixture's own collections, so a test that edits
        // resources or ranks changes what the service reads.
        payer->collections[ReferenceType::Resources] = &resources;
        container->collections[ReferenceType::Ranks] = &ranks;
        for (const char* id : {"resources.experience", "resources.gold", "resources.gems"})
            QorvPriceTest::AddRecord<DataResource>(resources, id);
        // Both costs go in as 0 and the ladder step writes its own: level 2 ends at 1,200. A test
        // that needs a threshold must therefore use the computed cost, not the one given here.
        ranks.SetList({DesignerRank(1, 0.0, {{"resources.gold", 10.0}}),
                       DesignerRank(2, 0.0, {{"resources.gold", 20.0}, {"resources.gems", 1.0}})});
    }

    // Creates the service and runs its start (the ladder).
    RankSystem* Start() {
        rankSystem = world.CreateObject("Ranks")->AddComponent<RankSystem>();
        // The watcher subscribes before the first step so that a message sent during the service's
        // start would be recorded too.
        rankSystem->AddSubscriber(&watcher);
        world.Step(1.0 / 60.0);
        return rankSystem;
    }

    // The profile announces it has loaded, through the UI hub as the real profile's message does.
    void ProfileLoaded() { ui->Event(Message::ProfileLoaded, {}); }

    // The id must belong to a record added in SetUp, because the result is dereferenced without a
    // check.
    DataResource& Resource(const std::string& id) { return *resources.GetItem<DataResource>(id); }
    void SetExperience(double value) { Resource("resources.experience").Set(value); }
    // Gives -1 while there is no current rank, a value no rank has, so a comparison with a level
    // fails instead of dereferencing null.
    int64_t CurrentLevel() { return rankSystem->Current() ? rankSystem->Current()->Level() : -1; }

    // Collects the level of each level_unlock event in the order sent. A missing or non-integer
    // level_id becomes -1 rather than being skipped, so a malformed event still shows up in the
    // comparison.
    std::vector<int64_t> LevelUnlocks() const {
        std::vector<int64_t> levels;
        for (const auto& event : analitycs->events) {
            if (event.name != "level_unlock") continue;
            const Engine::Value* level = event.parameters.Find("level_id");
            levels.push_back(level && level->AsLong() ? *level->AsLong() : -1);
        }
        return levels;
    }
    // Reads the levels from the rank pointers when called, not when the message arrived, so the
    // ranks must still exist. A RankUp without a rank counts as -1.
    std::vector<int64_t> RankUps() const {
        std::vector<int64_t> levels;
        for (const auto& received : watcher.received) {
            if (received.message != Message::RankUp) continue;
            IRank* rank = ExtensionMethods::Get<IRank*>(received.parameters, 0);
            levels.push_back(rank ? rank->Level() : -1);
        }
        return levels;
    }
    // The levels of the level-up pages the events queue delivered to the UI.
    std::vector<int64_t> LevelUpPages() const {
        std::vector<int64_t> levels;
        for (const auto& received : ui->received) {
            if (received.message != Message::RequestPage) continue;
            // The page and the rank are both read at index 0, because the index counts among the
            // parameters of the requested type and not among all of them.
            if (ExtensionMethods::Get<Page>(received.parameters, 0) != Page::LevelUp) continue;
            IRank* rank = ExtensionMethods::Get<IRank*>(received.parameters, 0);
            levels.push_back(rank ? rank->Level() : -1);
        }
        return levels;
    }

    // Declared before the world: they outlive the services that bind to them.
    Engine::LogCapture log;
    DataResources resources;
    ReferenceRanks ranks;
    BusWatcher watcher;
    Engine::World world;
    // These pointers are borrowed: the world owns the components. rankSystem stays null until
    // Start, and dangles once a test destroys its object.
    PlayerProfile* payer = nullptr;
    QorvPriceTest::Container* container = nullptr;
    QorvPriceTest::AnalitycsService* analitycs = nullptr;
    TestService* ui = nullptr;
    RankSystem* rankSystem = nullptr;
};

// ---- the ladder ----

TEST_F(RankWorld, TwoDesignerRanksGrowIntoALadderOfAHundredWith64BitCosts) {
    Start();
    const auto& list = ranks.List();
    // Stops the test here on a wrong size, since the fixed indexes below go up to 99.
    ASSERT_EQ(list.size(), 100u);

    struct Row {
        size_t index;
        int64_t level;
        const char* id;
        // Each generated cost is the one before times 1.45, brought to a whole number: 1,200 gives
        // 1,740, then 2,523, then 3,658 (from 3,658.35).
        double cost;
    };
    // From level 41 on the costs pass the 32-bit range and keep growing.
    for (const Row &row :
         {Row{0, 1, "ranks.001", 0.0}, Row{1, 2, "ranks.002", 1200.0}, Row{2, 3, "ranks.003", 1740.0},
          Row{3, 4, "ranks.004", 2523.0}, Row{4, 5, "ranks.005", 3658.0}, Row{5, 6, "ranks.006", 5304.0},
          Row{39, 40, "ranks.0040", 1625589544.0}, Row{40, 41, "ranks.0041", 2357104916.0},
          Row{99, 100, "ranks.00100", 7817931985568986112.0}}) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(list[row.index]->Level(), row.level);
        EXPECT_EQ(list[row.index]->Id(), row.id);
        EXPECT_EQ(list[row.index]->Cost(), row.cost);
        // Generated ranks are named by the bare number, such as "3", while the two designer ranks
        // keep names like "rank 2" and are left out of this check.
        if (row.level > 2) {
            EXPECT_EQ(list[row.index]->Name(), std::to_string(row.level));
        }
    }
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1]->Cost(), list[i]->Cost()) << "index " << i;

    // A generated rank repeats the rewards of the rank two below it: odd levels level 1's, even
    // levels level 2's.
    for (size_t index : {2u, 4u, 98u}) {
        ASSERT_EQ(list[index]->RewardResources().size(), 1u) << index;
        EXPECT_EQ(list[index]->RewardResources()[0]->Amount(), 10.0);
    }
    for (size_t index : {3u, 99u}) EXPECT_EQ(list[index]->Rewards().List().size(), 2u) << index;
}

TEST_F(RankWorld, OtherDesignerListsAreKeptOrContinueFromTheirLastTwoRanks) {
    struct Case {
        int designed;
        size_t expected;
    };
    // One or four designer ranks stay as they are, while three are continued to a hundred, as two
    // are in the test above.
    for (const Case& c : {Case{1, 1u}, Case{3, 100u}, Case{4, 4u}}) {
        SCOPED_TRACE(c.designed);
        std::vector<std::shared_ptr<ReferenceRank>> list;
        for (int level = 1; level <= c.designed; ++level) list.push_back(DesignerRank(level, 0.0));
        ranks.SetList(list);
        // A new service for each case, so nothing carries over from the previous list.
        RankSystem service;
        // The ladder step alone, without a scene: it reads the collection through the container.
        service.InitRanks();
        ASSERT_EQ(ranks.List().size(), c.expected);
        for (size_t i = 0; i < ranks.List().size(); ++i) {
            EXPECT_EQ(ranks.List()[i]->Level(), static_cast<int64_t>(i) + 1) << "index " << i;
            if (i > 0) {
                // Equal neighbours are allowed here, unlike in the two-rank test, because the
                // three-rank ladder ends in a run of ranks that share the highest cost.
                EXPECT_LE(ranks.List()[i - 1]->Cost(), ranks.List()[i]->Cost()) << "index " << i;
            }
        }
    }
}

TEST_F(RankWorld, ThreeDesignerRanksContinueWithRisingCosts) {
    ranks.SetList({DesignerRank(1, 0.0), DesignerRank(2, 0.0), DesignerRank(3, 0.0)});
    Start();
    ASSERT_EQ(ranks.List().size(), 100u);
    EXPECT_EQ(ranks.List()[2]->Cost(), 4000.0);
    // The same growth as in the two-rank ladder, from a higher base: 4,000 times 1.45 is 5,800.
    EXPECT_EQ(ranks.List()[3]->Cost(), 5800.0);
    EXPECT_EQ(ranks.List()[3]->Level(), 4);
    EXPECT_EQ(ranks.List()[99]->Level(), 100);
    // Started higher, this ladder reaches the 64-bit limit before level 100 and stays there.
    EXPECT_EQ(ranks.List()[99]->Cost(), static_cast<double>(std::numeric_limits<int64_t>::max()));
}

// ---- rank from experience ----

TEST_F(RankWorld, TheRankIsTheLastWhoseCostTheExperienceReaches) {
    Start();
    const double last = ranks.List().back()->Cost();
    struct Case {
        double experience;
        int64_t level;
    };
    // A rank begins exactly at its cost: 1,199 is still level 1 and 1,200 is level 2, and 1,739.99
    // is not rounded up to level 3. Experience below the first cost gives the first rank, and
    // beyond the last cost the last one. Doubles near the last cost lie 1,024 apart, so the case
    // just below it subtracts a million; subtracting 1 would give the same number again.
    for (const Case &c :
         {Case{-5.0, 1}, Case{0.0, 1}, Case{1199.0, 1}, Case{1200.0, 2}, Case{1739.99, 2}, Case{1740.0, 3},
          Case{2523.0, 4}, Case{last - 1e6, 99}, Case{last, 100}, Case{last * 2, 100}}) {
        IRank* rank = rankSystem->GetRank(c.experience);
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->Level(), c.level) << "experience " << c.experience;
    }
    // An int argument picks the overload that takes an index, a double the one that takes
    // experience. Index 41 is level 42, and indexes outside the list are clamped: -3 gives the
    // first rank and 500 the last.
    for (auto [index, level] : {std::pair{-3, int64_t{1}}, {0, 1}, {41, 42}, {99, 100}, {500, 100}})
        EXPECT_EQ(rankSystem->GetRank(index)->Level(), level) << "index " << index;
}

TEST_F(RankWorld, WithoutRanksThereIsNoRank) {
    // Has to come before Start, so that the ladder step already finds no collection and reports
    // it.
    container->collections.erase(ReferenceType::Ranks);
    Start();
    EXPECT_TRUE(log.Contains("no rank collection", Engine::LogLevel::Error));
    EXPECT_EQ(rankSystem->GetRank(0), nullptr);
    EXPECT_EQ(rankSystem->GetRank(500.0), nullptr);
    // Loading the profile and gaining experience must also pass without a rank, leaving the
    // current one null.
    ProfileLoaded();
    SetExperience(5000.0);
    EXPECT_EQ(rankSystem->Current(), nullptr);
}

// ---- following the experience ----

TEST_F(RankWorld, TheProfileLoadTakesTheRankSilentlyAndWritesItsBar) {
    Start();
    SetExperience(2000.0);
    EXPECT_EQ(rankSystem->Current(), nullptr) << "nothing is followed before the profile has loaded";
    ProfileLoaded();
    // Queued pages arrive a frame late, so without this step the check for no level-up pages would
    // pass even if one were waiting.
    world.Step(1.0 / 60.0);

    ASSERT_EQ(CurrentLevel(), 3);
    const Clamper& bar = rankSystem->Current()->Expa();
    // The bar runs from the rank's own cost to the next rank's: 2,000 lies between 1,740 (level 3)
    // and 2,523 (level 4).
    EXPECT_EQ(bar.min, 1740.0f);
    EXPECT_EQ(bar.current, 2000.0f);
    EXPECT_EQ(bar.max, 2523.0f);
    EXPECT_TRUE(RankUps().empty());
    EXPECT_TRUE(LevelUnlocks().empty());
    EXPECT_TRUE(LevelUpPages().empty());
    // Levels 2 and 3 were passed before the load, and taking the rank at load pays nothing for
    // them.
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

TEST_F(RankWorld, TheLastRankIsItsOwnNext) {
    Start();
    const double last = ranks.List().back()->Cost();
    SetExperience(last + 5.0);
    ProfileLoaded();
    ASSERT_EQ(CurrentLevel(), 100);
    // With no rank above it, level 100 uses its own cost for both ends of the bar, so the range
    // has zero width.
    EXPECT_EQ(rankSystem->Current()->Expa().min, static_cast<float>(last));
    EXPECT_EQ(rankSystem->Current()->Expa().max, static_cast<float>(last));
}

TEST_F(RankWorld, SeveralRanksPassedInOnePaymentEachPayTheirRewardsInOrder) {
    Start();
    ProfileLoaded();
    ASSERT_EQ(CurrentLevel(), 1);

    // What the resources received, in order.
    std::vector<std::pair<std::string, double>> paid;
    for (const char* id : {"resources.gold", "resources.gems"}) {
        DataResource* record = &Resource(id);
        // Records the running total after each change, not the amount paid. Gold therefore reads
        // 20, then 30 (10 more for level 3), then 50 (20 more for level 4).
        record->OnChangedItem.Add([&paid, record] { paid.emplace_back(record->ReferenceId(), record->Value()); });
    }
    SetExperience(2600.0);

    // Levels 2, 3 (level 1's rewards again) and 4 (level 2's again), once each.
    const std::vector<std::pair<std::string, double>> expected{{"resources.gold", 20.0},
                                                               {"resources.gems", 1.0},
                                                               {"resources.gold", 30.0},
                                                               {"resources.gold", 50.0},
                                                               {"resources.gems", 2.0}};
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(CurrentLevel(), 4);
    // Rewards are paid for each rank passed, but the message, the analytics event and the page
    // come once, for the rank reached.
    EXPECT_EQ(RankUps(), std::vector<int64_t>{4});
    EXPECT_EQ(LevelUnlocks(), std::vector<int64_t>{4});
    EXPECT_TRUE(LevelUpPages().empty()) << "the queue delivers one frame later";
    world.Step(1.0 / 60.0);
    EXPECT_EQ(LevelUpPages(), std::vector<int64_t>{4});
}

TEST_F(RankWorld, AChangeWithinTheRankOnlyRunsItsOnUpdate) {
    Start();
    SetExperience(1300.0);
    ProfileLoaded();
    int updates = 0;
    // Connected after the load so that only the next change is counted. Both 1,300 and 1,500 lie
    // within level 2, which runs from 1,200 up to 1,740, so the rank object stays the same.
    Engine::Connection counting = rankSystem->Current()->OnUpdate().Connect([&updates] { ++updates; });

    SetExperience(1500.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(rankSystem->Current()->Expa().current, 1500.0f);
    EXPECT_TRUE(RankUps().empty());
    EXPECT_TRUE(LevelUnlocks().empty());
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

TEST_F(RankWorld, ALowerRankIsAnnouncedWithoutRewards) {
    Start();
    SetExperience(2600.0);
    ProfileLoaded();
    // Falls from level 4 to level 2. The drop is announced like a rise, with message, event and
    // page, but level 2's gold is not paid again.
    SetExperience(1300.0);
    EXPECT_EQ(CurrentLevel(), 2);
    EXPECT_EQ(RankUps(), std::vector<int64_t>{2});
    EXPECT_EQ(LevelUnlocks(), std::vector<int64_t>{2});
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(LevelUpPages(), std::vector<int64_t>{2});
}

TEST_F(RankWorld, AfterAServerClickAndAfterAnotherProfileLoadTheNextRankIsTakenSilently) {
    Start();
    ProfileLoaded();
    // Forgets the current rank but keeps following the record: the next change takes level 4 with
    // no announcement, and the one after it is compared with level 4 as usual.
    ui->Event(Message::ServerClick, {});
    EXPECT_EQ(rankSystem->Current(), nullptr);
    SetExperience(2600.0);
    EXPECT_EQ(CurrentLevel(), 4);

    // Another profile with less experience: taken as it is, and the record is followed once.
    SetExperience(1300.0);
    EXPECT_EQ(RankUps(), std::vector<int64_t>{2});
    // Written with SetValue instead of Set, so the service does not react to the write itself. A
    // reaction would announce level 6, and RankUps below must still hold only the earlier drop to
    // 2.
    Resource("resources.experience").SetValue(5304.0);
    ProfileLoaded();
    EXPECT_EQ(CurrentLevel(), 6);
    // 5,400 is still level 6, which began at 5,304, so following goes on without a new
    // announcement.
    SetExperience(5400.0);
    EXPECT_EQ(RankUps(), std::vector<int64_t>{2});
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

TEST_F(RankWorld, ARankThatRewardsExperiencePaysOnceAndTheNextRankFollows) {
    ranks.SetList({DesignerRank(1, 0.0, {{"resources.gold", 10.0}}),
                   DesignerRank(2, 0.0, {{"resources.experience", 600.0}})});
    Start();
    ProfileLoaded();
    // The reward changes the record that the service is following, so a second rank change starts
    // from within the first. If level 2 paid twice, the experience would be 2,400 instead of
    // 1,800.
    SetExperience(1200.0);
    // Level 2 pays 600 experience (1,800: level 3), and level 3 pays level 1's gold.
    EXPECT_EQ(Resource("resources.experience").Value(), 1800.0);
    EXPECT_EQ(Resource("resources.gold").Value(), 10.0);
    EXPECT_EQ(CurrentLevel(), 3);
    // Two separate changes give two announcements in rising order, unlike one payment that passes
    // several ranks.
    EXPECT_EQ(RankUps(), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(LevelUnlocks(), (std::vector<int64_t>{2, 3}));
}

TEST_F(RankWorld, AMissingExperienceRecordIsReported) {
    Start();
    // Changed after Start and before the load, which works because the record is looked up when
    // the profile loads.
    rankSystem->expResourceId = "resources.stars";
    ProfileLoaded();
    EXPECT_TRUE(log.Contains("no experience record 'resources.stars'", Engine::LogLevel::Error));
    EXPECT_EQ(rankSystem->Current(), nullptr);
    EXPECT_EQ(rankSystem->RankInit(), nullptr);
}

TEST_F(RankWorld, ADestroyedServiceLeavesTheExperienceRecord) {
    DataResource& experience = Resource("resources.experience");
    // Counted before the service exists, so the later checks measure only what the service adds
    // and removes.
    const size_t before = experience.OnChangedItem.Count();
    Start();
    ProfileLoaded();
    ProfileLoaded();
    EXPECT_EQ(experience.OnChangedItem.Count(), before + 1) << "bound once however often the profile loads";
    // From here on rankSystem must not be used. The checks rely on the record and the watcher,
    // which both outlive the service.
    world.Destroy(rankSystem->Owner());
    world.Step(1.0 / 60.0);
    EXPECT_EQ(experience.OnChangedItem.Count(), before);
    // Enough experience for a higher rank, so a handler left on the record would have a rank
    // change to announce.
    SetExperience(9000.0);
    EXPECT_TRUE(RankUps().empty());
}

} // namespace
