/*
 * Exercises the player's board of ships: what loading accepts or repairs, how a slot's state
 * follows from the way a ship enters it, and how buying, upgrading, merging and paying in ships
 * move units and resources. The fixture fills the designer tables and the player's collections,
 * and a test that uses slots calls LoadBoard before it touches them. The collections meet in one
 * shared profile, so a purchase made on a unit record shows up in a slot, in the counts and in a
 * balance. Purchases by video end when the test calls Finish on the ads double.
 */
#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using namespace QorvEditionTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

// The profile: the player's collections by kind, and, as the edition's profile answers prices,
// a record's own count as the dependence of a price on it.
class Profile : public Payer {
public:
    // The count returned here is the n in 100 x 1.15^n: after two purchases it is 2, and the next
    // ship costs 132.
    int64_t GetDependence(ReferenceType type, const std::string& id) override {
        return RecordDependence(GetDatas(type), id);
    }
};

// Five ship kinds for gold (100 x 1.15^bought), a video or 5 gems, each paying 10 x its level in
// gold when a merge creates it; one slot kind; the player's gold, gems and video count.
class BoardWorld : public BoardFixture<Profile> {
protected:
    // The designer tables are filled before the player's units are loaded without saved content;
    // after that Unit() finds a record for each of the five kinds. The slots stay unloaded, since
    // the tests differ in what the board file holds.
    void SetUp() override {
        BoardFixture::SetUp();
        for (const char* id : {"resources.gold", "resources.gems", "resources.videos", "resources.timeUnitLevelUpAds"})
            AddRecord<DataResource>(resources, id);
        discount = AddRecord<PermanentBonus>(bonuses, "permanentBonuses.unitsDiscount");

        std::string items;
        for (int64_t level = 1; level <= 5; ++level) {
            // Puts a comma before each object but the first, because JSON allows none after the
            // last.
            if (!items.empty()) items += ",";
            // The video requirement asks for unit level 99, far above the five kinds, so no ship
            // is offered for a video until a test lowers it. The reward grows with the level: a
            // ship of level 2 pays 20.
            items += R"({"id": ")" + ShipId(level) + R"(", "type": 101, "level": )" + std::to_string(level) + R"(,
                "price": {"resourceType": 1, "resourceId": "resources.gold", "amount": 100.0, "q": 1.15},
                "priceAds": {"resourceType": 1, "resourceId": "resources.videos", "placementId": "ship"},
                "priceInGems": {"resourceType": 1, "resourceId": "resources.gems", "amount": 5.0},
                "rewardOnCreate": {"resourceType": 1, "resourceId": "resources.gold", "amount": )" + std::to_string(10 * level) + R"(.0},
                "requirementAdsPriceUnit": {"unitLevel": 99}})";
        }
        ValueDict table = Json(R"({"items": [)" + items + "]}");
        designerUnits.Deserealize(&table);
        ReadUsualSlots(designerSlots);
        LoadNoUnits(units);
    }

    // The board read from its file content (nullptr: a new player without a file).
    void LoadBoard(const char* json) {
        if (!json) return slots.Load(nullptr);
        ValueDict content = Json(json);
        slots.Load(&content);
    }
    // Dereferences the lookup directly, so the level must be one of the five kinds; UnitOfLevel
    // answers nullptr for a level it does not know.
    DataUnit& Unit(int64_t level) { return *units.UnitOfLevel(level); }
    ReferenceUnit& Ship(int64_t level) { return *designerUnits.UnitOfLevel(level); }
    // Replaces the whole grade, so a later call overrides an earlier one instead of adding to it.
    // The value is the share taken off: 0.25 turns a base of 100 into 75.
    void SetDiscount(float d) {
        discount->grade = std::make_shared<Settings>();
        discount->grade->Set(SettingName::Discount, std::make_shared<Clamper>(d));
    }

    PermanentBonus* discount = nullptr;
};

// ---- the board as loaded ----

TEST_F(BoardWorld, ANewPlayerGetsFourFreeSlotsAndTwoLanes) {
    LoadBoard(nullptr);
    ASSERT_EQ(slots.Items().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i).Id(), std::to_string(i));
        EXPECT_EQ(Slot(i).ReferenceId(), "slots.usual");
        EXPECT_EQ(Slot(i).UnitId(), "");
        EXPECT_EQ(Slot(i).State(), UnitState::Hidden);
    }
    EXPECT_EQ(slots.Spawns(), 2);
    // The slots and lanes handed out at loading are new data, so the board has to be marked for
    // saving although the player did nothing yet.
    EXPECT_TRUE(slots.Changed());
}

