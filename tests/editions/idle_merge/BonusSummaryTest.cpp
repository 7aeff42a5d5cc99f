// The bonus summary service: one income multiplier per setting name, the product of (1 + bonus)
// over the upgrade lines and timed boosts the scene lists for it.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/program/CurrentTime.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using QorvEditionTest::ReadDesigner;
using QorvPriceTest::Json;
using QorvPriceTest::PriceWorld;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// The track earning line (+0 %, +25 %, +100 % by grade), the offline line (+0 %, +50 %), the
// earning boost (+100 % for 300 s) and the speed boost (+50 %), with the summaries a scene sets up
// for Earning, Speed and OfflineEarning.
class SummaryWorld : public PriceWorld {
protected:
    // The base fixture goes first because the container, payer and world used below are inherited
    // from it. The designer lists are read and registered before Init runs, and the tests look up
    // records straight after it without loading a save, so the lines and boosts must already exist
    // once Init has returned.
    void SetUp() override {
        PriceWorld::SetUp();
        // Grade 0 of both lines adds nothing, so a world fresh from SetUp multiplies income by 1.
        // The track line's two upper grades carry a price; buying grade 1 takes 10 gold.
        ReadDesigner(designerLines, R"({"items": [
          {"id": "permanentBonuses.trackEarning", "type": 105, "grades": {"items": [
            {"id": "g0", "level": 0, "settings": {"list": [{"settingName": 31, "value": {"current": 0.0}}]}},
            {"id": "g1", "level": 1, "settings": {"list": [{"settingName": 31, "value": {"current": 0.25}}]},
             "price": {"id": "prices.g1", "resourceId": "resources.gold", "amount": 10.0, "category": "shop"}},
            {"id": "g2", "level": 2, "settings": {"list": [{"settingName": 31, "value": {"current": 1.0}}]},
             "price": {"id": "prices.g2", "resourceId": "resources.gold", "amount": 10.0, "category": "shop"}}]}},
          {"id": "permanentBonuses.offlineEarnings", "type": 105, "grades": {"items": [
            {"id": "o0", "level": 0, "settings": {"list": [{"settingName": 32, "value": {"current": 0.0}}]}},
            {"id": "o1", "level": 1, "settings": {"list": [{"settingName": 32, "value": {"current": 0.5}}]}}]}}]})");
        // Setting 1 is how long a boost runs after Activate. The lengths differ, 300 and 60
        // seconds, so a test can let the speed boost run out while the earning boost still runs.
        ReadDesigner(designerBoosts, R"({"items": [
          {"id": "timeBonuses.earningboost", "type": 106,
           "settings": {"list": [{"settingName": 1, "value": {"current": 300.0, "max": 900.0}},
                                 {"settingName": 31, "value": {"current": 1.0, "max": 1.0}}]}},
          {"id": "timeBonuses.speed", "type": 106,
           "settings": {"list": [{"settingName": 1, "value": {"current": 60.0, "max": 120.0}},
                                 {"settingName": 6, "value": {"current": 0.5, "max": 0.5}}]}}]})");
        // The collections maps hold raw pointers to fixture members. A test that swaps an entry
        // has to keep the new collection alive for as long as it is looked up.
        container->collections[ReferenceType::PermatentBonuses] = &designerLines;
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        payer->collections[ReferenceType::PermatentBonuses] = &lines;
        payer->collections[ReferenceType::TimeBonuses] = &boosts;
        lines.Init();
        boosts.Init();
        // Enough gold for the upgrades the tests buy, so Buy cannot fail for lack of money.
        Resource("resources.gold").SetValue(1000.0);

        service = world.CreateObject("SummaryInfo")->AddComponent<SummaryInfoTessarks>();
        // Each summary names its factors by id and type. Earning has a permanent and a timed
        // factor, which lets tests tell a product from a sum; Discount is left out on purpose for
        // the test of a missing summary.
        ReadDesigner(*service, R"({"summary": [
          {"settingName": 31, "bonuses": [{"id": "permanentBonuses.trackEarning", "type": 105},
                                          {"id": "timeBonuses.earningboost", "type": 106}]},
          {"settingName": 6, "bonuses": [{"id": "timeBonuses.speed", "type": 106}]},
          {"settingName": 32, "bonuses": [{"id": "permanentBonuses.offlineEarnings", "type": 105}]}]})");
    }

    // The result is dereferenced unchecked, so the id must name a record that the collection
    // holds.
    DataPermanentBonus& Line(const std::string& id) { return *lines.GetItem<DataPermanentBonus>(id); }
    DataTimeBonus& Boost(const std::string& id) { return *boosts.GetItem<DataTimeBonus>(id); }
    // Returns -1 when there is no summary. A product of (1 + bonus) over the bonuses used here is
    // never below 1, so a missing summary cannot pass for a real value.
    float Bonus(SettingName name) {
        DataBonusSummary* summary = service->GetSummary(name);
        return summary ? summary->Bonus() : -1.0f;
    }
    // The clock jumps in one go and the world then runs a single short frame, so 301 seconds cost
    // one step. A negative value sets the clock back, which the ship income test uses.
    void Advance(double seconds) {
        clock.Advance(seconds);
        world.Step(1.0 / 60.0);
    }

    Engine::ManualClock clock;
    LogCapture log;
    // These members belong to the derived fixture, so they are destroyed before the inherited
    // world. Summaries living in that world must therefore cope with their records disappearing
    // first.
    ReferencePermanentBonuses designerLines;
    ReferenceTimeBonuses designerBoosts;
    DataPermanentBonuses lines;
    DataTimeBonuses boosts;
    SummaryInfoTessarks* service = nullptr;
};

