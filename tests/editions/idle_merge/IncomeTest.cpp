#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/registry/StaticBehaviour.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/rewards/ReferenceRewardEarning.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace Qorv;
using namespace QorvPriceTest;
using namespace QorvEditionTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

const std::string Slow = "units.ship001";
const std::string Fast = "units.ship002";
constexpr double Day = 86400.0;

// A player record whose bonus the test sets: the one factor of each summary. Set as a record's
// setter sets a field: with a new revision.
class BonusRecord : public Qorv::Data {
public:
    float GetBonus(SettingName) const override { return bonus; }
    void Set(float value) {
        bonus = value;
        Revise();
    }

private:
    float bonus = 0.0f;
};

// The bonus summary service: one summary for each of Earning, Speed and OfflineEarning, each fed
// by one BonusRecord.
class Summaries : public StaticBehaviour, public ISummaryInfo {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SummaryInfo; }
    DataBonusSummary* GetSummary(SettingName settingName) override {
        auto found = summaries.find(settingName);
        return found == summaries.end() ? nullptr : found->second.get();
    }

    std::map<SettingName, std::shared_ptr<DataBonusSummary>> summaries;
};

// Two ship kinds: Slow earns 2 a second at speed 2, Fast 10 at speed 1. The offline income is
// doubled for a video and tripled for 10 gems.
class IncomeWorld : public BoardFixture<> {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        summaries = world.CreateObject("Summaries")->AddComponent<Summaries>();
        for (const char* id : {"resources.gold", "resources.gems", "resources.videos"})
            AddRecord<DataResource>(resources, id);
        for (SettingName name : {SettingName::Earning, SettingName::Speed, SettingName::OfflineEarning}) {
            const std::string id = "bonuses." + ToString(name);
            bonus[name] = AddRecord<BonusRecord>(bonuses, id);
            auto summary = std::make_shared<DataBonusSummary>(name);
            summary->AddBonus(std::make_shared<DataBonusInfo>(id, ReferenceType::PermatentBonuses));
            summaries->summaries[name] = summary;
        }

        ValueDict ships = Json(R"({"items": [
            {"id": "units.ship001", "type": 101, "level": 1, "settings": {"items": [
                {"id": "settings.Speed", "settingName": 6, "value": {"min": 0.0, "current": 2.0, "max": 6.0}},
                {"id": "settings.Earning", "settingName": 31, "value": {"min": 0.0, "current": 2.0, "max": 9.0}}]}},
            {"id": "units.ship002", "type": 101, "level": 2, "settings": {"items": [
                {"id": "settings.Speed", "settingName": 6, "value": {"min": 0.0, "current": 1.0, "max": 6.0}},
                {"id": "settings.Earning", "settingName": 31, "value": {"min": 0.0, "current": 10.0, "max": 90.0}}]}}]})");
        designerUnits.Deserealize(&ships);
        ReadUsualSlots(designerSlots);
        ValueDict adsPrice = Json(R"({"id": "slots.offlineAds", "resourceType": 1, "resourceId": "resources.videos",
                                      "amount": -1.0, "placementId": "offline"})");
        designerSlots.SetOffLineEarningAdsPrice(MakeReference<ReferencePriceAds>(&adsPrice));
        ValueDict gemsPrice = Json(R"({"id": "slots.offlineGems", "resourceType": 1, "resourceId": "resources.gems",
                                       "amount": 10.0, "category": "offline"})");
        designerSlots.SetOffLineEarningGemsPrice(MakeReference<ReferencePriceResource>(&gemsPrice));

        LoadNoUnits(units);
        slots.Load(nullptr);
    }

    DataUnit& Unit(const std::string& id) { return *units.GetItem<DataUnit>(id); }
    double Gold() { return Resource("resources.gold").Value(); }
    // A ship sent sailing now.
    void Sail(size_t position, const std::string& ship) {
        Slot(position).SetUnit(ship, UnitAction::BoughtFast);
        Slot(position).SetState(UnitState::Busy);
    }
    // The clock moves on and a frame passes (the clock is read once a frame).
    void Wait(double seconds) {
        clock.Advance(seconds);
        world.Step(1.0 / 60.0);
    }

    std::map<SettingName, BonusRecord*> bonus;
    Summaries* summaries = nullptr;
};

// ---- earning on the track ----

TEST_F(IncomeWorld, ASailingShipIsPaidItsEarningForEverySecondSinceItsLastPay) {
    Sail(0, Slow);
    Wait(10.0);
    EXPECT_DOUBLE_EQ(Slot(0).Earning(), 20.0);
    EXPECT_DOUBLE_EQ(Gold(), 20.0);
    EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now());
    Wait(2.5);
    EXPECT_DOUBLE_EQ(Slot(0).Earning(), 5.0);
    EXPECT_DOUBLE_EQ(Gold(), 25.0);

    // A ship whose clock never started is paid nothing the first time; its clock starts.
    Slot(1).SetUnit(Fast, UnitAction::BoughtFast);
    EXPECT_EQ(Slot(1).Earning(), 0.0);
    Wait(1.0);
    EXPECT_DOUBLE_EQ(Slot(1).Earning(), 10.0);
    // A free slot earns nothing.
    EXPECT_EQ(Slot(2).Earning(), 0.0);
    EXPECT_DOUBLE_EQ(Gold(), 35.0);
}