TEST_F(BoardWorld, ASavedBoardKeepsItsSlotsAndGetsLanesWhenItHasNone) {
    LoadBoard(R"({"items": [
        {"id": "0", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "1", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "2", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "3", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "4", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "5", "refId": "slots.usual", "type": 102, "unitId": "units.ship002", "state": 1, "lastEarnedTS": 0.0}],
        "spawns": 0, "offlineEarned": 0.0})");
    EXPECT_EQ(slots.Items().size(), 6u);
    // The file says 0 lanes, and loading puts the two of a new player in their place, although
    // IncrementSpawns can bring the count down to 0 during play.
    EXPECT_EQ(slots.Spawns(), 2);
    EXPECT_EQ(Slot(5).UnitId(), "units.ship002");
    EXPECT_EQ(Slot(5).State(), UnitState::Normal);
}

TEST_F(BoardWorld, LoadingRepairsStatesThatCannotBe) {
    // Four slots claim to be sailing with two lanes. Slot 1 holds no ship and uses up no lane, so
    // slots 0 and 2 keep theirs and slot 3 is the one too many.
    LoadBoard(R"({"items": [
        {"id": "0", "refId": "slots.usual", "type": 102, "unitId": "units.ship001", "state": 2, "lastEarnedTS": 5.0},
        {"id": "1", "refId": "slots.usual", "type": 102, "unitId": "", "state": 2, "lastEarnedTS": 5.0},
        {"id": "2", "refId": "slots.usual", "type": 102, "unitId": "units.ship001", "state": 2, "lastEarnedTS": 5.0},
        {"id": "3", "refId": "slots.usual", "type": 102, "unitId": "units.ship001", "state": 2, "lastEarnedTS": 5.0},
        {"id": "4", "refId": "slots.usual", "type": 102, "unitId": "units.ship003", "state": 9, "lastEarnedTS": 0.0}],
        "spawns": 2, "offlineEarned": 0.0})");
    // More ships sailing than lanes: the ones after the first two go back to the board, stamps kept.
    EXPECT_EQ(Slot(0).State(), UnitState::Busy);
    EXPECT_EQ(Slot(2).State(), UnitState::Busy);
    EXPECT_EQ(Slot(3).State(), UnitState::Normal);
    EXPECT_EQ(Slot(3).LastEarnedTS(), 5.0);
    // Nothing cannot sail.
    EXPECT_EQ(Slot(1).State(), UnitState::Hidden);
    // A state this version does not know keeps the ship, as a closed box.
    EXPECT_EQ(Slot(4).UnitId(), "units.ship003");
    EXPECT_EQ(Slot(4).State(), UnitState::Hidden);
    EXPECT_TRUE(log.Contains("unknown state 9", LogLevel::Warning));
}

TEST_F(BoardWorld, TheBoardFileHoldsSlotsLanesAndOfflineIncomeButNotTheBoxLook) {
    LoadBoard(nullptr);
    // A gold box is chosen because its look differs from the usual one, so the reload below can
    // show that the look was not stored.
    Slot(1).SetUnit(ShipId(2), UnitAction::GeneratedGold);
    Slot(2).SetUnit(ShipId(1), UnitAction::Moved);
    Slot(2).SetState(UnitState::Busy);
    ValueDict written = slots.Serialize();
    EXPECT_EQ(*written.Find("spawns")->AsLong(), 2);
    EXPECT_EQ(*written.Find("offlineEarned")->AsDouble(), 0.0);
    const Engine::ValueList& items = *written.Find("items")->AsList();
    ASSERT_EQ(items.size(), 4u);
    const ValueDict& sailing = *items[2].AsDict();
    EXPECT_EQ(*sailing.Find("unitId")->AsText(), ShipId(1));
    EXPECT_EQ(*sailing.Find("state")->AsLong(), 2);
    // Nobody set the stamp directly: the change to Busy wrote the current time, and the file has
    // to carry it.
    EXPECT_EQ(*sailing.Find("lastEarnedTS")->AsDouble(), clock.Now());

    DataSlots reloaded;
    // The new collection takes the place of the old one in the profile before it loads, so that
    // lookups made through the profile reach the slots under test.
    profile->collections[ReferenceType::Slots] = &reloaded;
    reloaded.Load(&written);
    EXPECT_EQ(reloaded.Slot(1)->UnitId(), ShipId(2));
    EXPECT_EQ(reloaded.Slot(1)->State(), UnitState::Hidden);
    // The gold look is lost with the file, and the box comes back as a usual one.
    EXPECT_EQ(reloaded.Slot(1)->BoxType(), UnitBoxType::Usual);
    EXPECT_EQ(reloaded.Slot(2)->State(), UnitState::Busy);
    EXPECT_EQ(reloaded.Slot(2)->LastEarnedTS(), clock.Now());
    // Puts the fixture's slots back, because reloaded dies at the end of this test and the profile
    // would keep a pointer to it.
    profile->collections[ReferenceType::Slots] = &slots;
}

