/*
 * Runs the reward classes against the payer, ad and analytics doubles of PriceWorld and reads the
 * outcome from balances, captured logs and recorded events. Single rewards are paid first, then
 * rewards that can be given again after an ad, then the collections that pick, map or pay several
 * rewards. Pay and Do change records found through the payer's collections, so a case that needs
 * longs or a board puts its own object there before paying. Expected log lines are part of the
 * contract here: several failures are visible only as an error line while Pay still returns true.
 */
#include "PriceDoubles.h"

#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/prices/ReferencePrices.h"
#include "data/rewards/ReferenceRewardCounter.h"
#include "data/rewards/ReferenceRewardEarning.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardResource.h"
#include "data/rewards/ReferenceRewardSlot.h"
#include "data/rewards/ReferenceRewardSpawn.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "data/rewards/ReferenceRewardsCounter.h"
#include "data/rewards/ReferenceRewardsPlace.h"
#include "data/rewards/ReferenceRewardsStats.h"
#include "data/rewards/ReferenceRewardsUniversal.h"
#include "data/rewards/ReferenceRewardsWeight.h"
#include "engine/Fields.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// The non-empty default category keeps ordinary cases free of the error that a resource reward
// logs when its category is empty. Rewards are shared because the collections take lists of shared
// pointers.
template <class T>
std::shared_ptr<T> Reward(const std::string& id, const std::string& resourceId, double amount,
                          const std::string& category = "rewards") {
    auto reward = std::make_shared<T>();
    reward->SetId(id);
    reward->SetResourceId(resourceId);
    reward->SetAmount(amount);
    reward->SetCategory(category);
    return reward;
}

ParameterValue Parameter(const std::string& key, double value) {
    ParameterValue parameter;
    parameter.key = key;
    parameter.value = value;
    return parameter;
}

// ---- reward kinds ----

using RewardKinds = PriceWorld;

// The balance starts at 10, not 0, so that adding 25 (35) can be told from overwriting (25).
TEST_F(RewardKinds, ResourceRewardGoesThroughThePriceProtocol) {
    Resource("resources.gold").SetValue(10);
    auto reward = Reward<ReferenceRewardResource>("rewards.gold", "resources.gold", 25);
    ASSERT_TRUE(reward->Pay(payer, nullptr));
    EXPECT_EQ(Resource("resources.gold").Value(), 35);
    ASSERT_EQ(analitycs->events.size(), 1u);
    EXPECT_EQ(analitycs->events[0].name, "soft_currency");
    // The event carries the amount as a double, so the comparison is with Value(25.0) and not with
    // an integer value.
    EXPECT_EQ(*analitycs->events[0].parameters.Find("value"), Value(25.0));

    // Without a category the error is logged, no event goes out, and the reward is still given.
    LogCapture log;
    // The same reward is paid again: 35 + 25 gives 60, while the event count stays at the 1 left
    // by the first payment.
    reward->SetCategory("");
    EXPECT_TRUE(reward->Pay(payer, nullptr));
    EXPECT_EQ(Resource("resources.gold").Value(), 60);
    EXPECT_EQ(analitycs->events.size(), 1u);
    EXPECT_TRUE(log.Contains("rewards.gold", LogLevel::Error));
}

