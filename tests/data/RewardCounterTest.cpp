// The player's reward cycles: a daily bonus hands out its rewards in order, round and round, and
// keeps its place in a long record.

#include "tests/data/PriceDoubles.h"

#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/player/DataRewardCounter.h"
#include "data/player/DataRewardsCounter.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "engine/Fields.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

// The daily cycle "rewardsCounter.daily" of three gold rewards (100, 200, 300) whose place is
// kept in "longs.dailyStep", and the player's record of it read from the player's file.
class RewardCounters : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        // Three cycles for three situations: a normal one, one without rewards that shares the
        // normal one's place, and one whose place record "longs.gone" is never created.
        const ValueDict fields = Json(R"({"type": 20, "items": [{"id": "rewardsCounter.daily", "type": 20,
            "dataCounterId": "longs.dailyStep", "rewards": {"items": [
              {"id": "rewards.day1", "resourceId": "resources.gold", "amount": 100.0, "category": "daily"},
              {"id": "rewards.day2", "resourceId": "resources.gold", "amount": 200.0, "category": "daily"},
              {"id": "rewards.day3", "resourceId": "resources.gold", "amount": 300.0, "category": "daily"}]}},
            {"id": "rewardsCounter.empty", "type": 20, "dataCounterId": "longs.dailyStep"},
            {"id": "rewardsCounter.lost", "type": 20, "dataCounterId": "longs.gone", "rewards": {"items": [
              {"id": "rewards.lost", "resourceId": "resources.gold", "amount": 1.0, "category": "daily"}]}}]})");
        EXPECT_EQ(Engine::ReadFields(designer, fields), 0u);
        container->collections[ReferenceType::RewardsCounter] = &designer;
        payer->collections[ReferenceType::Longs] = &longs;
        payer->collections[ReferenceType::RewardsCounter] = &counters;
        step = AddRecord<DataLong>(longs, "longs.dailyStep");
        // The player's records have short ids of their own and point to the designer's cycles
        // through refId.
        const ValueDict file = Json(R"({"items": [{"id": "0", "refId": "rewardsCounter.daily", "type": 20},
            {"id": "1", "refId": "rewardsCounter.empty", "type": 20},
            {"id": "2", "refId": "rewardsCounter.lost", "type": 20}]})");
        counters.Load(&file);
    }

    // Finds a record by the designer's id, not by its own "0" to "2". The result is not checked
    // for null, so the id must be one of the three loaded in SetUp.
    DataRewardCounter& Counter(const char* id) { return *counters.GetItem<DataRewardCounter>(id); }

    // Captures from before SetUp until the test ends, so messages add up over the cases of a loop.
    Engine::LogCapture log;
    ReferenceRewardsCounter designer;
    DataLongs longs;
    DataRewardsCounter counters;
    // Owned by longs; a test uses it to set or read the saved place directly.
    DataLong* step = nullptr;
};

TEST_F(RewardCounters, RewardsComeInOrderAndWrapToTheFirst) {
    DataRewardCounter& daily = Counter("rewardsCounter.daily");
    std::vector<std::string> taken;
    std::vector<int64_t> steps;
    for (int i = 0; i < 4; ++i) {
        // Get returns the reward at the current place and moves the place on, but pays nothing;
        // that takes the separate call to Pay below.
        std::shared_ptr<ReferenceRewardUniversal> reward = daily.Get();
        ASSERT_NE(reward, nullptr);
        taken.push_back(reward->Id());
        steps.push_back(step->Value());
        EXPECT_TRUE(reward->Pay(payer, nullptr));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"rewards.day1", "rewards.day2", "rewards.day3", "rewards.day1"}));
    // Each value is read after Get and so already names the next reward. After the third one, 2 +
    // 1 reaches the length of the list and the place returns to 0.
    EXPECT_EQ(steps, (std::vector<int64_t>{1, 2, 0, 1}));
    // The first reward is paid twice: 100 + 200 + 300 + 100 = 700.
    EXPECT_EQ(Resource("resources.gold").Value(), 700.0);
}