// ---- slot state rules ----

TEST_F(BoardWorld, EachWayIntoASlotSetsItsStateAndCountsOwnership) {
    LoadBoard(nullptr);
    int kindMerges = 0;
    int anyMerges = 0;
    Unit(1).OnMerge.Add([&] { ++kindMerges; });
    units.OnMerge.Add([&] { ++anyMerges; });
    struct Case {
        UnitAction action;
        UnitState state;
        UnitBoxType box;
        // How much the kind's OwnNumber must grow. Arrivals that bring a new ship count 1; Moved
        // and Removed count 0, since the ship was owned before.
        int64_t owned;
        int merges;
    };
    for (const Case& c : {Case{UnitAction::Generated, UnitState::Hidden, UnitBoxType::Usual, 1, 0},
                          Case{UnitAction::GeneratedGold, UnitState::Hidden, UnitBoxType::Gold, 1, 0},
                          Case{UnitAction::Bought, UnitState::Hidden, UnitBoxType::Shop, 1, 0},
                          Case{UnitAction::BoughtFast, UnitState::Normal, UnitBoxType::Usual, 1, 0},
                          Case{UnitAction::Merged, UnitState::Normal, UnitBoxType::Usual, 1, 1},
                          Case{UnitAction::Moved, UnitState::Normal, UnitBoxType::Usual, 0, 0},
                          Case{UnitAction::Removed, UnitState::Normal, UnitBoxType::Usual, 0, 0}}) {
        // The counters keep growing from case to case, so each case is measured against the values
        // just before it.
        const int64_t ownedBefore = Unit(1).OwnNumber();
        const int mergesBefore = kindMerges;
        // Empties the slot so that each case starts from the same state and no ship is left from
        // the case before.
        Slot(0).SetUnit(std::string(), UnitAction::Removed);
        Slot(0).SetUnit(ShipId(1), c.action);
        EXPECT_EQ(Slot(0).State(), c.state) << ToString(c.action);
        // An empty slot resets no box look; compare only where the action sets one.
        if (c.state == UnitState::Hidden) {
            EXPECT_EQ(Slot(0).BoxType(), c.box) << ToString(c.action);
        }
        EXPECT_EQ(Unit(1).OwnNumber() - ownedBefore, c.owned) << ToString(c.action);
        EXPECT_EQ(kindMerges - mergesBefore, c.merges) << ToString(c.action);
        // Even the Bought actions leave the purchase count alone: SetUnit records ownership, while
        // the count that drives the price grows in a purchase through Buy.
        EXPECT_EQ(Unit(1).BuyNumber(), 0) << ToString(c.action);
    }
    // One of the seven cases is a merge, and the event of the whole collection has to fire once
    // for it, beside the event of the kind.
    EXPECT_EQ(anyMerges, 1);

    // Emptying leaves a slot Hidden, whatever it held and however.
    Slot(0).SetState(UnitState::Busy);
    // The action is Merged, which opens a ship when there is one; with no unit the slot still ends
    // up Hidden.
    Slot(0).SetUnit(std::string(), UnitAction::Merged);
    EXPECT_EQ(Slot(0).State(), UnitState::Hidden);
    EXPECT_EQ(Slot(0).DataUnit(), nullptr);
}

TEST_F(BoardWorld, SendingAShipSailingStartsItsEarningClock) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(1), UnitAction::BoughtFast);
    // An open ship that stays on the board has no earning time yet, so the stamp is 0 until it
    // sails.
    EXPECT_EQ(Slot(0).LastEarnedTS(), 0.0);
    Slot(0).SetState(UnitState::Busy);
    EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now());
    clock.Advance(30.0);
    world.Step(1.0 / 60.0);
    Slot(0).SetState(UnitState::Normal);
    // Coming back neither clears nor renews the stamp: it still marks the departure 30 seconds
    // ago, so the time sailed can be worked out afterwards.
    EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now() - 30.0);
}