TEST_F(IncomeWorld, BonusesMultiplyEarningAndSpeed) {
    bonus[SettingName::Earning]->Set(1.0f);
    bonus[SettingName::Speed]->Set(0.5f);
    EXPECT_FLOAT_EQ(Unit(Slow).CurrentEarning(), 4.0f);
    EXPECT_FLOAT_EQ(Unit(Slow).CurrentSpeed(), 3.0f);
    // The speed boost raises the pay; the kind's own speed (2) only moves the ship.
    EXPECT_DOUBLE_EQ(Unit(Slow).IncomeInSecond(), 6.0);
    Sail(0, Slow);
    Wait(10.0);
    EXPECT_DOUBLE_EQ(Slot(0).Earning(), 60.0);
}

// The figure a player reads on the HUD, the gold the ships bring in that time and a time warp of
// that time are one number, with and without the bought speed boost (+100 %).
TEST_F(IncomeWorld, TheIncomeShownIsTheGoldCreditedAndWhatATimeWarpPays) {
    Sail(0, Slow);
    Sail(1, Fast);
    ValueDict warp = Json(R"({"id": "warp.10s", "type": 0, "seconds": 10})");
    auto reward = MakeReference<ReferenceRewardEarning>(&warp);
    for (const float boost : {0.0f, 1.0f}) {
        SCOPED_TRACE(boost);
        bonus[SettingName::Speed]->Set(boost);
        Slot(0).Earning();
        Slot(1).Earning();
        const double shown = slots.EarningInSecond();
        EXPECT_DOUBLE_EQ(shown, (2.0 + 10.0) * (1.0 + boost));
        const double before = Gold();
        Wait(10.0);
        Slot(0).Earning();
        Slot(1).Earning();
        EXPECT_DOUBLE_EQ(Gold() - before, shown * 10.0);
        EXPECT_DOUBLE_EQ(slots.EarningFullInSecond() * 10.0, shown * 10.0) << "a warp of 10 s";
        EXPECT_DOUBLE_EQ(reward->GetAmount(profile), shown * 10.0);
    }
}

TEST_F(IncomeWorld, IncomePerSecondCountsSailingShipsAndTheFullFigureEveryShip) {
    bonus[SettingName::Earning]->Set(1.0f);
    bonus[SettingName::Speed]->Set(0.5f);
    Sail(0, Slow);                                       // 4 x 1.5
    Sail(1, Fast);                                       // 20 x 1.5
    Slot(2).SetUnit(Fast, UnitAction::BoughtFast);       // on the board
    Slot(3).SetUnit(Slow, UnitAction::Generated);        // a closed box
    EXPECT_DOUBLE_EQ(slots.EarningInSecond(), 36.0);
    EXPECT_DOUBLE_EQ(slots.EarningFullInSecond(), 36.0 + 30.0 + 6.0);

    // A slot naming a ship kind the player has no record of is skipped.
    Slot(3).SetUnit("units.ship404", UnitAction::Moved);
    EXPECT_DOUBLE_EQ(slots.EarningFullInSecond(), 66.0);
    // Without a summary its factor is 1.
    summaries->summaries.erase(SettingName::Speed);
    EXPECT_FLOAT_EQ(Unit(Fast).CurrentSpeed(), 1.0f);
}

TEST_F(IncomeWorld, TimeRunningBackwardsEarnsNothingAndTakesNothing) {
    Sail(0, Slow);
    Resource("resources.gold").SetValue(100.0);
    Wait(-3600.0);
    EXPECT_EQ(Slot(0).Earning(), 0.0);
    EXPECT_EQ(Slot(0).GetFullEarning(), 0.0);
    EXPECT_EQ(slots.GetOfflineEarningValue(), 0.0);
    EXPECT_EQ(Gold(), 100.0);
    // The clock counts on from where it is now.
    Wait(10.0);
    EXPECT_DOUBLE_EQ(Slot(0).Earning(), 20.0);
}

// ---- offline income ----