TEST_F(RewardCounters, ThePlaceIsReadAndWrittenThroughTheLongRecord) {
    DataRewardCounter& daily = Counter("rewardsCounter.daily");
    int longChanges = 0;
    step->OnChangedItem.Add([&] { ++longChanges; });
    // Clears what loading may have set, so that the flag checked below speaks only for SetCounter.
    counters.SetChanged(false);

    daily.SetCounter(2);
    EXPECT_EQ(step->Value(), 2);
    EXPECT_EQ(longChanges, 1);
    EXPECT_FALSE(counters.Changed()) << "the place is the longs' to save";
    // The amount to come, without moving on.
    EXPECT_EQ(daily.GetAmount(payer), 300.0);
    EXPECT_EQ(daily.Counter(), 2);

    // The record holds 64 bits but the counter is read as 32, so a larger value is held at the
    // limit. Simply cutting off the upper bits of 2^40 would give 0, a valid place.
    step->SetValue(int64_t{1} << 40);
    EXPECT_EQ(daily.Counter(), std::numeric_limits<int32_t>::max());
}

// The designers may shorten the cycle after a place was saved; a damaged file may hold anything.
TEST_F(RewardCounters, APlaceOutsideTheListStartsTheCycleAgain) {
    DataRewardCounter& daily = Counter("rewardsCounter.daily");
    // With three rewards the valid places are 0 to 2, so 3 is the first one too high. The other
    // values are further out, negative, and too large for 32 bits.
    for (int64_t stored : {int64_t{3}, int64_t{7}, int64_t{-2}, int64_t{1} << 40}) {
        SCOPED_TRACE(stored);
        step->SetValue(stored);
        EXPECT_EQ(daily.GetAmount(payer), 100.0);
        std::shared_ptr<ReferenceRewardUniversal> reward = daily.Get();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->Id(), "rewards.day1");
        // The cycle started again from 0, so after one reward the saved place is 1, whatever was
        // stored before.
        EXPECT_EQ(step->Value(), 1);
    }
}

TEST_F(RewardCounters, WithoutRewardsOrItsLongRecordNothingIsGiven) {
    struct Case {
        const char* id;
        const char* logged;
    };
    for (const Case& c : {Case{"rewardsCounter.empty", "has no rewards: nothing given"},
                          Case{"rewardsCounter.lost", "has no counter record 'longs.gone': nothing given"}}) {
        SCOPED_TRACE(c.id);
        // A place other than 0 shows whether a Get that gives nothing has still moved or reset it;
        // it must stay 1.
        step->SetValue(1);
        EXPECT_EQ(Counter(c.id).Get(), nullptr);
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        EXPECT_EQ(Counter(c.id).GetAmount(payer), 0.0);
        EXPECT_EQ(step->Value(), 1);
    }
    EXPECT_EQ(Counter("rewardsCounter.lost").Counter(), 0);
    // Without its long record the counter has nowhere to keep a place: the write is dropped and
    // reading gives 0 again.
    Counter("rewardsCounter.lost").SetCounter(5);
    EXPECT_EQ(Counter("rewardsCounter.lost").Counter(), 0);
}

TEST_F(RewardCounters, TheRecordKeepsOnlyTheBaseKeysAndARewardOnlyAnnouncesIt) {
    DataRewardCounter& daily = Counter("rewardsCounter.daily");
    // The place is not among the keys, because it is saved with the long record instead.
    EXPECT_EQ(Keys(daily.Serialize()), (std::vector<std::string>{"id", "refId", "type"}));
    EXPECT_EQ(daily.Reference(), designer.List()[0].get());

    int changes = 0;
    daily.OnChangedItem.Add([&] { ++changes; });
    step->SetValue(2);
    // Calling Reward on the record only tells its listeners. The place stays at 2 and no gold
    // arrives, so paying and moving on are left to other calls.
    EXPECT_TRUE(daily.Reward(*designer.List()[0]->Rewards()->List()[0], payer));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(step->Value(), 2);
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

} // namespace