TEST_F(BoardWorld, EveryChangeOfTheBoardMarksItForTheNextSave) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(1), UnitAction::BoughtFast);
    // Slot 0 holds a sailing ship so that the earning calls in the list have something to work on.
    Slot(0).SetState(UnitState::Busy);
    // The entries run in this order and build on each other: SetState acts on the ship that
    // SetUnit put into slot 1. GetFullEarning and GetOfflineEarningValue sound like plain reads,
    // but they too mark the board as changed.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"SetUnit", [&] { Slot(1).SetUnit(ShipId(2), UnitAction::Generated); }},
        {"SetState", [&] { Slot(1).SetState(UnitState::Normal); }},
        {"Earning", [&] { Slot(0).Earning(); }},
        {"SaveEarningTS", [&] { Slot(0).SaveEarningTS(); }},
        {"GetFullEarning", [&] { Slot(0).GetFullEarning(); }},
        {"GetOfflineEarningValue", [&] { slots.GetOfflineEarningValue(); }},
        {"IncrementSpawns", [&] { slots.IncrementSpawns(1); }},
        {"IncrementSlots", [&] { slots.IncrementSlots(1); }},
    };
    for (const auto& [name, change] : changes) {
        // Cleared before each entry, so a change that forgets to set the flag cannot pass on the
        // mark left by the one before.
        slots.SetChanged(false);
        change();
        EXPECT_TRUE(slots.Changed()) << name;
    }
    units.SetChanged(false);
    // Purchase counts belong to the units collection, which has a changed flag of its own apart
    // from the board's.
    Unit(1).IncrementBuyNumber();
    EXPECT_TRUE(units.Changed());
}

// ---- merge and swap ----

TEST_F(BoardWorld, MergingTwoEqualShipsMakesTheNextAndPaysItsCreationReward) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(1), UnitAction::BoughtFast);
    Slot(1).SetUnit(ShipId(1), UnitAction::BoughtFast);
    int merges = 0;
    units.OnMerge.Add([&] { ++merges; });

    // As the board applies a drop of ship 0 onto ship 1 of the same level.
    auto merge = [&](DataSlot& dragged, DataSlot& target) {
        // The next kind is read from the target before either slot changes, because the target's
        // own record is what leads to it.
        ReferenceUnit* next = target.DataUnit()->Reference()->NextUnit();
        ASSERT_NE(next, nullptr);
        dragged.SetUnit(std::string(), UnitAction::Removed);
        // The Merged action is what counts the new ship as owned and fires the merge events; Moved
        // would place it silently.
        target.SetUnit(next->Id(), UnitAction::Merged);
        EXPECT_TRUE(next->RewardOnCreate()->Pay(profile, {}));
    };
    merge(Slot(0), Slot(1));
    EXPECT_EQ(Slot(0).UnitId(), "");
    EXPECT_EQ(Slot(0).State(), UnitState::Hidden);
    EXPECT_EQ(Slot(1).UnitId(), ShipId(2));
    EXPECT_EQ(Slot(1).State(), UnitState::Normal);
    // The reward is 10 times the level of the ship created, not of the ships merged: level 2 pays
    // 20.
    EXPECT_EQ(Resource("resources.gold").Value(), 20.0);
    // The first ship of its kind ever owned: the board announces a new ship on exactly 1.
    EXPECT_EQ(Unit(2).OwnNumber(), 1);
    // OwnNumber counts ships ever received and does not fall when they are merged away, while
    // Amount, read further down, counts those on the board now.
    EXPECT_EQ(Unit(1).OwnNumber(), 2);
    EXPECT_EQ(merges, 1);

    Slot(2).SetUnit(ShipId(1), UnitAction::BoughtFast);
    Slot(3).SetUnit(ShipId(1), UnitAction::BoughtFast);
    merge(Slot(2), Slot(3));
    EXPECT_EQ(Unit(2).OwnNumber(), 2);
    EXPECT_EQ(Resource("resources.gold").Value(), 40.0);
    EXPECT_EQ(Unit(2).Amount(), 2);
    EXPECT_EQ(Unit(1).Amount(), 0);
}

TEST_F(BoardWorld, SwappingTwoShipsCountsNothing) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(1), UnitAction::Generated);
    Slot(1).SetUnit(ShipId(3), UnitAction::Bought);
    // Generated and Bought both deliver closed boxes, so the ships are opened here before they are
    // swapped.
    Slot(0).SetState(UnitState::Normal);
    Slot(1).SetState(UnitState::Normal);
    const std::string first = Slot(0).UnitId();
    const std::string second = Slot(1).UnitId();
    // The ids were copied beforehand because this call overwrites slot 0, and the next one still
    // needs what it held.
    Slot(0).SetUnit(second, UnitAction::Moved);
    Slot(1).SetUnit(first, UnitAction::Moved);
    EXPECT_EQ(Slot(0).UnitId(), ShipId(3));
    EXPECT_EQ(Slot(1).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(0).State(), UnitState::Normal);
    EXPECT_EQ(Slot(1).State(), UnitState::Normal);
    // The 1 comes from the ship's arrival above; a swap that counted as an arrival would make it
    // 2.
    EXPECT_EQ(Unit(1).OwnNumber(), 1);
    EXPECT_EQ(Unit(3).OwnNumber(), 1);
    EXPECT_EQ(Unit(3).BuyNumber(), 0);
    // Each slot finds the record of the kind it holds now.
    EXPECT_EQ(Slot(0).DataUnit(), &Unit(3));
    EXPECT_EQ(Slot(1).DataUnit(), &Unit(1));
}