// The cases with both factors tell multiplying from adding: grade 1 with the boost is 1.25 * 2 =
// 2.5, where a sum would give 2.25, and grade 2 with it is 2 * 2 = 4 rather than 3.
TEST_F(SummaryWorld, EachSummaryIsTheProductOfOnePlusEachFactorsBonus) {
    struct Case {
        int64_t trackGrade;
        bool earningBoost;
        float earning;
    };
    for (const Case& c : {Case{0, false, 1.0f}, Case{1, false, 1.25f}, Case{0, true, 2.0f}, Case{1, true, 2.5f},
                          Case{2, true, 4.0f}}) {
        // The cases share the same two records, so both are set every time and nothing is left
        // over from the case before.
        Line("permanentBonuses.trackEarning").SetGrade(c.trackGrade);
        // A boost counts as running while its end lies ahead of the clock. An end of 0 is long
        // past, so its bonus reads 0 and its factor is 1.
        Boost("timeBonuses.earningboost").SetEndTS(c.earningBoost ? ExtensionsBase::CurrentTime() + 100 : 0.0);
        EXPECT_FLOAT_EQ(Bonus(SettingName::Earning), c.earning)
            << "grade " << c.trackGrade << (c.earningBoost ? " with" : " without") << " the boost";
    }
    Line("permanentBonuses.offlineEarnings").SetGrade(1);
    // Uses the 50 % of grade o1. The track line still stands at grade 2 and the earning boost
    // still runs, so this also shows that factors do not leak between summaries.
    EXPECT_FLOAT_EQ(Bonus(SettingName::OfflineEarning), 1.5f);
    EXPECT_FLOAT_EQ(Bonus(SettingName::Speed), 1.0f) << "the speed boost is not running";
}

