// Time warps (a lump of the board's future income) and the gold-to-premium exchange action of the
// idle merge edition.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "data/reference/ReferenceActions.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataAction.h"
#include "editions/idle_merge/player/DataActions.h"
#include "editions/idle_merge/player/DataTimeWarp.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/reference/ReferenceTimeWarps.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Qorv;
using QorvPriceTest::Board;
using QorvEditionTest::ReadDesigner;
using QorvPriceTest::Json;
using QorvPriceTest::PriceWorld;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Two warps for 20 gems: four hours of income and one minute of it; and a board whose income per
// second the test sets.
class WarpWorld : public PriceWorld {
protected:
    // The base set-up runs first because the container and payer used below come from it. The
    // designer list is read and registered before Init, so the player's warps can find their items
    // by id. Clearing the changed flag last means that a later Changed() answers for the test's
    // own action and not for the set-up.
    void SetUp() override {
        PriceWorld::SetUp();
        // The first reward names no seconds, yet the tests expect it to pay 14400 seconds of
        // income, so four hours is the span used when the field is absent. The second sets its
        // span to 60.
        ReadDesigner(designerWarps, R"({"items": [
          {"id": "timeWarps.hours4", "type": 109,
           "price": {"id": "prices.warp", "resourceId": "resources.gems", "amount": 20.0, "category": "shop"},
           "reward": {"id": "rewards.hours4", "resourceId": "resources.gold", "category": "timeWarp"}},
          {"id": "timeWarps.minute", "type": 109,
           "price": {"id": "prices.warp", "resourceId": "resources.gems", "amount": 20.0, "category": "shop"},
           "reward": {"id": "rewards.minute", "resourceId": "resources.gold", "category": "timeWarp", "seconds": 60}}]})");
        container->collections[ReferenceType::TimeWarps] = &designerWarps;
        payer->collections[ReferenceType::TimeWarps] = &warps;
        payer->collections[ReferenceType::Slots] = &board;
        warps.Init();
        warps.SetChanged(false);
    }

    // The result is dereferenced unchecked, so the id must be one of the two in the designer list
    // and Init must have run.
    DataTimeWarp& Warp(const std::string& id) { return *warps.GetItem<DataTimeWarp>(id); }

    LogCapture log;
    // SetUp registers the addresses of these members, so the tests change the very objects that
    // the payer looks up.
    ReferenceTimeWarps designerWarps;
    DataTimeWarps warps;
    Board board;
};

TEST_F(WarpWorld, ABoughtWarpPaysTheBoardsIncomeForItsSpanAndIsCountedAndAnnounced) {
    struct Case {
        std::string warp;
        double earningPerSecond;
        double gold;
    };
    // Gold is income times span: 2.5 * 14400 = 36000 and 1.5 * 60 = 90. With no income the warp
    // still sells: the gems go and the count rises, but the gold stays at 0.
    for (const Case& c : {Case{"timeWarps.hours4", 2.5, 36000}, Case{"timeWarps.minute", 1.5, 90},
                          Case{"timeWarps.hours4", 0.0, 0}}) {
        SCOPED_TRACE(c.warp + " at " + std::to_string(c.earningPerSecond) + " a second");
        board.earning = c.earningPerSecond;
        // All cases share one world and the first and last use the same warp, so balances, count
        // and flag are reset each time. Without that the last case would end with a count of 2.
        Resource("resources.gold").SetValue(0.0);
        Resource("resources.gems").SetValue(50.0);
        Warp(c.warp).SetCount(0);
        warps.SetChanged(false);
        EXPECT_TRUE(Warp(c.warp).Buy(payer));
        EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), c.gold);
        // 50 gems less the price of 20, whatever the warp paid.
        EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), 30.0);
        EXPECT_EQ(Warp(c.warp).Count(), 1);
        EXPECT_TRUE(warps.Changed()) << "the count must reach the next save";
    }
}

TEST_F(WarpWorld, AWarpThatCannotBePaidIsLoggedAndChangesNothing) {
    board.earning = 2.5;
    // One gem short of the price, the nearest balance that must be refused.
    Resource("resources.gems").SetValue(19.0);
    EXPECT_FALSE(Warp("timeWarps.hours4").Buy(payer));
    EXPECT_TRUE(log.Contains("Can't buy 'timeWarps.hours4'", LogLevel::Error));
    EXPECT_EQ(Warp("timeWarps.hours4").Count(), 0);
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), 0.0);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), 19.0);
    // A refused purchase must not mark the collection for saving either.
    EXPECT_FALSE(warps.Changed());
}