// ---- buying ----

TEST_F(BoardWorld, GoldPricesGrowGeometricallyWithTheShipsBoughtLessTheDiscountGrade) {
    LoadBoard(nullptr);
    struct Case {
        int64_t level;
        float discount;
        std::vector<double> paid;
    };
    // 100 x 1.15^n; with a discount the base is taken first (75, 80), then grown, each to the
    // nearest whole number.
    for (const Case& c : {Case{1, 0.0f, {100, 115, 132, 152}}, Case{2, 0.25f, {75, 86, 99, 114}},
                          Case{3, 0.2f, {80, 92, 106, 122}}}) {
        // Each case uses another kind, whose purchase count starts at 0. For level 3 the base is
        // 80, and the third ship costs 80 x 1.3225 = 105.8, paid as 106.
        SetDiscount(c.discount);
        for (size_t n = 0; n < c.paid.size(); ++n) {
            // The balance is reset to 1000 before each purchase, so whatever is missing afterwards
            // is exactly the price paid.
            Resource("resources.gold").SetValue(1000.0);
            // Compares the price objects themselves, which rules out that the gem or video price
            // was picked.
            EXPECT_EQ(Ship(c.level).GetPrice(profile), Ship(c.level).Price());
            ASSERT_TRUE(Unit(c.level).Buy(profile, slots.GetFree(), false));
            EXPECT_EQ(1000.0 - Resource("resources.gold").Value(), c.paid[n]) << "level " << c.level << ", buy " << n;
            EXPECT_EQ(Unit(c.level).BuyNumber(), static_cast<int64_t>(n + 1));
            // Frees the slot for the next round. Removing the ship does not lower the purchase
            // count, so the price keeps rising.
            Slot(0).SetUnit(std::string(), UnitAction::Removed);
        }
    }
}

TEST_F(BoardWorld, ABuyPutsABoxOrAnOpenShipAndFailsWithoutPaying) {
    LoadBoard(nullptr);
    Resource("resources.gold").SetValue(100.0);
    // The last argument decides how the ship arrives: false gives a closed shop box, true an open
    // ship, as the final purchase of this test shows.
    ASSERT_TRUE(Unit(1).Buy(profile, &Slot(2), false));
    EXPECT_EQ(Slot(2).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(2).State(), UnitState::Hidden);
    EXPECT_EQ(Slot(2).BoxType(), UnitBoxType::Shop);
    EXPECT_EQ(Unit(1).OwnNumber(), 1);

    // 115 now, with 0 left.
    EXPECT_FALSE(Unit(1).Buy(profile, &Slot(3), true));
    EXPECT_EQ(Slot(3).UnitId(), "");
    EXPECT_EQ(Unit(1).BuyNumber(), 1);
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);

    // Exactly the price of the second ship: the refused attempt did not push it further up.
    Resource("resources.gold").SetValue(115.0);
    ASSERT_TRUE(Unit(1).Buy(profile, &Slot(3), true));
    EXPECT_EQ(Slot(3).State(), UnitState::Normal);
}

TEST_F(BoardWorld, BeforeItsGoldLevelWasOwnedAShipIsSoldForGems) {
    LoadBoard(nullptr);
    // The gold price opens once a ship of level 3 was owned. Nobody owned one here, so ship 4
    // costs 5 gems, and 7 gems pay for one but not for two.
    Ship(4).RequirementGold()->SetUnitLevel(3);
    Resource("resources.gems").SetValue(7.0);
    Resource("resources.gold").SetValue(1000.0);
    ASSERT_EQ(Ship(4).GetPrice(profile), Ship(4).PriceInGems());
    ASSERT_TRUE(Unit(4).Buy(profile, &Slot(0), false));
    EXPECT_EQ(Resource("resources.gems").Value(), 2.0);
    // Gold would have covered the gold price easily, so an untouched balance shows that the
    // currency follows the requirement and not what the player can afford.
    EXPECT_EQ(Resource("resources.gold").Value(), 1000.0);
    EXPECT_FALSE(Unit(4).Buy(profile, &Slot(1), false));
    EXPECT_EQ(Slot(1).UnitId(), "");
}