TEST_F(SummaryWorld, ASummaryWithoutFactorsOrWithAMissingRecordIsOne) {
    // With no factors the product keeps its starting value, 1.
    auto empty = std::make_shared<DataBonusSummary>(SettingName::Count);
    auto missing = std::make_shared<DataBonusSummary>(SettingName::Discount);
    missing->AddBonus(std::make_shared<DataBonusInfo>("permanentBonuses.none", ReferenceType::PermatentBonuses));
    // This factor asks for a type other than the two collections SetUp registers, so both an
    // unknown id and another type are covered. Each must count as 1, not as 0, which would wipe
    // out the income.
    missing->AddBonus(std::make_shared<DataBonusInfo>("timeBonuses.none", ReferenceType::Tops));
    service->SetSummary({empty, missing});
    EXPECT_FLOAT_EQ(Bonus(SettingName::Count), 1.0f);
    EXPECT_FLOAT_EQ(Bonus(SettingName::Discount), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a missing factor record is not an error";
}

TEST_F(SummaryWorld, AMissingSummaryIsLoggedAndGivesNone) {
    // The caller gets a null pointer and has to check it, as Bonus in the fixture does.
    EXPECT_EQ(service->GetSummary(SettingName::Discount), nullptr);
    EXPECT_TRUE(log.Contains("Summary 'Discount' was not found!", LogLevel::Error));
}

TEST_F(SummaryWorld, ALaterSummaryOfTheSameNameReplacesAnEarlierOne) {
    auto first = std::make_shared<DataBonusSummary>(SettingName::Earning);
    auto second = std::make_shared<DataBonusSummary>(SettingName::Earning);
    service->SetSummary({first, second});
    // Compares addresses because both summaries are empty: their products are both 1 and could not
    // tell which one was kept.
    EXPECT_EQ(service->GetSummary(SettingName::Earning), second.get());
}

TEST_F(SummaryWorld, ChangesOfTheFactorsRecordsReachTheSummaryListeners) {
    // The summary is fetched before any record changes, and the counter hangs on that same object
    // through the whole test.
    DataBonusSummary* earning = service->GetSummary(SettingName::Earning);
    ASSERT_NE(earning, nullptr);
    int notices = 0;
    earning->OnChanged.Add([&notices] { ++notices; });
    // Moves the line from grade 0 to 1 for 10 gold. The expected count is exactly 1, so a purchase
    // must not notify the summary several times over.
    EXPECT_TRUE(Line("permanentBonuses.trackEarning").Buy(payer));
    EXPECT_EQ(notices, 1) << "an upgrade bought";
    Boost("timeBonuses.earningboost").Activate();
    EXPECT_EQ(notices, 2) << "a boost activated";
    Boost("timeBonuses.speed").Activate();
    Line("permanentBonuses.offlineEarnings").Send();
    EXPECT_EQ(notices, 2) << "records of other summaries";
    // Looking the summary up again must not add another subscription to the records. If it did,
    // the Send below would raise the count from 2 to 4 instead of 3.
    service->GetSummary(SettingName::Earning);
    Boost("timeBonuses.earningboost").Send();
    EXPECT_EQ(notices, 3) << "a second lookup does not listen twice";
}

TEST_F(SummaryWorld, ASummaryReadBeforeTheProfileLoadedFindsItsRecordsLater) {
    // Removes the player's collection to stand for a profile that is not loaded yet. The summary
    // itself still exists, and its unresolved factor counts as 1.
    payer->collections.erase(ReferenceType::PermatentBonuses);
    DataBonusSummary* earning = service->GetSummary(SettingName::Earning);
    ASSERT_NE(earning, nullptr);
    EXPECT_FLOAT_EQ(earning->Bonus(), 1.0f);

    payer->collections[ReferenceType::PermatentBonuses] = &lines;
    // The summary is not fetched again. The pointer obtained before the collection came back has
    // to find the record at its next read and give 1 + 0.25.
    Line("permanentBonuses.trackEarning").SetGrade(1);
    EXPECT_FLOAT_EQ(earning->Bonus(), 1.25f);
    int notices = 0;
    earning->OnChanged.Add([&notices] { ++notices; });
    // Checks listening apart from the value: the read above found the record, and a change sent by
    // it must now reach the summary exactly once.
    Line("permanentBonuses.trackEarning").Send();
    EXPECT_EQ(notices, 1);
}

TEST_F(SummaryWorld, RecordsReplacedByAReloadAreFollowed) {
    auto before = std::make_unique<DataPermanentBonuses>();
    before->Add(Json(R"({"id": "0", "refId": "permanentBonuses.trackEarning", "type": 105, "grade": 1})"));
    // The replacement is registered before GetSummary, so the summary resolves its factor to this
    // record and not to the one in the fixture's lines.
    payer->collections[ReferenceType::PermatentBonuses] = before.get();
    DataBonusSummary* earning = service->GetSummary(SettingName::Earning);
    int notices = 0;
    earning->OnChanged.Add([&notices] { ++notices; });
    EXPECT_FLOAT_EQ(earning->Bonus(), 1.25f);

    auto after = std::make_unique<DataPermanentBonuses>();
    after->Add(Json(R"({"id": "0", "refId": "permanentBonuses.trackEarning", "type": 105, "grade": 2})"));
    // The new collection is registered before the old one is destroyed, so the payer never points
    // at a dead collection between the two steps.
    payer->collections[ReferenceType::PermatentBonuses] = after.get();
    before.reset();
    // The record behind the kept 1.25 is gone by now. The summary has to let go of it, find the
    // new one with the same refId and give 1 + 1 = 2 without touching freed memory.
    EXPECT_FLOAT_EQ(earning->Bonus(), 2.0f);
    // One notice shows that the summary subscribed to the new record, and did so once.
    after->Items().front()->Send();
    EXPECT_EQ(notices, 1);
    // The summary goes with the world, after the records it listened to.
}

// The product is kept between reads: every change that moves it must be seen at the next read.
TEST_F(SummaryWorld, AKeptProductFollowsEveryChangeOfItsFactors) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        float earning;
    };
    // The steps build on each other, so their order matters. Grade 1 gives 1.25; the boost doubles
    // it to 2.5; 301 seconds outlast its 300 and leave 1.25; an end 5 seconds ahead restores 2.5.
    // No time passes after that, so the boost still doubles the last two: 2 * 2 = 4 and 4 * 2 = 8.
    const std::vector<Case> cases = {
        {"a grade set by hand", [this] { Line("permanentBonuses.trackEarning").SetGrade(1); }, 1.25f},
        {"a boost bought", [this] { Boost("timeBonuses.earningboost").Activate(); }, 2.5f},
        {"the boost runs out", [this] { Advance(301); }, 1.25f},
        {"a boost's end set by hand",
         [this] { Boost("timeBonuses.earningboost").SetEndTS(ExtensionsBase::CurrentTime() + 5); }, 2.5f},
        {"the record read again from a file",
         [this] {
             const Engine::ValueDict file =
                 Json(R"({"id": "0", "refId": "permanentBonuses.trackEarning", "type": 105, "grade": 2})");
             // Fills the existing record in place. The object stays the same while its grade jumps
             // to 2 without SetGrade, so noticing a replaced record is not enough to refresh the
             // product.
             Line("permanentBonuses.trackEarning").Deserealize(&file);
         },
         4.0f},
        {"the grade's designer value changed",
         [this] {
             // Changes the designer's grade and calls no setter on the player's record. The bonus
             // becomes 3, so the line's factor goes from 2 to 4.
             auto* grade = Line("permanentBonuses.trackEarning").CurrentGrade();
             grade->Settings()->Set(SettingName::Earning, std::make_shared<Clamper>(3.0f));
         },
         8.0f},
    };
    // Reads once before the first change so that a product is already kept; otherwise the first
    // case could not show a stale value.
    EXPECT_FLOAT_EQ(Bonus(SettingName::Earning), 1.0f);
    for (const Case& c : cases) {
        c.apply();
        EXPECT_FLOAT_EQ(Bonus(SettingName::Earning), c.earning) << c.change;
        // The first read may work the product out anew, while this one may return the kept value.
        // Both must agree.
        EXPECT_FLOAT_EQ(Bonus(SettingName::Earning), c.earning) << c.change << ", read again";
    }
}