// An empty resource id is silent, an unknown id is reported with its type and id, and a type for
// which the payer has no collection is reported by type. Each failure leaves the balances alone.
TEST_F(RewardKinds, ResourceRewardErrors) {
    struct Case {
        ReferenceType type;
        const char* resourceId;
        const char* error; // "" for none
    };
    for (const Case& c : {Case{ReferenceType::Resources, "", ""},
                          Case{ReferenceType::Resources, "resources.none", "Data Resources is NULL: Resources=>resources.none"},
                          Case{ReferenceType::Longs, "longs.level", "Data Resources is NULL: Longs"}}) {
        LogCapture log;
        auto reward = Reward<ReferenceRewardResource>("rewards.r", c.resourceId, 5);
        reward->SetResourceType(c.type);
        reward->Do(payer, nullptr);
        // Looks at the first character, so "" marks the case in which no line of any level may be
        // logged.
        if (*c.error) {
            EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.resourceId;
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
    // Each reward carried an amount of 5, so a payment that went to a wrong record would show up
    // in one of these four balances.
    for (const char* id : {"resources.gold", "resources.gems", "resources.premium", "resources.cooldown"})
        EXPECT_EQ(Resource(id).Value(), 0);
}

// The record decides what a fractional amount means: a long at 3 given 2.9 ends at 5, where
// rounding would give 6.
TEST_F(RewardKinds, UniversalRewardLetsItsRecordDecide) {
    DataLongs longs;
    // The payer gets the address of a local collection, so the entry is usable only inside this
    // body.
    payer->collections[ReferenceType::Longs] = &longs;
    auto* level = AddRecord<DataLong>(longs, "longs.level");
    level->SetValue(3);
    auto reward = Reward<ReferenceRewardUniversal>("rewards.level", "longs.level", 2.9);
    reward->SetResourceType(ReferenceType::Longs);

    LogCapture log;
    EXPECT_TRUE(reward->Pay(payer, nullptr));
    EXPECT_EQ(level->Value(), 5);
    EXPECT_TRUE(log.Contains("rewards.level Do Profile", LogLevel::Info));

    // Drops the lines of the successful payment, so that the next check can be met only by the
    // failed lookup.
    log.Clear();
    reward->SetResourceId("longs.none");
    EXPECT_TRUE(reward->Pay(payer, nullptr)); // a reward's check always passes
    EXPECT_TRUE(log.Contains("Resource ID: longs.none was not found!", LogLevel::Error));
}

// Board rewards count whole units: 2.9 adds 2 slots and 1.5 adds 1 lane. Return must take back the
// same whole numbers, or the board would not come back to 0.
TEST_F(RewardKinds, BoardRewardsAddWholeSlotsAndLanesAndTakeThemBack) {
    Board board;
    payer->collections[ReferenceType::Slots] = &board;
    auto slots = Reward<ReferenceRewardSlot>("rewards.slot", "", 2.9);
    auto lanes = Reward<ReferenceRewardSpawn>("rewards.lane", "", 1.5);

    EXPECT_TRUE(slots->Pay(payer, nullptr));
    EXPECT_TRUE(lanes->Pay(payer, nullptr));
    EXPECT_EQ(board.slots, 2);
    EXPECT_EQ(board.spawns, 1);

    LogCapture log;
    slots->Return(payer);
    // Checked before the lane is returned, because that return writes an error line into the same
    // capture even though it succeeds.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    lanes->Return(payer);
    EXPECT_TRUE(log.Contains("rewards.lane Return!", LogLevel::Error));
    EXPECT_EQ(board.slots, 0);
    EXPECT_EQ(board.spawns, 0);

    // No board: logged, nothing changes, nothing crashes.
    payer->collections.erase(ReferenceType::Slots);
    log.Clear();
    slots->Do(payer, nullptr);
    EXPECT_TRUE(log.Contains("rewards.slot", LogLevel::Error));
}

// The amount is computed from the board when asked for: an income of 2.5 over the default 14400
// seconds gives 36000. The board must therefore be among the payer's collections before GetAmount
// or Pay.
TEST_F(RewardKinds, EarningRewardIsWorthSecondsOfTheBoardsFullIncome) {
    Board board;
    board.earning = 2.5;
    payer->collections[ReferenceType::Slots] = &board;
    auto warp = Reward<ReferenceRewardEarning>("rewards.warp", "resources.gold", 1);
    EXPECT_EQ(warp->Seconds(), 14400);
    EXPECT_EQ(warp->GetAmount(payer), 36000);
    EXPECT_TRUE(warp->Pay(payer, nullptr));
    EXPECT_EQ(Resource("resources.gold").Value(), 36000);

    // Its JSON writes "seconds" and the resource tag, so the copy is a plain resource reward.
    const ValueDict json = warp->Serialize();
    EXPECT_EQ(*json.Find("seconds"), Value(int64_t{14400}));
    EXPECT_EQ(*json.Find("priceType"), Value("reward.resource"));
    auto copy = warp->Clone();
    // typeid of the dereferenced pointer gives the dynamic type, which shows that the earning
    // class is lost in the copy. What remains is the plain amount of 1, no longer tied to the
    // board's income.
    EXPECT_EQ(typeid(*copy), typeid(ReferenceRewardResource));
    EXPECT_EQ(copy->GetAmount(payer), 1);
}

// The amount is the sum of statistic times additive parameter, raised by the share that the
// multiply parameters give. For 3 kills and 100 damage: 3 * 10 + 100 * 0.5 = 80, the share is 3 *
// 0.1 = 0.3, and 80 * 1.3 = 104.
TEST_F(RewardKinds, StatisticsAmount) {
    // The stored 999 must not show up in a result: this kind works from its statistics, and gives
    // 0 as long as it has none.
    auto reward = Reward<ReferenceRewardStats>("rewards.match", "resources.gold", 999);
    // No case supplies "deaths", so its -100 must add nothing; a parameter without a matching
    // statistic is skipped. The reverse holds for "assists", a statistic without a parameter.
    reward->SetAdditiveParameters({Parameter("kills", 10), Parameter("damage", 0.5), Parameter("deaths", -100)});
    reward->SetMultiplyParameters({Parameter("kills", 0.1)});

    LogCapture log;
    EXPECT_EQ(reward->GetAmount(payer), 0);
    EXPECT_TRUE(log.Contains("Stats is null!!!", LogLevel::Error));

    struct Case {
        ReferenceRewardStats::Stats stats;
        double expected;
    };
    // The last two cases fix the rounding of halves to the even neighbour: 5 * 0.5 = 2.5 gives 2,
    // and 7 * 0.5 = 3.5 gives 4. Rounding halves up would turn the first into 3, and cutting the
    // fraction would turn the second into 3.
    for (const Case& c : {Case{{{"kills", 3}, {"damage", 100}}, 104}, Case{{{"assists", 7}}, 0},
                          Case{{{"damage", 5}}, 2}, Case{{{"damage", 7}}, 4}}) {
        reward->SetDictionary(c.stats);
        EXPECT_EQ(reward->GetAmount(payer), c.expected);
    }

    // The copy keeps the parameters but not the statistics.
    const ValueDict json = reward->Serialize();
    EXPECT_EQ(*json.Find("priceType"), Value("reward.stats"));
    auto copy = reward->Clone();
    ASSERT_EQ(copy->AdditiveParameters().size(), 3u);
    EXPECT_EQ(copy->AdditiveParameters()[1].key, "damage");
    EXPECT_EQ(copy->MultiplyParameters()[0].value, 0.1);
    // The same message was logged by the first GetAmount, so the capture is emptied before the
    // copy is asked.
    log.Clear();
    EXPECT_EQ(copy->GetAmount(payer), 0);
    EXPECT_TRUE(log.Contains("Stats is null!!!"));
}

// A text, once set, replaces the number shown; until then the amount is shown without its
// fraction, 250.7 as "250". The weight is 1 unless something sets it, which the weighted pick
// relies on.
TEST_F(RewardKinds, WeightRewardShowsItsTextOrItsAmount) {
    auto reward = Reward<ReferenceRewardWeight>("rewards.sector", "resources.gold", 250.7);
    EXPECT_EQ(reward->GetAmountString(payer), "250");
    reward->SetText("label_jackpot");
    EXPECT_EQ(reward->GetAmountString(payer), "label_jackpot");
    EXPECT_EQ(reward->Weight(), 1);
}

// ---- rewards doubled by an ad ----

class DoubledRewards : public PriceWorld {
protected:
    // The base set-up runs first, because the world and the payer's records used here come from
    // it. Cases then start with a reward of 10 gold whose ad price already has a placement and a
    // resource.
    void SetUp() override {
        PriceWorld::SetUp();
        world.Step(1.0 / 60.0);
        place = Reward<ReferenceRewardPlace>("rewards.first", "resources.gold", 10);
        place->SetPlace(1);
        place->PriceAds()->SetPlacementId("rewarded_double");
        place->PriceAds()->SetResourceId("resources.premium");
    }
    double Gold() { return Resource("resources.gold").Value(); }

    // The fixture's pointer keeps the reward alive. One case resets it while an ad is running to
    // check that the pending outcome does not keep or touch the reward.
    std::shared_ptr<ReferenceRewardPlace> place;
};

// Get returns whether an ad was started, not whether anything was given: here it returns false
// although the 10 gold arrive at once. The callback belongs to the ad and must stay unused.
TEST_F(DoubledRewards, WithoutAnAdThePlaceRewardIsGivenOnce) {
    LogCapture log;
    EXPECT_FALSE(place->Get(payer, false, [](bool) { FAIL() << "no ad, no callback"; }));
    EXPECT_EQ(Gold(), 10);
    // This line is written at error level on the successful path, so a captured error here does
    // not mean that the payment failed.
    EXPECT_TRUE(log.Contains("Get Reward: 10; Count: 1", LogLevel::Error));
    EXPECT_TRUE(ads->shown.empty());
}

// When the ad ends the caller's callback runs first and the reward follows, and only if the ad was
// watched. Code in the callback therefore still sees the old balance.
TEST_F(DoubledRewards, AdOutcomeReachesTheCallbackBeforeTheRewardIsGiven) {
    struct Case {
        bool watched;
        double gold;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 10}}) {
        // Both cases share one world, so the balance is put back to 0 before each.
        Resource("resources.gold").SetValue(0);
        std::vector<double> goldSeenByCallback;
        // Records the balance at the moment of the call instead of the outcome, which is what
        // makes the order visible.
        ASSERT_TRUE(place->Get(payer, true, [&](bool) { goldSeenByCallback.push_back(Gold()); }));
        EXPECT_EQ(Gold(), 0); // nothing before the ad ends
        ASSERT_TRUE(ads->Finish(c.watched));
        // The braces make a list with one element of value 0, so this checks two things: exactly
        // one call, and no gold yet when it came.
        EXPECT_EQ(goldSeenByCallback, std::vector<double>{0});
        EXPECT_EQ(Gold(), c.gold) << c.watched;
    }
    // Without a caller's callback a watched ad gives nothing.
    Resource("resources.gold").SetValue(0);
    ASSERT_TRUE(place->Get(payer, true, nullptr));
    ads->Finish(true);
    EXPECT_EQ(Gold(), 0);
}

