/*
 * Tests the player's resource, counter, flag and text records, alone and inside their collections.
 * A record starts from its designer default or from stored JSON, changes through Set, Increment,
 * Pay or Reward, and is written back by Serialize. SetValue places a value silently, while Set and
 * Increment raise OnChangedItem, so the tests prepare state with the first and count callbacks
 * from the others. The collection tests must fill the shared container with designer data before
 * they call Load.
 */
#include "DataFixture.h"

#include "data/player/DataBools.h"
#include "data/player/DataLongs.h"
#include "data/player/DataResources.h"
#include "data/player/DataStrings.h"
#include "data/reference/ReferenceBools.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferenceStrings.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

using namespace Qorv;
using Engine::LogCapture;
using Engine::Value;
using Engine::ValueDict;
using QorvDataTest::Designer;
using QorvDataTest::Dict;
using QorvDataTest::FixedPrice;

namespace {

// A resource record with a value and a score, as play leaves it.
std::unique_ptr<DataResource> Resource(double value, double score) {
    // Value and score are placed separately with the silent setters, so a test can start from a
    // pair such as 10 and 30 that no single Increment would give.
    auto resource = std::make_unique<DataResource>();
    resource->SetValue(value);
    resource->SetScore(score);
    return resource;
}

TEST(ValueRecords, ResourceIncrementCountsGainsIntoTheScore) {
    auto resource = Resource(10, 30);
    int changes = 0;
    resource->OnChangedItem.Add([&] { ++changes; });
    // A loss moves only the value: 10 becomes 5 and the score stays 30. The gain of 7 then adds to
    // both, giving 12 and 37.
    resource->Increment(-5);
    EXPECT_EQ(resource->Value(), 5);
    EXPECT_EQ(resource->Score(), 30);
    resource->Increment(7);
    EXPECT_EQ(resource->Value(), 12);
    EXPECT_EQ(resource->Score(), 37);
    EXPECT_EQ(changes, 2);

    // A fresh record of start 100 scores 0 until it first moves, then never below its value.
    auto gold = Designer<ReferenceResource>(Dict(R"({"id": "resources.gold", "type": 1, "defaultValue": 100})"));
    DataResource fresh("0", *gold);
    EXPECT_EQ(fresh.Value(), 100);
    EXPECT_EQ(fresh.Score(), 0);
    fresh.Increment(1);
    // Adding the gain alone would give a score of 1; it is lifted to the new value, 100 + 1 = 101.
    EXPECT_EQ(fresh.Score(), 101);
}

TEST(ValueRecords, OnlyTheChangingOperationsRaiseTheCallback) {
    DataResource resource;
    DataLong counter;
    DataBool flag;
    DataString text;
    int changes = 0;
    // OnChangedItem belongs to the common base Data, so one loop can subscribe to all four kinds.
    // The handlers share one counter, which must outlive the calls below.
    for (Data* record : std::initializer_list<Data*>{&resource, &counter, &flag, &text})
        record->OnChangedItem.Add([&] { ++changes; });
    resource.SetValue(1);
    counter.SetValue(1);
    flag.SetValue(true);
    text.SetValue("a");
    EXPECT_EQ(changes, 0);
    resource.Set(2);
    counter.Set(2);
    counter.Increment(3);
    flag.Set(false);
    text.Set("b");
    // Five calls, five callbacks: one from the resource, two from the counter, one each from the
    // flag and the text. Increment raises a single callback, not a second one through Set.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(counter.Value(), 5);
}

TEST(ValueRecords, ResourcePayAndRewardRules) {
    // One balance and one price per row, with the outcome of paying and of being rewarded, both
    // starting from the same value.
    struct Case {
        double value;
        double amount;
        bool canPay;
        double afterPay;
        double afterReward;
    };
    // Pay does not test the balance: the price checks first, a careless caller goes below 0.
    for (const Case& c : {Case{10, 10, true, 0, 20}, Case{10, 10.5, false, -0.5, 20.5}, Case{0, 0, true, 0, 0},
                          Case{3, -2, true, 5, 1}}) {
        FixedPrice price(c.amount);
        auto paying = Resource(c.value, 0);
        // Asked before Pay, which changes the balance it looks at. An equal balance is enough (10
        // for 10), and a negative price passes too: paying -2 from 3 leaves 5.
        EXPECT_EQ(paying->CheckPay(price, nullptr), c.canPay) << c.value << " for " << c.amount;
        EXPECT_TRUE(paying->Pay(price, nullptr));
        EXPECT_DOUBLE_EQ(paying->Value(), c.afterPay);
        // A second record is needed, as the first has already been charged. Rewarding -2 to 3
        // takes the value down to 1.
        auto rewarded = Resource(c.value, 0);
        EXPECT_TRUE(rewarded->Reward(price, nullptr));
        EXPECT_DOUBLE_EQ(rewarded->Value(), c.afterReward);
    }
}

TEST(ValueRecords, CounterRewardTruncatesTowardZeroAndNeverPays) {
    struct Case {
        double amount;
        int64_t added;
    };
    // The negative row tells truncation from rounding down: 10 with -2.9 must give 8, where a
    // floor would give 7. NaN has no integer form and has to add 0.
    for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{0.99, 0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        DataLong counter;
        // Set before the handler is added, and silent anyway, so the count below belongs to Reward
        // alone.
        counter.SetValue(10);
        int changes = 0;
        counter.OnChangedItem.Add([&] { ++changes; });
        FixedPrice price(c.amount);
        EXPECT_TRUE(counter.Reward(price, nullptr));
        EXPECT_EQ(counter.Value(), 10 + c.added) << c.amount;
        // The callback comes even when nothing was added, as with 0.99 or NaN.
        EXPECT_EQ(changes, 1);
    }
    // The counter keeps the base answers to paying: yes, and nothing taken.
    DataLong counter;
    counter.SetValue(1);
    FixedPrice price(5);
    EXPECT_TRUE(counter.CheckPay(price, nullptr));
    EXPECT_TRUE(counter.Pay(price, nullptr));
    EXPECT_EQ(counter.Value(), 1);
    DataBool flag;
    // A flag has no amount to gain, yet it answers a reward with true.
    EXPECT_TRUE(flag.Reward(price, nullptr));
}

TEST(ValueRecords, CounterIsItsOwnScore) {
    struct Case {
        double score;
        int64_t stored;
    };
    // The last two rows lie far outside the 64-bit range. A plain cast of such a double is
    // undefined in C++, so the result is required to stop at the nearest limit.
    for (const Case& c : {Case{7.8, 7}, Case{-7.8, -7}, Case{1e30, std::numeric_limits<int64_t>::max()},
                          Case{-1e30, std::numeric_limits<int64_t>::min()}}) {
        DataLong counter;
        counter.SetScore(c.score);
        EXPECT_EQ(counter.Value(), c.stored) << c.score;
    }
    DataLong counter;
    counter.SetValue(42);
    // The counter holds a single number, so score and amount both give back its value as a double.
    EXPECT_EQ(counter.Score(), 42.0);
    EXPECT_EQ(counter.AmountValue(), 42.0);
}

TEST(ValueRecords, NewRecordsStartAtTheDesignerDefaults) {
    auto counter = Designer<ReferenceLong>(Dict(R"({"id": "longs.level", "type": 18, "defaultValue": 3})"));
    auto flag = Designer<ReferenceBool>(Dict(R"({"id": "bools.sound", "type": 16, "defaultValue": true})"));
    auto text = Designer<ReferenceString>(Dict(R"({"id": "strings.name", "type": 7, "defaultValue": "player"})"));
    // The first argument is the record's own id; the default value comes from the designer record
    // passed second.
    EXPECT_EQ(DataLong("0", *counter).Value(), 3);
    EXPECT_TRUE(DataBool("0", *flag).Value());
    // Only the exact default "Player" is made unique.
    EXPECT_EQ(DataString("0", *text).Value(), "player");
    DataString record("5", *text);
    EXPECT_EQ(record.Id(), "5");
    EXPECT_EQ(record.ReferenceId(), "strings.name");
    EXPECT_EQ(record.Type(), ReferenceType::Strings);
}

TEST(ValueRecords, TheDefaultPlayerNameGetsAShortNumberAndAStoredNameIsKept) {
    // The clock is not handed to the records, yet their names follow its time, so it has to exist
    // before the first one is made.
    Engine::ManualClock clock(1700000000.25);
    auto text = Designer<ReferenceString>(Dict(R"({"id": "strings.name", "type": 7, "defaultValue": "Player"})"));
    // 1700000000 = 188888 * 9000 + 8000: the number is 1000 + 8000.
    EXPECT_EQ(DataString("0", *text).Value(), "Player_9000");
    struct Case {
        double seconds;
        const char* name;
    };
    // The fraction is dropped and the rest taken modulo 9000, then 1000 is added: 1766851200
    // leaves 7200, hence 8200. The result keeps four digits, from 1000 to 9999, and starts over at
    // 9000 seconds, so names can repeat.
    for (const Case& c : {Case{1766851200.9, "Player_8200"}, Case{0.0, "Player_1000"}, Case{8999.5, "Player_9999"},
                          Case{9000.0, "Player_1000"}}) {
        // Must come before the record is built, because the number is fixed at construction.
        clock.Set(c.seconds);
        EXPECT_EQ(DataString("0", *text).Value(), c.name) << c.seconds;
    }
    // A player made before keeps the name stored in the long form.
    DataString stored("0", *text);
    std::optional<Engine::Value> saved = Engine::Json::Parse(R"({"id": "0", "refId": "strings.name", "type": 7, "value": "Player_1766851200.12346"})");
    ASSERT_TRUE(saved);
    // The record already has a generated name at this point; reading the stored value has to
    // replace it unchanged, without shortening it to the new form.
    stored.Deserealize(saved->AsDict());
    EXPECT_EQ(stored.Value(), "Player_1766851200.12346");
}

TEST(ValueRecords, RecordsWriteTheirValueInItsOwnKind) {
    struct Case {
        const char* name;
        std::unique_ptr<Data> record;
        Value expected;
    };
    // Filled by push_back because a Case owns its record through a unique_ptr and can only be
    // moved; an initializer list would need to copy it.
    std::vector<Case> cases;
    cases.push_back({"resource", MakeData<DataResource>(Dict(R"({"id": "0", "refId": "r", "type": 1, "value": 250.0})")),
                     Value(250.0)});
    cases.push_back({"long", MakeData<DataLong>(Dict(R"({"id": "0", "refId": "l", "type": 18, "value": 12})")),
                     Value(int64_t{12})});
    cases.push_back({"bool", MakeData<DataBool>(Dict(R"({"id": "0", "refId": "b", "type": 16, "value": true})")),
                     Value(true)});
    cases.push_back({"string", MakeData<DataString>(Dict(R"({"id": "0", "refId": "s", "type": 7, "value": "Ann"})")),
                     Value("Ann")});
    for (const Case& c : cases) {
        ValueDict json = c.record->Serialize();
        std::vector<std::string> keys;
        for (const auto& [key, value] : json) keys.push_back(key);
        // The keys are compared in order, so a kind that wrote an extra key or moved one would
        // fail here.
        EXPECT_EQ(keys, (std::vector<std::string>{"id", "refId", "type", "value"})) << c.name;
        EXPECT_EQ(*json.Find("value"), c.expected) << c.name;
    }

    // Mistyped values read as the kind's zero, with the conversion line.
    LogCapture log;
    // A stored 1.5 is refused and read as 0, unlike a reward, which would be cut to 1. In the same
    // way a stored 1 does not count as true, and a missing text gives an empty one.
    EXPECT_EQ(MakeData<DataLong>(Dict(R"({"id": "0", "refId": "l", "type": 18, "value": 1.5})"))->Value(), 0);
    EXPECT_FALSE(MakeData<DataBool>(Dict(R"({"id": "0", "refId": "b", "type": 16, "value": 1})"))->Value());
    EXPECT_EQ(MakeData<DataString>(Dict(R"({"id": "0", "refId": "s", "type": 7})"))->Value(), "");
    EXPECT_TRUE(log.Contains("Can't convert 'value' to format 'long', it 'double'"));
    EXPECT_TRUE(log.Contains("Key was not found 'value'"));
}

// Gives the collection tests the container, through which the collections find their designer
// records.
class ValueCollections : public QorvDataTest::DataWorld {};

// The text of a counter: its description (translated when a localization service is there, else the
// key as written) with {0} the value and {1} the maximum.
TEST_F(ValueCollections, ACounterTextShowsItsValueAndMaximum) {
    container->longs = Designer<ReferenceLongs>(Dict(
        R"({"items": [{"id": "longs.level", "type": 18, "defaultValue": 3, "maxValue": 9, "description": "Level {0} of {1}"}]})"));
    DataLongs longs;
    // With no saved data to load, the counter is created from its designer record and starts at 3.
    longs.Load(nullptr);
    DataLong* level = longs.GetItem<DataLong>("longs.level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetText(), "Level 3 of 9");
    level->Set(9);
    // The text is put together from the current value when asked for, so it follows Set without a
    // reload; the maximum stays the designer's 9.
    EXPECT_EQ(level->GetText(), "Level 9 of 9");
    EXPECT_EQ(DataLong().GetText(), "") << "no designer record, no text";
}

TEST_F(ValueCollections, EachCollectionServesItsKindAndTypesItsDesignerRecords) {
    container->resources = Designer<ReferenceResources>(Dict(R"({"items": [{"id": "resources.gold", "type": 1}]})"));
    container->longs = Designer<ReferenceLongs>(Dict(R"({"items": [{"id": "longs.level", "type": 18, "maxValue": 9}]})"));
    // The container is already filled for resources and longs, the two that are loaded. The bools
    // and strings are only asked for their type, so they need no designer data.
    DataResources resources;
    DataLongs longs;
    DataBools bools;
    DataStrings strings;
    EXPECT_EQ(resources.ReferenceType(), ReferenceType::Resources);
    EXPECT_EQ(longs.ReferenceType(), ReferenceType::Longs);
    EXPECT_EQ(bools.ReferenceType(), ReferenceType::Bools);
    EXPECT_EQ(strings.ReferenceType(), ReferenceType::Strings);
    resources.Load(nullptr);
    longs.Load(nullptr);
    // Compares addresses: the collection has to use the container's own object, not a copy.
    EXPECT_EQ(resources.Reference(), container->resources.get());
    // Reference() on the record gives the specific designer type without a cast, which is what
    // makes MaxValue() reachable for the counter below.
    ReferenceResource* gold = resources.GetItem<DataResource>("resources.gold")->Reference();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Id(), "resources.gold");
    ReferenceLong* level = longs.GetItem<DataLong>("longs.level")->Reference();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->MaxValue(), 9);
}

} // namespace