// A purchase by video has two halves: Buy starts the video, and Finish on the ads double later
// reports whether it was watched. Slot 0 is taken from the start, which leaves slots 1 to 3 free,
// so a test can change the board between the halves.
class VideoBuy : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        LoadBoard(nullptr);
        // Ship 2 is offered for a video while ship 1 is the highest the player owns.
        Ship(2).RequirementAdsPriceUnit()->SetUnitLevel(1);
        Slot(0).SetUnit(ShipId(1), UnitAction::Generated);
    }
};

TEST_F(VideoBuy, TheShipIsGivenOnlyWhenTheVideoReportsItWasWatched) {
    ASSERT_EQ(Ship(2).GetPrice(profile), Ship(2).PriceAds());
    // True means here that the video was started; the checks below show that no ship, purchase or
    // ownership is recorded yet.
    ASSERT_TRUE(Unit(2).Buy(profile, &Slot(1), false));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"ship"});
    EXPECT_EQ(Slot(1).UnitId(), "");
    EXPECT_EQ(Unit(2).BuyNumber(), 0);
    EXPECT_EQ(Unit(2).OwnNumber(), 0);

    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(1).UnitId(), ShipId(2));
    EXPECT_EQ(Slot(1).BoxType(), UnitBoxType::Shop);
    EXPECT_EQ(Unit(2).BuyNumber(), 1);
    EXPECT_EQ(Unit(2).OwnNumber(), 1);
    // The watched video is booked as a resource of its own, from 0 to 1.
    EXPECT_EQ(Resource("resources.videos").Value(), 1.0);
}

TEST_F(VideoBuy, AVideoNotWatchedGivesNothing) {
    // Buy succeeds although nothing is given in the end, so its result alone must not be read as a
    // delivered ship.
    ASSERT_TRUE(Unit(2).Buy(profile, &Slot(1), true));
    ASSERT_TRUE(ads->Finish(false));
    EXPECT_EQ(Slot(1).UnitId(), "");
    EXPECT_EQ(Unit(2).BuyNumber(), 0);
}

TEST_F(VideoBuy, ASlotTakenDuringTheVideoSendsTheShipToTheNextFreeOne) {
    ASSERT_TRUE(Unit(2).Buy(profile, &Slot(1), true));
    Slot(1).SetUnit(ShipId(1), UnitAction::Generated);
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(1).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(2).UnitId(), ShipId(2));
    // Buy was called with true, and that choice has to survive the wait: the ship arrives open in
    // slot 2, as it would have in slot 1.
    EXPECT_EQ(Slot(2).State(), UnitState::Normal);
}

TEST_F(VideoBuy, ABoardFilledDuringTheVideoLeavesTheShipUngiven) {
    ASSERT_TRUE(Unit(2).Buy(profile, &Slot(1), true));
    // Slots 1 to 3 fill up while the video runs, and slot 0 was taken before, so the answer finds
    // no room.
    for (size_t i = 1; i < 4; ++i) Slot(i).SetUnit(ShipId(1), UnitAction::Generated);
    ASSERT_TRUE(ads->Finish(true));
    // The purchase count stays at 0 when the ship could not be placed, so the next price does not
    // rise for a ship the player never got.
    EXPECT_EQ(Unit(2).BuyNumber(), 0);
    EXPECT_EQ(Unit(2).Amount(), 0);
    EXPECT_TRUE(log.Contains("No free slot", LogLevel::Warning));
}

TEST_F(VideoBuy, WithoutAVideoTheGoldPriceApplies) {
    // The ad requirement is still met, but without a video to show the offer falls back on gold,
    // and a first ship costs exactly the 100 at hand.
    ads->available = false;
    Resource("resources.gold").SetValue(100.0);
    ASSERT_TRUE(Unit(2).Buy(profile, &Slot(1), false));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(Slot(1).UnitId(), ShipId(2));
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

// ---- the upgrade offer ----

TEST_F(BoardWorld, AnUpgradeTurnsTheShipIntoABoxOfTheUpgradedKind) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(2), UnitAction::BoughtFast);
    Resource("resources.gems").SetValue(4.0);
    ASSERT_TRUE(Unit(2).LevelUp(profile, &Slot(0), false));
    // The upgrade took 3 of the 4 gems. The 1 left is too little for the next upgrade, which has
    // to leave the ship as it is.
    EXPECT_EQ(Resource("resources.gems").Value(), 1.0);
    EXPECT_EQ(Slot(0).UnitId(), ShipId(3));
    EXPECT_EQ(Slot(0).State(), UnitState::Hidden);
    EXPECT_EQ(Unit(3).OwnNumber(), 1);

    EXPECT_FALSE(Unit(3).LevelUp(profile, &Slot(0), false));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(3));
    // The highest kind has nothing to turn into: nothing is paid.
    Resource("resources.gems").SetValue(10.0);
    Slot(1).SetUnit(ShipId(5), UnitAction::BoughtFast);
    // Ten gems would pay for an upgrade, so the refusal comes from the missing higher kind and has
    // to happen before the payment.
    EXPECT_FALSE(Unit(5).LevelUp(profile, &Slot(1), false));
    EXPECT_EQ(Resource("resources.gems").Value(), 10.0);
}