TEST_F(SummaryWorld, ShipIncomeIsMultipliedByTheSummariesAndFallsBackWhenABoostEnds) {
    ReferenceUnits designerUnits;
    ReadDesigner(designerUnits, R"({"items": [{"id": "units.ship001", "type": 101, "level": 1,
        "settings": {"list": [{"settingName": 31, "value": {"current": 2.0, "max": 2.0}},
                              {"settingName": 6, "value": {"current": 4.0, "max": 4.0}}]}}]})");
    DataUnits units;
    container->collections[ReferenceType::Units] = &designerUnits;
    payer->collections[ReferenceType::Units] = &units;
    units.Init();
    DataUnit& ship = *units.GetItem<DataUnit>("units.ship001");

    Line("permanentBonuses.trackEarning").SetGrade(1);
    Boost("timeBonuses.earningboost").Activate();
    Boost("timeBonuses.speed").Activate();
    // The ship's own 2 is multiplied by 1.25 for the line and 2 for the boost, giving 5. Speed has
    // one factor, so 4 becomes 6.
    EXPECT_FLOAT_EQ(ship.CurrentEarning(), 2.0f * 2.5f);
    EXPECT_FLOAT_EQ(ship.CurrentSpeed(), 4.0f * 1.5f);
    // Outlasts both boosts, 300 and 60 seconds. The line's 1.25 is permanent and stays.
    Advance(301);
    EXPECT_FLOAT_EQ(ship.CurrentEarning(), 2.0f * 1.25f) << "nothing ends a boost: its bonus just reads 0";
    EXPECT_FLOAT_EQ(ship.CurrentSpeed(), 4.0f);
}