// When no ad can be shown, Get returns false, leaves the callback uncalled and gives nothing. It
// does not fall back to giving the reward without the ad.
TEST_F(DoubledRewards, NoAdNoRewardAndAGoneRewardIsNotTouched) {
    ads->available = false;
    bool called = false;
    EXPECT_FALSE(place->Get(payer, true, [&](bool) { called = true; }));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(Gold(), 0);

    // The screen that showed the reward is gone by the time the ad ends.
    ads->available = true;
    ASSERT_TRUE(place->Get(payer, true, [&](bool) { called = true; }));
    place.reset();
    // Capture starts after Get, so the one error counted below comes from the ad's end finding the
    // reward gone. The caller's callback has still been told the outcome.
    LogCapture log;
    ads->Finish(true);
    EXPECT_TRUE(called);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// With 2 kills at 10 each, the call without an ad gives 20 and the watched ad gives 20 more, so
// the total is 40. The amount comes from the statistics, as the stored one is 0.
TEST_F(DoubledRewards, StatisticsRewardIsDoubledTheSameWay) {
    auto stats = Reward<ReferenceRewardStats>("rewards.match", "resources.gold", 0);
    stats->SetAdditiveParameters({Parameter("kills", 10)});
    stats->SetDictionary({{"kills", 2}});
    stats->PriceAds()->SetResourceId("resources.premium");

    LogCapture log;
    // A null callback is fine when no ad is asked for. With an ad it would stop the reward, as the
    // place reward shows.
    EXPECT_FALSE(stats->Get(payer, false, nullptr));
    EXPECT_EQ(Gold(), 20);
    EXPECT_FALSE(log.Contains("Get Reward"));
    std::vector<bool> outcomes;
    ASSERT_TRUE(stats->Get(payer, true, [&](bool watched) { outcomes.push_back(watched); }));
    ads->Finish(true);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(Gold(), 40);
}

// ---- collections ----

using RewardCollections = PriceWorld;

// One number is drawn from 0 to the sum of the weights, and the first reward whose running total
// reaches it wins. With weights 1 and 3 the totals are 1 and 4, so 1.0 still picks the first and
// 1.5 picks the second.
TEST_F(RewardCollections, WeightedPickWalksTheWeightsInOrder) {
    ReferenceRewardsWeight roulette;
    roulette.SetList({Reward<ReferenceRewardWeight>("rewards.a", "resources.gold", 1),
                      Reward<ReferenceRewardWeight>("rewards.b", "resources.gold", 2)});
    // Only the second weight is set; the first keeps its default of 1, which makes the sum 4.
    roulette.List()[1]->SetWeight(3);

    struct Case {
        float draw;
        const char* picked;
    };
    for (const Case& c : {Case{0.0f, "rewards.a"}, Case{1.0f, "rewards.a"}, Case{1.5f, "rewards.b"}, Case{4.0f, "rewards.b"}}) {
        // The scripted source lives for one round, supplies the draw and records the range asked
        // for. This lets the checks below see that there was a single draw over 0 to 4, upper end
        // included.
        ScriptedRandom random({c.draw});
        LogCapture log;
        auto picked = roulette.GetOne();
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->Id(), c.picked) << c.draw;
        ASSERT_EQ(random.ranges.size(), 1u);
        EXPECT_EQ(random.ranges[0], std::make_pair(0.0f, 4.0f));
        EXPECT_TRUE(log.Contains("Summ: 4; Rnd: ", LogLevel::Info));
    }
    {
        ScriptedRandom random({1.5f});
        LogCapture log;
        roulette.GetOne();
        EXPECT_TRUE(log.Contains("Summ: 4; Rnd: 1.5", LogLevel::Info));
    }

    // A weight of 0 is only picked by a draw of exactly 0, and only when it comes first.
    roulette.List()[0]->SetWeight(0);
    for (const Case& c : {Case{0.0f, "rewards.a"}, Case{0.001f, "rewards.b"}}) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(roulette.GetOne()->Id(), c.picked) << c.draw;
    }

    ASSERT_EQ(roulette.Rewards().size(), 2u);
    EXPECT_EQ(roulette.Rewards()[1]->Id(), "rewards.b");
    ReferenceRewardsWeight empty;
    // A draw is ready even though the list is empty, so the null result does not depend on whether
    // GetOne asks for a number.
    ScriptedRandom random({0.0f});
    EXPECT_EQ(empty.GetOne(), nullptr);
}