TEST_F(BoardWorld, AnUpgradeByVideoWaitsForTheWatchedAnswer) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(2), UnitAction::BoughtFast);
    // With true as the last argument the upgrade is paid by video, so until the answer comes the
    // slot keeps its old ship.
    ASSERT_TRUE(Unit(2).LevelUp(profile, &Slot(0), true));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(2));
    ASSERT_TRUE(ads->Finish(false));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(2));

    // The 300-second cooldown of the offer has started: wait it out.
    clock.Advance(301.0);
    world.Step(1.0 / 60.0);
    // The same offer works again after 301 seconds. The wait was needed although the first video
    // was not watched, so starting it is enough to begin the cooldown.
    ASSERT_TRUE(Unit(2).LevelUp(profile, &Slot(0), true));
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(3));
    EXPECT_EQ(Slot(0).BoxType(), UnitBoxType::Shop);

    // A ship merged away during the video is not upgraded afterwards.
    clock.Advance(301.0);
    world.Step(1.0 / 60.0);
    Slot(1).SetUnit(ShipId(2), UnitAction::BoughtFast);
    ASSERT_TRUE(Unit(2).LevelUp(profile, &Slot(1), true));
    Slot(1).SetUnit(std::string(), UnitAction::Removed);
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(1).UnitId(), "");
    // The 1 stems from the upgrade of slot 0; an upgrade applied to the emptied slot would have
    // made it 2.
    EXPECT_EQ(Unit(3).OwnNumber(), 1);
}

// ---- ships as a price ----

TEST_F(BoardWorld, APriceInShipsEmptiesThatManySlotsInBoardOrder) {
    LoadBoard(nullptr);
    Slot(0).SetUnit(ShipId(1), UnitAction::Generated);
    Slot(1).SetUnit(ShipId(2), UnitAction::BoughtFast);
    Slot(2).SetUnit(ShipId(1), UnitAction::BoughtFast);
    Slot(2).SetState(UnitState::Busy);
    Slot(3).SetUnit(ShipId(1), UnitAction::BoughtFast);
    // Boxes and sailing ships count.
    EXPECT_EQ(Unit(1).Amount(), 3);

    auto price = std::make_shared<ReferencePriceResource>();
    price->SetId("prices.twoShips");
    price->SetResourceType(ReferenceType::Units);
    price->SetResourceId(ShipId(1));
    // Four ships are asked for and three are there. The price must be refused as a whole, without
    // taking the three.
    price->SetAmount(4.0);
    EXPECT_FALSE(price->Pay(profile, {}));
    EXPECT_EQ(Unit(1).Amount(), 3);

    price->SetAmount(2.0);
    // Slots are emptied from the front: slot 0 with its box and slot 2 with its sailing ship give
    // the two, slot 1 is skipped as another kind, and slot 3 is no longer needed.
    ASSERT_TRUE(price->Pay(profile, {}));
    EXPECT_EQ(Slot(0).UnitId(), "");
    EXPECT_EQ(Slot(1).UnitId(), ShipId(2));
    EXPECT_EQ(Slot(2).UnitId(), "");
    EXPECT_EQ(Slot(2).State(), UnitState::Hidden);
    EXPECT_EQ(Slot(3).UnitId(), ShipId(1));

    // A kind with no ship on the board has nothing to give.
    EXPECT_FALSE(Unit(4).Pay(*price, profile));
}

// ---- slots and lanes ----

TEST_F(BoardWorld, SlotsAreAddedUpToTheLimitAndTheLastOnesRemoved) {
    LoadBoard(nullptr);
    slots.IncrementSlots(10);
    ASSERT_EQ(slots.Items().size(), 14u);
    // Three more would make 17; the limit of 15 cuts the request down instead of refusing it.
    slots.IncrementSlots(3);
    EXPECT_EQ(slots.Items().size(), 15u);
    EXPECT_EQ(Slot(14).Id(), "14");

    slots.IncrementSlots(-2);
    ASSERT_EQ(slots.Items().size(), 13u);
    // Slots leave from the end, so the ids still match the positions 0 to 12, and slots added
    // later take up the freed ids 13 and 14 again.
    EXPECT_EQ(Slot(12).Id(), "12");
    slots.IncrementSlots(2);
    EXPECT_EQ(Slot(14).Id(), "14");
}