TEST_F(WarpWorld, AWarpGivenAsARewardPaysItsIncomeWithoutItsPrice) {
    board.earning = 2.0;
    // The reward names a warp instead of a resource amount, so paying it has to go through the
    // player's warp record. That warp pays 2.0 * 60 = 120 gold.
    ReferenceRewardUniversal reward;
    reward.SetId("rewards.warp");
    reward.SetResourceType(ReferenceType::TimeWarps);
    reward.SetResourceId("timeWarps.minute");
    EXPECT_TRUE(reward.Pay(payer, nullptr));
    EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), 120.0);
    // The payer has no gems here, so a purchase at 20 would have failed. The count still rises, as
    // it does for a bought warp.
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), 0.0);
    EXPECT_EQ(Warp("timeWarps.minute").Count(), 1);
}

TEST_F(WarpWorld, TheCountIsKeptInThePlayerFile) {
    // A round trip: the count is written as an integer, and a new record built from the saved
    // fields must give it back.
    Warp("timeWarps.hours4").SetCount(3);
    Engine::ValueDict saved = Warp("timeWarps.hours4").Serialize();
    const Engine::Value* count = saved.Find("count");
    ASSERT_TRUE(count && count->IsLong());
    EXPECT_EQ(MakeData<DataTimeWarp>(saved)->Count(), 3);
}

// ---- the exchange ----

// The exchange action: one premium for 300 gold.
class ExchangeWorld : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        ReadDesigner(designerActions, R"({"items": [{"id": "actions.goldtopremium", "type": 108,
          "price": {"id": "prices.exchange", "resourceId": "resources.gold", "amount": 300.0, "category": "exchange"},
          "reward": {"id": "rewards.exchange", "resourceId": "resources.premium", "amount": 1.0,
                     "category": "exchange"}}]})");
        container->collections[ReferenceType::Actions] = &designerActions;
        payer->collections[ReferenceType::Actions] = &actions;
        actions.Init();
    }

    // Exchanges units premium for units times the unit price, as the exchange window does: on
    // copies of the action's price and reward. Whether it was paid.
    bool Exchange(int units) {
        // The action is found through the player's record, whose Reference() leads to the designer
        // item holding price and reward.
        ReferenceAction* action = actions.GetItem<DataAction>("actions.goldtopremium")->Reference();
        if (!action) return false;
        // Scaling the designer's own objects would carry over into the next exchange: after 3
        // units the price would stand at 900, and 4 units would then cost 3600 instead of 1200.
        std::shared_ptr<ReferencePriceResource> fullPrice = action->Price().Clone();
        std::shared_ptr<ReferenceRewardUniversal> fullReward = action->Reward()->Clone();
        fullPrice->SetAmount(action->Price().Amount() * units);
        // The amount is set to the units outright, which fits this action because its reward is 1
        // premium per unit.
        fullReward->SetAmount(units);
        // The price is taken first, and a failure returns before any premium is given. This order
        // is what leaves a short purse unchanged.
        if (!fullPrice->Pay(payer, nullptr)) return false;
        return fullReward->Pay(payer, nullptr);
    }

    ReferenceActions designerActions;
    DataActions actions;
};

TEST_F(ExchangeWorld, GoldBuysPremiumAtTheActionsRateAndAShortPurseChangesNothing) {
    struct Case {
        double gold;
        int units;
        bool exchanged;
        double goldAfter;
        double premiumAfter;
    };
    // At 300 each, 3 units cost 900 and leave 100 of 1000. Four would cost 1200, so nothing moves.
    // A purse of exactly 300 is enough for one and ends at 0.
    for (const Case& c : {Case{1000, 3, true, 100, 3}, Case{1000, 4, false, 1000, 0}, Case{300, 1, true, 0, 1}}) {
        Resource("resources.gold").SetValue(c.gold);
        Resource("resources.premium").SetValue(0.0);
        EXPECT_EQ(Exchange(c.units), c.exchanged) << c.units << " for " << c.gold << " gold";
        EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), c.goldAfter);
        EXPECT_DOUBLE_EQ(Resource("resources.premium").Value(), c.premiumAfter);
    }
}

TEST_F(ExchangeWorld, TheActionRecordKeepsItsRewardSummaryInThePlayerFile) {
    // In the player's record "reward" is a plain number, while in the designer's item the same key
    // holds an object. The two must not be mixed up when the record is read or written.
    auto read = MakeData<DataAction>(Json(R"({"id": "0", "refId": "actions.goldtopremium", "type": 108, "reward": 12})"));
    EXPECT_EQ(read->RewardSummary(), 12);
    const Engine::ValueDict saved = read->Serialize();
    const Engine::Value* reward = saved.Find("reward");
    ASSERT_TRUE(reward && reward->IsLong());
    EXPECT_EQ(*reward->AsLong(), 12);
    // The refId resolves to the designer's item itself, compared here by identity.
    EXPECT_EQ(read->Reference(), designerActions.GetRef<ReferenceAction>("actions.goldtopremium"));
}

} // namespace