// The list may hold several rewards for one place, but the map keeps one for each: three rewards
// give two entries, and place 1 answers with the later one. Both the list setter and a merge must
// leave the map up to date.
TEST_F(RewardCollections, PlacesMapToTheLaterRewardAndFollowMerges) {
    ReferenceRewardsPlace places;
    auto first = Reward<ReferenceRewardPlace>("rewards.first", "resources.gold", 10);
    first->SetPlace(1);
    auto again = Reward<ReferenceRewardPlace>("rewards.firstAgain", "resources.gold", 20);
    again->SetPlace(1);
    auto second = Reward<ReferenceRewardPlace>("rewards.second", "resources.gold", 5);
    second->SetPlace(2);
    places.SetList({first, again, second});
    EXPECT_EQ(places.ItemsByPlace().size(), 2u);
    EXPECT_EQ(places.ItemsByPlace().at(1)->Id(), "rewards.firstAgain");

    auto third = Reward<ReferenceRewardPlace>("rewards.third", "resources.gold", 1);
    third->SetPlace(3);
    // Update takes the dictionary of a single reward here. Its place, 3, is new, so the map has to
    // gain an entry.
    places.Update(third->Serialize());
    ASSERT_EQ(places.ItemsByPlace().count(3), 1u);
    EXPECT_EQ(places.ItemsByPlace().at(3)->Id(), "rewards.third");
}