TEST_F(BoardWorld, AShipInARemovedSlotMovesToAFreeSlot) {
    LoadBoard(nullptr);
    // Takes slot 1, so the free places for a ship that loses its slot are 0 and 2, and the first
    // of them has to be used.
    Slot(1).SetUnit(ShipId(1), UnitAction::BoughtFast);
    Slot(3).SetUnit(ShipId(2), UnitAction::BoughtFast);
    Slot(3).SetState(UnitState::Busy);
    const double stamp = Slot(3).LastEarnedTS();
    slots.IncrementSlots(-1);
    ASSERT_EQ(slots.Items().size(), 3u);
    EXPECT_EQ(Slot(0).UnitId(), ShipId(2));
    // The ship keeps sailing with its old stamp: the move must not cost the player the time
    // already earned.
    EXPECT_EQ(Slot(0).State(), UnitState::Busy);
    EXPECT_EQ(Slot(0).LastEarnedTS(), stamp);
    EXPECT_EQ(Unit(2).OwnNumber(), 1);

    // With every slot taken the slot stays rather than lose its ship.
    Slot(2).SetUnit(ShipId(3), UnitAction::BoughtFast);
    // Slots 0 to 2 are full now. The last one cannot give its ship away, so none of the two slots
    // asked for is removed.
    slots.IncrementSlots(-2);
    EXPECT_EQ(slots.Items().size(), 3u);
    EXPECT_EQ(Unit(3).Amount(), 1);
    EXPECT_TRUE(log.Contains("is kept", LogLevel::Warning));
}

TEST_F(BoardWorld, LanesStayWithinTheirLimitsAndSurplusShipsReturn) {
    LoadBoard(nullptr);
    struct Case {
        int64_t delta;
        int64_t expected;
    };
    // From 2 lanes, at most 10.
    for (const Case& c : {Case{6, 8}, Case{5, 10}, Case{-3, 7}, Case{-20, 0}, Case{4, 4}}) {
        slots.IncrementSpawns(c.delta);
        EXPECT_EQ(slots.Spawns(), c.expected) << c.delta;
    }
    for (size_t i = 0; i < 3; ++i) {
        Slot(i).SetUnit(ShipId(1), UnitAction::BoughtFast);
        Slot(i).SetState(UnitState::Busy);
    }
    // Three ships sail on four lanes. Two lanes remain, so the ships in slots 0 and 1 stay out and
    // the one in slot 2 goes back to the board.
    slots.IncrementSpawns(-2);
    EXPECT_EQ(Slot(0).State(), UnitState::Busy);
    EXPECT_EQ(Slot(1).State(), UnitState::Busy);
    EXPECT_EQ(Slot(2).State(), UnitState::Normal);
    EXPECT_FALSE(slots.HasFreeWay());
    slots.IncrementSpawns(1);
    EXPECT_TRUE(slots.HasFreeWay());
}

TEST_F(BoardWorld, TheFirstFreeSlotInBoardOrder) {
    LoadBoard(nullptr);
    // A closed box takes up its slot although its state is Hidden, the same state an empty slot
    // has; so the search has to go by the ship and not by the state.
    Slot(0).SetUnit(ShipId(1), UnitAction::Generated);
    EXPECT_EQ(slots.GetFree(), &Slot(1));
    for (size_t i = 1; i < 4; ++i) Slot(i).SetUnit(ShipId(1), UnitAction::Generated);
    EXPECT_EQ(slots.GetFree(), nullptr);
}

TEST_F(BoardWorld, ShipKindsByLevelAreTakenOnceAtTheFirstRead) {
    // This read matters for the rest of the test: it makes the lookup by level take in the kinds
    // present now.
    ASSERT_EQ(units.UnitOfLevel(5), &Unit(5));
    ValueDict sixth = Json(R"({"items": [{"id": "units.ship006", "type": 101, "level": 6}]})");
    designerUnits.Deserealize(&sixth);
    units.Add(std::string("units.ship006"));
    ASSERT_EQ(units.Items().size(), 6u);
    // The sixth record is in the collection, yet the lookup does not see it. Code that adds ship
    // kinds has to do so before UnitOfLevel is first called.
    EXPECT_EQ(units.UnitOfLevel(6), nullptr);
}

} // namespace
