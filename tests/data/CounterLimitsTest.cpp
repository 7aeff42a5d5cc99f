/*
 * Checks that 64-bit counters stop at the ends of their range instead of wrapping. The addition is
 * tested alone first, then through a counter read from a record, by increment and by reward.
 */
#include "DataFixture.h"

#include "data/player/Data.h"
#include "data/player/DataLong.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace Qorv;
using QorvDataTest::Dict;

namespace {

constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

TEST(CounterLimits, SaturatingAddHoldsAtTheEndsOfTheRange) {
    struct Case {
        int64_t a, b, sum;
    };
    // Max + Min is -1 and needs no limit, since operands of opposite sign cannot overflow. Max - 1
    // plus 1 reaches the end exactly.
    const Case cases[] = {{1, 2, 3}, {Max, 1, Max}, {Max - 1, 1, Max}, {Max, Max, Max}, {Min, -1, Min},
                          {Min, Min, Min}, {Max, Min, -1}, {-5, 3, -2}};
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// A counter read from a file may already stand at the 64-bit limit (a hand-edited or damaged
// save): adding to it holds it there instead of wrapping to the other end.
TEST(CounterLimits, ACounterReadAtTheLimitStaysThere) {
    struct Case {
        const char* value;
        int64_t delta;
        int64_t expected;
    };
    const Case cases[] = {{"9223372036854775807", 1, Max}, {"-9223372036854775808", -1, Min},
                          {"9223372036854775800", 100, Max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The number is placed in the JSON text unquoted, so the reader must keep all its digits:
        // 9223372036854775800 + 100 passes Max by 93 and is held.
        auto counter = MakeData<DataLong>(
            Dict(std::string(R"({"id": "0", "refId": "longs.visits", "type": 18, "value": )") + c.value + "}"));
        counter->Increment(c.delta);
        EXPECT_EQ(counter->Value(), c.expected);
    }
    auto counter = MakeData<DataLong>(Dict(R"({"id": "0", "refId": "longs.visits", "type": 18, "value": 9223372036854775807})"));
    // A price of 1e30 is far beyond 64 bits, so it too must be held at the limit.
    QorvDataTest::FixedPrice reward(1e30);
    EXPECT_TRUE(counter->Reward(reward, nullptr));
    EXPECT_EQ(counter->Value(), Max);
}

} // namespace