// Rewards of one list may pay into different collections, as each names its own resource type. An
// empty list counts as paid.
TEST_F(RewardCollections, UniversalListGivesEveryReward) {
    DataLongs longs;
    payer->collections[ReferenceType::Longs] = &longs;
    auto* days = AddRecord<DataLong>(longs, "longs.days");
    ReferenceRewardsUniversal list;
    auto day = Reward<ReferenceRewardUniversal>("rewards.day", "longs.days", 1);
    day->SetResourceType(ReferenceType::Longs);
    list.SetList({day, Reward<ReferenceRewardUniversal>("rewards.gems", "resources.gems", 3)});
    EXPECT_TRUE(list.Pay(payer));
    EXPECT_EQ(days->Value(), 1);
    EXPECT_EQ(Resource("resources.gems").Value(), 3);
    EXPECT_TRUE(ReferenceRewardsUniversal().Pay(payer));
}

// A place reward writes the general "reward.universal" tag beside its own "place" key. What is
// read back thus depends on the reader: the place collection makes place rewards again, while
// Clone follows the tag and gives a universal one.
TEST_F(RewardCollections, JsonFormsOfPlaceAndCounterRewards) {
    auto place = Reward<ReferenceRewardPlace>("rewards.first", "resources.gold", 10);
    place->SetPlace(1);
    place->PriceAds()->SetPlacementId("rewarded_double");
    place->PriceAds()->Requirement()->SetSeconds(60);
    const ValueDict json = place->Serialize();
    EXPECT_EQ(*json.Find("priceType"), Value("reward.universal"));
    EXPECT_EQ(*json.Find("place"), Value(int64_t{1}));

    ReferenceRewardsPlace places;
    places.Update(json);
    ASSERT_EQ(places.List().size(), 1u);
    const auto& read = places.List()[0];
    EXPECT_EQ(read->Place(), 1);
    EXPECT_EQ(read->PriceAds()->PlacementId(), "rewarded_double");
    EXPECT_EQ(read->PriceAds()->Requirement()->Seconds(), 60);
    EXPECT_EQ(typeid(*place->Clone()), typeid(ReferenceRewardUniversal));

    ReferenceRewardCounter daily;
    daily.SetId("rewardsCounter.daily");
    daily.SetDataCounterId("longs.dailyStep");
    const ValueDict counterJson = daily.Serialize();
    // In the dictionary the counter's id goes under "rewardId", whereas the designer fields call
    // it "dataCounterId". The two names must not be swapped between the two forms.
    EXPECT_EQ(*counterJson.Find("rewardId"), Value("longs.dailyStep"));
    ReferenceRewardCounter back;
    back.Deserealize(&counterJson);
    EXPECT_EQ(back.DataCounterId(), "longs.dailyStep");
}

