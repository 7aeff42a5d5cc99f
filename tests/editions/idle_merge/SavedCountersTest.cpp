#include "EditionFixture.h"

#include "data/player/Data.h"
#include "editions/idle_merge/player/DataUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Qorv;

namespace {

// The ship counters come from the player's file and may already stand at the 64-bit limit: a buy
// or a merge holds them there instead of wrapping to the other end.
TEST(SavedCounters, ShipCountersReadAtTheLimitStayThere) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    auto unit = MakeData<DataUnit>(QorvPriceTest::Json(R"({"id": "0", "refId": "units.ship001", "type": 101,
        "buyNumber": 9223372036854775807, "ownNumber": 9223372036854775807})"));
    unit->IncrementBuyNumber();
    unit->IncrementOwnNumber(false);
    EXPECT_EQ(unit->BuyNumber(), Max);
    EXPECT_EQ(unit->OwnNumber(), Max);
    EXPECT_EQ(unit->PriceDependenceValue(), Max);
}

} // namespace