// A board of two ship kinds (units.ship001 earns 2 a second, units.ship002 10) under the
// summaries above: the income each ship keeps must follow every change it rests on.
class ShipIncomeWorld : public SummaryWorld {
protected:
    // Both ships have speed 1, so without a speed boost the income equals the earning and the
    // expected numbers stay easy to follow.
    void SetUp() override {
        SummaryWorld::SetUp();
        ReadDesigner(designerUnits, R"({"items": [
            {"id": "units.ship001", "type": 101, "level": 1,
             "settings": {"list": [{"settingName": 31, "value": {"current": 2.0, "max": 2.0}},
                                   {"settingName": 6, "value": {"current": 1.0, "max": 1.0}}]}},
            {"id": "units.ship002", "type": 101, "level": 2,
             "settings": {"list": [{"settingName": 31, "value": {"current": 10.0, "max": 10.0}},
                                   {"settingName": 6, "value": {"current": 1.0, "max": 1.0}}]}}]})");
        QorvEditionTest::ReadUsualSlots(designerSlots);
        container->collections[ReferenceType::Units] = &designerUnits;
        container->collections[ReferenceType::Slots] = &designerSlots;
        payer->collections[ReferenceType::Units] = &units;
        payer->collections[ReferenceType::Slots] = &board;
        QorvEditionTest::LoadNoUnits(units);
        // Starts the board without a save. The tests use positions 0 and 1 right away, so the
        // designer slots must be read and registered before this.
        board.Load(nullptr);
    }

    // The ship goes in first and the state second. The merge case below shows why: putting a
    // merged ship into a sailing slot drops its income to 0 until the slot is set to Busy again,
    // so the opposite order could lose the state.
    void Sail(size_t position, const std::string& ship, UnitAction action) {
        board.Slot(position)->SetUnit(ship, action);
        board.Slot(position)->SetState(UnitState::Busy);
    }
    // Gives the time as text so it can be spliced into a JSON save as a number.
    std::string Now() { return std::to_string(ExtensionsBase::CurrentTime()); }

    ReferenceUnits designerUnits;
    ReferenceSlots designerSlots;
    DataUnits units;
    DataSlots board;
};