// Designer fields are read by ReadFields and not by Deserealize, so nested rewards, weights, texts
// and ad prices arrive although the dictionary form may not carry them.
TEST_F(RewardCollections, DesignerFilesCarryTheFieldsThatTheJsonLeavesOut) {
    const ValueDict fields = Json(R"({"type": 20, "items": [{"id": "rewardsCounter.daily", "type": 20,
        "dataCounterId": "longs.dailyStep", "rewards": {"items": [
            {"id": "rewards.day1", "resourceId": "resources.gold", "amount": 100.0, "category": "daily"},
            {"id": "rewards.day2", "resourceId": "resources.gems", "amount": 5.0, "category": "daily"}]}}]})");
    ReferenceRewardsCounter counters;
    EXPECT_EQ(Engine::ReadFields(counters, fields), 0u);
    ASSERT_EQ(counters.List().size(), 1u);
    ReferenceRewardCounter& daily = *counters.List()[0];
    EXPECT_EQ(daily.DataCounterId(), "longs.dailyStep");
    ASSERT_EQ(daily.Rewards()->List().size(), 2u);
    // Paying the nested list proves that its rewards were read complete: 100 gold and 5 gems reach
    // the payer.
    EXPECT_TRUE(daily.Rewards()->Pay(payer));
    EXPECT_EQ(Resource("resources.gold").Value(), 100);
    EXPECT_EQ(Resource("resources.gems").Value(), 5);

    // The second entry names no weight or text, so it must keep the default weight of 1 checked
    // below.
    const ValueDict roulette = Json(R"({"items": [
        {"id": "rewards.a", "resourceId": "resources.gold", "amount": 10.0, "weight": 5, "text": "label_small"},
        {"id": "rewards.b", "resourceId": "resources.gold", "amount": 99.0}]})");
    ReferenceRewardsWeight weights;
    EXPECT_EQ(Engine::ReadFields(weights, roulette), 0u);
    ASSERT_EQ(weights.List().size(), 2u);
    EXPECT_EQ(weights.List()[0]->Weight(), 5);
    EXPECT_EQ(weights.List()[0]->GetAmountString(payer), "label_small");
    EXPECT_EQ(weights.List()[1]->Weight(), 1);

    // The empty multiply list must leave the sum as it is: 4 kills at 10 each give 40.
    const ValueDict match = Json(R"({"items": [{"id": "rewards.match", "resourceId": "resources.gold",
        "additiveParameters": [{"key": "kills", "value": 10.0}], "multiplyParameters": [],
        "priceAds": {"placementId": "rewarded_double"}}]})");
    ReferenceRewardsStats stats;
    EXPECT_EQ(Engine::ReadFields(stats, match), 0u);
    ASSERT_EQ(stats.List().size(), 1u);
    EXPECT_EQ(stats.List()[0]->PriceAds()->PlacementId(), "rewarded_double");
    stats.List()[0]->SetDictionary({{"kills", 4}});
    EXPECT_EQ(stats.List()[0]->GetAmount(payer), 40);
}

} // namespace