TEST_F(IncomeWorld, ADayAwayEarnsTheOfflineIncomeOfTheSailingShips) {
    bonus[SettingName::OfflineEarning]->Set(0.5f);
    Sail(0, Slow);
    Sail(1, Fast);
    Slot(2).SetUnit(Fast, UnitAction::BoughtFast); // not sailing: earns nothing away
    Wait(Day);
    const double expected = (2.0 + 10.0) * Day * 1.5;
    EXPECT_DOUBLE_EQ(slots.GetOfflineEarningValue(), expected);
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), expected);
    EXPECT_EQ(Gold(), 0.0);
    // Asked again a second later, only that second is added.
    Wait(1.0);
    EXPECT_DOUBLE_EQ(slots.GetOfflineEarningValue(), expected + 12.0 * 1.5);

    EXPECT_TRUE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Usual));
    EXPECT_DOUBLE_EQ(Gold(), expected + 18.0);
    EXPECT_EQ(slots.OfflineEarned(), 0.0);
    // Nothing is left to collect.
    EXPECT_TRUE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Usual));
    EXPECT_DOUBLE_EQ(Gold(), expected + 18.0);
}

TEST_F(IncomeWorld, AShipThatNeverEarnedStartsItsOfflineClock) {
    Slot(0).SetUnit(Slow, UnitAction::BoughtFast);
    EXPECT_EQ(Slot(0).GetFullEarning(), 0.0);
    EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now());
}

TEST_F(IncomeWorld, ABoardSavedWithAClockAheadEarnsNothingOffline) {
    DataSlots saved;
    profile->collections[ReferenceType::Slots] = &saved;
    const std::string stamp = std::to_string(clock.Now() + Day);
    ValueDict content = Json(R"({"items": [{"id": "0", "refId": "slots.usual", "type": 102, "unitId": "units.ship002",
                                  "state": 2, "lastEarnedTS": )" + stamp + R"(}], "spawns": 2, "offlineEarned": 0.0})");
    saved.Load(&content);
    ASSERT_EQ(saved.Slot(0)->State(), UnitState::Busy);
    EXPECT_EQ(saved.GetOfflineEarningValue(), 0.0);
    EXPECT_TRUE(saved.GetOfflineEarning(profile, OfflineEarningGettingType::Usual));
    EXPECT_EQ(Gold(), 0.0);
    // From now on the ship earns again.
    Wait(100.0);
    EXPECT_DOUBLE_EQ(saved.GetOfflineEarningValue(), 1000.0);
    profile->collections[ReferenceType::Slots] = &slots;
}

class OfflineCollect : public IncomeWorld {
protected:
    void SetUp() override {
        IncomeWorld::SetUp();
        // 100 s away with an earning of 2 and an offline bonus of 1.5.
        bonus[SettingName::OfflineEarning]->Set(0.5f);
        Sail(0, Slow);
        Wait(100.0);
        ASSERT_DOUBLE_EQ(slots.GetOfflineEarningValue(), 300.0);
    }
};

TEST_F(OfflineCollect, AWatchedVideoPaysTwiceWhenItReportsBack) {
    ASSERT_TRUE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Ads));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"offline"});
    EXPECT_EQ(Gold(), 0.0);
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_DOUBLE_EQ(Gold(), 600.0);
    EXPECT_EQ(slots.OfflineEarned(), 0.0);
}

TEST_F(OfflineCollect, AVideoNotWatchedOrNotAvailablePaysNothingAndKeepsTheIncome) {
    ASSERT_TRUE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Ads));
    ASSERT_TRUE(ads->Finish(false));
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 300.0);

    ads->available = false;
    EXPECT_FALSE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Ads));
    EXPECT_TRUE(ads->pending.empty());
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 300.0);
}

TEST_F(OfflineCollect, GemsPayThreeTimesWhenThereAreEnough) {
    Resource("resources.gems").SetValue(9.0);
    EXPECT_FALSE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Gems));
    EXPECT_EQ(Resource("resources.gems").Value(), 9.0);
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 300.0);
    EXPECT_EQ(Gold(), 0.0);

    Resource("resources.gems").SetValue(12.0);
    EXPECT_TRUE(slots.GetOfflineEarning(profile, OfflineEarningGettingType::Gems));
    EXPECT_EQ(Resource("resources.gems").Value(), 2.0);
    EXPECT_DOUBLE_EQ(Gold(), 900.0);
    EXPECT_EQ(slots.OfflineEarned(), 0.0);
}

TEST_F(OfflineCollect, AnUnknownWayCollectsNothing) {
    EXPECT_FALSE(slots.GetOfflineEarning(profile, static_cast<OfflineEarningGettingType>(7)));
    EXPECT_DOUBLE_EQ(slots.OfflineEarned(), 300.0);
    EXPECT_EQ(Gold(), 0.0);
}

TEST_F(OfflineCollect, TheIncomeNotCollectedIsSavedWithTheBoard) {
    ValueDict written = slots.Serialize();
    EXPECT_DOUBLE_EQ(*written.Find("offlineEarned")->AsDouble(), 300.0);
    DataSlots reloaded;
    profile->collections[ReferenceType::Slots] = &reloaded;
    reloaded.Load(&written);
    EXPECT_TRUE(reloaded.GetOfflineEarning(profile, OfflineEarningGettingType::Usual));
    EXPECT_DOUBLE_EQ(Gold(), 300.0);
    profile->collections[ReferenceType::Slots] = &slots;
}

} // namespace