// Each change is made after the income was read (and kept); the next read must show it. The
// changes build on each other, top to bottom.
TEST_F(ShipIncomeWorld, AKeptShipIncomeFollowsEveryChangeItRestsOn) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        double income;
    };
    // Income is the sum over sailing ships of earning times speed, times both summaries: 2 * 1.25
    // = 2.5, then 5 with the earning boost, then 7.5 with the speed boost. A boost still counts at
    // exactly its end, 60 seconds after the start, and has stopped one second later.
    const std::vector<Case> cases = {
        {"an upgrade of the earning line bought", [this] { EXPECT_TRUE(Line("permanentBonuses.trackEarning").Buy(payer)); },
         2.0 * 1.25},
        {"the earning boost starts", [this] { Boost("timeBonuses.earningboost").Activate(); }, 2.0 * 2.5},
        {"the speed boost starts (for 60 s)", [this] { Boost("timeBonuses.speed").Activate(); }, 2.0 * 2.5 * 1.5},
        {"the speed boost at its last second", [this] { Advance(60); }, 2.0 * 2.5 * 1.5},
        {"the speed boost runs out", [this] { Advance(1); }, 2.0 * 2.5},
        {"a ship bought and sent sailing", [this] { Sail(1, "units.ship002", UnitAction::BoughtFast); },
         (2.0 + 10.0) * 2.5},
        {"a ship sold", [this] { board.Slot(1)->SetUnit(std::string(), UnitAction::Removed); }, 2.0 * 2.5},
        {"a merge puts the next kind into the slot", [this] { board.Slot(0)->SetUnit("units.ship002", UnitAction::Merged); },
         0.0},
        {"the merged ship sails", [this] { board.Slot(0)->SetState(UnitState::Busy); }, 10.0 * 2.5},
        {"the kind's designer earning changed",
         [this] {
             // Level 2 is units.ship002, the kind now in slot 0, so the income goes from 25 to 50.
             designerUnits.UnitOfLevel(2)->Settings()->Set(SettingName::Earning, std::make_shared<Clamper>(20.0f));
         },
         20.0 * 2.5},
        {"the designer ships read again",
         [this] {
             // Replaces the whole designer list. The new earning of 4 differs from both the first
             // 10 and the 20 set by hand, so a leftover of either would show. units.ship001 stays
             // listed because the next step loads it.
             ReadDesigner(designerUnits, R"({"items": [
                 {"id": "units.ship001", "type": 101, "level": 1,
                  "settings": {"list": [{"settingName": 31, "value": {"current": 2.0, "max": 2.0}},
                                        {"settingName": 6, "value": {"current": 1.0, "max": 1.0}}]}},
                 {"id": "units.ship002", "type": 101, "level": 2,
                  "settings": {"list": [{"settingName": 31, "value": {"current": 4.0, "max": 4.0}},
                                        {"settingName": 6, "value": {"current": 1.0, "max": 1.0}}]}}]})");
         },
         4.0 * 2.5},
        {"the board loaded from the save",
         [this] {
             // The save puts units.ship001 in the slot where units.ship002 was sailing, so the
             // income must drop from 10 to 5. It can be above 0 only if the slot loads as sailing.
             const Engine::ValueDict file = Json(R"({"items": [{"id": "0", "refId": "slots.usual", "type": 102,
                 "unitId": "units.ship001", "state": 2, "lastEarnedTS": )" + Now() + R"(}], "spawns": 2})");
             board.Load(&file);
         },
         2.0 * 2.5},
        {"the upgrade lines loaded from the save",
         [this] {
             const Engine::ValueDict file = Json(
                 R"({"items": [{"id": "0", "refId": "permanentBonuses.trackEarning", "type": 105, "grade": 2}]})");
             // The save's grade 2 replaces the grade 1 bought in the first step. With the boost
             // still running the factor is 2 * 2 = 4.
             lines.Load(&file);
         },
         2.0 * 4.0},
        {"the earning boost runs out", [this] { Advance(300); }, 2.0 * 2.0},
        {"the clock set back into the boost's time", [this] { Advance(-100); }, 2.0 * 4.0},
    };
    Sail(0, "units.ship001", UnitAction::BoughtFast);
    EXPECT_DOUBLE_EQ(board.EarningInSecond(), 2.0);
    for (const Case& c : cases) {
        // The earning boost started at second 0 and 61 seconds pass in the speed boost steps.
        // Advancing 300 more reaches 361, past its end at 300; going back 100 lands at 261, where
        // it runs again. A kept income must therefore not assume that time moves forward.
        c.apply();
        // The factors used here are exact in binary, so the product matches to double precision
        // even where single floats take part.
        EXPECT_DOUBLE_EQ(board.EarningInSecond(), c.income) << c.change;
        EXPECT_DOUBLE_EQ(board.EarningInSecond(), c.income) << c.change << ", read again";
    }
}

} // namespace
