/*
 * Checks how ship records are read from designer JSON and completed with defaults, which price a
 * ship is offered at, which level settings apply to a player, and how a box table draws a row. The
 * record tests read one ship at a time and look at the result. The world fixtures join the
 * designer tables and the player's records through shared services, so a price or settings lookup
 * finds both sides by itself. Their order matters: the services are created, the collections are
 * attached, the ship table is loaded, and only then can ships be marked as owned. The box tests
 * control the random source, either with a scripted draw or with a fixed seed.
 */
#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using QorvEditionTest::CreateServices;
using QorvEditionTest::LoadNoUnits;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

// Pads the level to two digits after the fixed zero, so 5 gives "units.ship005" and 10 gives
// "units.ship010". The tests use levels below 100, where the number part stays three digits long.
std::string ShipId(int64_t level) { return std::string("units.ship0") + (level < 10 ? "0" : "") + std::to_string(level); }

// The returned pointer owns the ship, so a test has to hold it for as long as it uses references
// to the ship's settings or prices.
std::shared_ptr<ReferenceUnit> ReadShip(std::string_view json) {
    ValueDict dictionary = Json(json);
    return MakeReference<ReferenceUnit>(&dictionary);
}

// The designer ship table and the player's records of it, with the services prices ask: the
// payer (the profile), the ads service and the designer container.
class ShipWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: payer, ads and container are null until this call fills them in, and
        // the next lines write through two of them.
        CreateServices(world, payer, ads, container);
        // The services get the addresses of the fixture's own tables, so whatever a test loads
        // into designer, levels or units later is seen by the price and settings lookups without
        // attaching it again.
        container->collections[ReferenceType::Units] = &designer;
        container->collections[ReferenceType::LevelSettings] = &levels;
        payer->collections[ReferenceType::Units] = &units;
        payer->collections[ReferenceType::Resources] = &resources;
        for (const char* id : {"resources.gold", "resources.gems", "resources.videos", "resources.adsCooldown"})
            AddRecord<DataResource>(resources, id);
    }

    // Ship kinds of levels 1 to count ("units.ship001", ...), each with its record's extra keys, and
    // the player's record of every kind.
    void LoadShips(int64_t count, const std::string& extra = "") {
        std::string items;
        for (int64_t level = 1; level <= count; ++level) {
            if (!items.empty()) items += ",";
            // For level 2 this gives {"id": "units.ship002", "type": 101, "level": 2}. The extra
            // text is pasted right after the level number, so it must be empty or start with a
            // comma.
            items += R"({"id": ")" + ShipId(level) + R"(", "type": 101, "level": )" + std::to_string(level) + extra + "}";
        }
        ValueDict table = Json(R"({"items": [)" + items + R"(], "type": 101})");
        designer.Deserealize(&table);
        LoadNoUnits(units);
    }
    // Adds one to the own counter of each level and never takes any away: Own({5}) after Own({1,
    // 2, 3, 4}) leaves five levels owned. The levels must have been loaded by LoadShips, because
    // the record found is used without a null check.
    void Own(std::initializer_list<int64_t> levels) {
        for (int64_t level : levels) units.UnitOfLevel(level)->IncrementOwnNumber(false);
    }

    // Declared first, so it is built before the world and the tables and destroyed after them;
    // messages logged in between can be checked by a test.
    LogCapture log;
    Engine::World world;
    ReferenceUnits designer;
    ReferenceSettingsUnitLevels levels;
    DataUnits units;
    DataResources resources;
    // These three are null until SetUp has run, and the fixture does not delete them.
    Payer* payer = nullptr;
    AdsService* ads = nullptr;
    Container* container = nullptr;
};

// ---- reading a ship record ----

TEST(ShipRecord, ALevelWithoutSettingsGetsTheDefaultShipOfItsLevel) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "units.ship005", "level": 5})");
    // The default speed is level / 10 + 1, here 5 / 10 + 1 = 1.5. Earning is the level's income
    // divided by that speed: 84 / 1.5 = 56.
    EXPECT_FLOAT_EQ(ship->Settings()->Item(SettingName::Speed)->current, 1.5f);
    EXPECT_FLOAT_EQ(ship->Settings()->Item(SettingName::Earning)->current, 56.0f);
    EXPECT_EQ(ship->IconSlot(), "UI/Icons/Units/unit_5_slot");
    EXPECT_EQ(ship->IconAction(), "UI/Icons/Units/unit_5_track");
    EXPECT_EQ(ship->IconHidden(), "UI/Icons/Units/unit_5_hidden");
    EXPECT_EQ(ship->IconBack(), "UI/Icons/Units/unit_5_back");
    EXPECT_EQ(ship->Icon(), "UI/Icons/Units/unit_5");
    EXPECT_EQ(ship->Name(), "units.ship005.name");
    EXPECT_EQ(ship->LevelOnAds(), 6);
}

TEST(ShipRecord, DefaultIncomeFigureOfEachLevel) {
    LogCapture log;
    // Earning x speed, the income per second a player sees.
    const float income[] = {4, 9, 19, 40, 84, 178, 374};
    for (int64_t level = 1; level <= 7; ++level) {
        // The table starts at level 1, hence the index level - 1. Level 3 has speed 1.3 and income
        // 19, so its earning is about 14.615; such values are not whole, which is why the product
        // is compared with a tolerance.
        auto ship = ReadShip(R"({"id": "s", "level": )" + std::to_string(level) + "}");
        Clamper& speed = *ship->Settings()->Item(SettingName::Speed);
        Clamper& earning = *ship->Settings()->Item(SettingName::Earning);
        EXPECT_NEAR(speed.current * earning.current, income[level - 1], 1e-3) << "level " << level;
        EXPECT_FLOAT_EQ(speed.current, static_cast<float>(level) / 10.0f + 1.0f) << "level " << level;
        EXPECT_EQ(earning.min, 0.0f);
        // A default earning sits at the top of its own range, from 0 to current, unlike a designed
        // one, whose cap is worked out anew and can lie above the current value.
        EXPECT_EQ(earning.max, earning.current) << "level " << level;
        EXPECT_EQ(ship->Settings()->Count(), 2u);
    }
}

TEST(ShipRecord, UpgradeTargetDefaultsToTheNextLevelExceptForTheFirstShip) {
    LogCapture log;
    struct Case {
        const char* json;
        int64_t expected;
    };
    // Without "levelOnUpgrade" the target is level + 1, so level 5 gives 6, but level 1 gives 0,
    // meaning no target. A value in the record wins in both cases, also for the first ship.
    for (const Case& c : {Case{R"({"id": "s", "level": 1})", 0}, Case{R"({"id": "s", "level": 5})", 6},
                          Case{R"({"id": "s", "level": 5, "levelOnUpgrade": 9})", 9},
                          Case{R"({"id": "s", "level": 1, "levelOnUpgrade": 3})", 3}})
        EXPECT_EQ(ReadShip(c.json)->LevelOnAds(), c.expected) << c.json;
}

TEST(ShipRecord, IconFieldsKeepOnlyPicturesOfTheirOwnLevel) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "s", "level": 5, "iconSlot": "UI/Icons/Units/unit_7_slot",
                             "iconAction": "Ships/unit_5_wake", "iconHidden": ""})");
    // The slot picture names unit_7 on a level 5 ship, so it is replaced by the level's default.
    // The action picture names unit_5 and is kept as written, although its folder and ending
    // differ from the default "UI/Icons/Units/unit_5_track".
    EXPECT_EQ(ship->IconSlot(), "UI/Icons/Units/unit_5_slot");
    EXPECT_EQ(ship->IconAction(), "Ships/unit_5_wake");
    EXPECT_EQ(ship->IconHidden(), "UI/Icons/Units/unit_5_hidden");
}

TEST(ShipRecord, DesignedSettingsKeepTheirValuesUnderNewCaps) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "s", "level": 5, "settings": {"items": [
        {"id": "settings.Speed", "settingName": 6, "value": {"min": 0.0, "current": 2.0, "max": 3.0}},
        {"id": "settings.Earning", "settingName": 31, "value": {"min": 0.0, "current": 10.0, "max": 10.0}}]}})");
    const Clamper& speed = *ship->Settings()->Item(SettingName::Speed);
    const Clamper& earning = *ship->Settings()->Item(SettingName::Earning);
    // Only the caps are replaced. Speed stays at 2.0 while its written maximum of 3.0 becomes 6.0;
    // earning stays at 10 while its written maximum of 10 becomes 10 x 50 / 5 = 100.
    EXPECT_EQ(speed.current, 2.0f);
    EXPECT_EQ(speed.max, 6.0f);
    EXPECT_EQ(earning.current, 10.0f);
    EXPECT_EQ(earning.max, 100.0f); // current x 50 / level
}

TEST(ShipRecord, PricesRewardAndRequirementsAreCompletedFromTheRecord) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "units.ship004", "level": 4,
        "price": {"resourceId": "resources.gold", "amount": 100.0, "q": 1.15},
        "priceAds": {"resourceId": "resources.videos", "placementId": "ship", "amount": 7.0,
                     "requirement": {"timeResource": "resources.adsCooldown", "seconds": 60}},
        "priceInGems": {"resourceId": "resources.gems", "amount": 5.0},
        "rewardOnCreate": {"resourceId": "resources.gold", "amount": 10.0},
        "requirement": {"unitLevel": 3}, "requirementGoldPrice": {}})");

    // The JSON gives this price no id, category, discount or dependence. The ship fills them in
    // while it is read, deriving the id from its own and naming itself as the record the price
    // depends on.
    ReferencePriceGeometryProgression& price = *ship->Price();
    EXPECT_EQ(price.Id(), "units.ship004.price");
    EXPECT_EQ(price.Category(), "shop_ships");
    EXPECT_EQ(price.DiscountId(), "permanentBonuses.unitsDiscount");
    EXPECT_EQ(price.DependenceReferenceType(), ReferenceType::Units);
    EXPECT_EQ(price.DependenceReferenceId(), "units.ship004");
    EXPECT_EQ(price.Q(), 1.15);

    // A watched video counts one more in its resource, whatever the designers wrote.
    EXPECT_EQ(ship->PriceAds()->Id(), "units.ship004.priceAds");
    EXPECT_EQ(ship->PriceAds()->Amount(), -1.0);
    EXPECT_EQ(ship->PriceAds()->Requirement()->TimeResource(), "resources.adsCooldown");
    // The upgrade offer's video is built from the same JSON with its own cooldown.
    ReferencePriceAds& upgradeAds = *ship->AdsPriceLevelUp();
    EXPECT_EQ(upgradeAds.Id(), "units.ship004.priceLevelUpAds");
    // The placement is carried over from "priceAds", but the 60 seconds on resources.adsCooldown
    // are not. The upgrade video waits 300 seconds on a time resource of its own, so watching one
    // video does not start the cooldown of the other.
    EXPECT_EQ(upgradeAds.PlacementId(), "ship");
    EXPECT_EQ(upgradeAds.Amount(), -1.0);
    EXPECT_EQ(upgradeAds.Category(), "shop_ships");
    EXPECT_EQ(upgradeAds.Requirement()->TimeResource(), "resources.timeUnitLevelUpAds");
    EXPECT_EQ(upgradeAds.Requirement()->Seconds(), 300);

    EXPECT_EQ(ship->PriceInGems()->Id(), "units.ship004.priceInGems");
    EXPECT_EQ(ship->PriceInGems()->Category(), "shop_ships");
    // The record has no "priceLevelUpInGems", so this price is built from defaults. Its amount of
    // 3 is not a copy of "priceInGems", which asks for 5.
    ReferencePriceResource& upgradeGems = *ship->InGemsPriceLevelUp();
    EXPECT_EQ(upgradeGems.Id(), "units.ship004.priceLevelUpInGems");
    EXPECT_EQ(upgradeGems.ResourceId(), "resources.gems");
    EXPECT_EQ(upgradeGems.ResourceType(), ReferenceType::Resources);
    EXPECT_EQ(upgradeGems.Amount(), 3.0);
    EXPECT_EQ(ship->RewardOnCreate()->Id(), "units.ship004.rewardOnCreate");
    EXPECT_EQ(ship->RewardOnCreate()->Amount(), 10.0);

    EXPECT_EQ(ship->Requrement()->UnitLevel(), 3);
    EXPECT_EQ(ship->Requrement()->Id(), "units.ship004.requirement");
    // An empty requirement object and a missing one end the same way: both exist after reading and
    // ask for level 1, so callers get an object and not null.
    EXPECT_EQ(ship->RequirementGold()->UnitLevel(), 1);
    EXPECT_EQ(ship->RequirementAdsPriceUnit()->UnitLevel(), 1);
    EXPECT_EQ(ship->RequirementAdsPriceUnit()->Id(), "units.ship004.requirementAdsPriceUnit");
}

TEST(ShipRecord, AnUpgradeGemPriceOfItsOwnKeepsItsResource) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "units.ship002", "level": 2,
        "priceLevelUpInGems": {"id": "offer", "resourceId": "resources.premium", "amount": 9.0}})");
    // Values the designers wrote are kept, the id included, where a built price would be named
    // "units.ship002.priceLevelUpInGems". The category is still filled in, as the record does not
    // give one.
    EXPECT_EQ(ship->InGemsPriceLevelUp()->Id(), "offer");
    EXPECT_EQ(ship->InGemsPriceLevelUp()->ResourceId(), "resources.premium");
    EXPECT_EQ(ship->InGemsPriceLevelUp()->Amount(), 9.0);
    EXPECT_EQ(ship->InGemsPriceLevelUp()->Category(), "shop_ships");
}

TEST(ShipRecord, JsonWritesEveryKeyButTheBuiltUpgradeVideoAndReadsBack) {
    LogCapture log;
    auto ship = ReadShip(R"({"id": "units.ship003", "level": 3, "price": {"amount": 40.0, "q": 1.2},
                             "priceInGems": {"resourceId": "resources.gems", "amount": 4.0}})");
    ValueDict written = ship->Serialize();
    // Keys the source record never had, such as "priceAds" and "rewardOnCreate", are written too,
    // because reading has already completed those parts.
    for (const char* key : {"id", "icon", "name", "iconSlot", "iconAction", "iconHidden", "iconBack", "settings", "level",
                            "levelOnUpgrade", "price", "priceAds", "priceInGems", "priceLevelUpInGems", "rewardOnCreate",
                            "requirement", "requirementGoldPrice", "requirementAdsPriceUnit"})
        EXPECT_TRUE(written.Contains(key)) << key;
    // The upgrade video is derived from "priceAds" on reading, so storing it as well would keep
    // the same data twice.
    EXPECT_FALSE(written.Contains("priceLevelUpAds"));

    auto copy = MakeReference<ReferenceUnit>(&written);
    EXPECT_EQ(copy->Level(), 3);
    // The target of 4 was a default in the first ship. It is written out as "levelOnUpgrade", so
    // the copy reads it as a given value and has to arrive at the same number.
    EXPECT_EQ(copy->LevelOnAds(), 4);
    EXPECT_EQ(copy->Price()->Amount(), 40.0);
    EXPECT_EQ(copy->Price()->Q(), 1.2);
    EXPECT_EQ(copy->PriceInGems()->Amount(), 4.0);
    EXPECT_EQ(copy->Settings()->Item(SettingName::Earning)->current, ship->Settings()->Item(SettingName::Earning)->current);
}

TEST(ShipRecord, SceneFieldsReadTheShipTableAndTheBoardLimits) {
    LogCapture log;
    ReferenceUnits ships;
    EXPECT_EQ(Engine::ReadFields(ships, Json(R"({"type": 101, "items": [{"id": "units.ship001", "type": 101, "level": 1,
        "iconHidden": "Ships/locked", "price": {"resourceId": "resources.gold", "amount": 50.0, "q": 1.1},
        "requirementGoldPrice": {"unitLevel": 2}}]})")), 0u);
    // The lookup by level must work after a read through ReadFields as well, not only after
    // Deserealize; the following lines use the ship it returns.
    ASSERT_NE(ships.UnitOfLevel(1), nullptr);
    EXPECT_EQ(ships.UnitOfLevel(1)->IconHidden(), "Ships/locked");
    EXPECT_EQ(ships.UnitOfLevel(1)->Price()->Q(), 1.1);
    EXPECT_EQ(ships.UnitOfLevel(1)->RequirementGold()->UnitLevel(), 2);
    // "priceInGems" is not in the JSON, so a non-null price shows that missing parts are completed
    // on this way of reading too.
    EXPECT_NE(ships.UnitOfLevel(1)->PriceInGems(), nullptr);

    ReferenceSlots board;
    EXPECT_EQ(Engine::ReadFields(board, Json(R"({"maxSlots": 12, "maxSpawns": 6,
        "offLineEarningGemsPrice": {"resourceId": "resources.gems", "amount": 20.0},
        "items": [{"id": "slots.usual", "type": 102}]})")), 0u);
    EXPECT_EQ(board.MaxSlots(), 12);
    EXPECT_EQ(board.MaxSpawns(), 6);
    EXPECT_EQ(board.OffLineEarningGemsPrice()->Amount(), 20.0);
    // The video price for offline earnings is missing from the JSON, yet it exists after reading,
    // like the missing prices of a ship.
    EXPECT_NE(board.OffLineEarningAdsPrice(), nullptr);
    EXPECT_EQ(board.Items().size(), 1u);
}

// ---- the price a ship is sold for ----

class ShipPriceChoice : public ShipWorld {
protected:
    void SetUp() override {
        // The base has to run first, since it creates the services and the cooldown resource that
        // the lines below rely on.
        ShipWorld::SetUp();
        // Level 5 is sold for a video while level 4 is the highest owned, for gold once level 3
        // was owned, else for gems.
        LoadShips(6, R"(, "price": {"resourceId": "resources.gold", "amount": 100.0, "q": 1.15},
            "priceAds": {"resourceId": "resources.videos", "placementId": "ship",
                         "requirement": {"timeResource": "resources.adsCooldown", "seconds": 60}},
            "priceInGems": {"resourceId": "resources.gems", "amount": 5.0},
            "requirementGoldPrice": {"unitLevel": 3}, "requirementAdsPriceUnit": {"unitLevel": 4})");
        ship = designer.UnitOfLevel(5);
        // The resource holds the time the cooldown started. One hour ago is well past the required
        // 60 seconds, so each test begins with the video ready unless it changes this value.
        resources.GetItem<DataResource>("resources.adsCooldown")->SetValue(Engine::WallClock::Now() - 3600.0);
    }

    ReferenceUnit* ship = nullptr;
};

TEST_F(ShipPriceChoice, VideoWhileTheRequiredLevelIsHighestThenGoldThenGems) {
    Own({1, 2, 3, 4});
    // The result is compared by address: GetPrice hands out one of the ship's own price objects.
    // Here the highest owned level is 4 as required, the ads service is available and the cooldown
    // is over, so the video comes before gold.
    EXPECT_EQ(ship->GetPrice(payer), ship->PriceAds());

    ads->available = false;
    EXPECT_EQ(ship->GetPrice(payer), ship->Price());

    // The service is made available again, so that in the next check only the newly owned level 5
    // can rule out the video.
    ads->available = true;
    Own({5}); // level 4 is no longer the highest
    EXPECT_EQ(ship->GetPrice(payer), ship->Price());
}

TEST_F(ShipPriceChoice, ARunningVideoCooldownFallsBackToGold) {
    Own({1, 2, 3, 4});
    // The same levels are owned as in the video case, but the cooldown starts now and its 60
    // seconds have not passed. Gold follows because level 3 was owned.
    resources.GetItem<DataResource>("resources.adsCooldown")->SetValue(Engine::WallClock::Now());
    EXPECT_EQ(ship->GetPrice(payer), ship->Price());
}

TEST_F(ShipPriceChoice, GemsBeforeTheGoldLevelWasOwned) {
    // The highest owned level is 2, which is neither the 4 the video needs nor the 3 that opens
    // gold, so gems are what remains.
    Own({1, 2});
    EXPECT_EQ(ship->GetPrice(payer), ship->PriceInGems());
}

// ---- lookups by level ----

TEST_F(ShipWorld, NextAndUpgradeKindsAreFoundByLevel) {
    LoadShips(3);
    EXPECT_EQ(designer.UnitOfLevel(1)->NextUnit(), designer.UnitOfLevel(2));
    EXPECT_EQ(designer.UnitOfLevel(2)->LevelUpUnit(), designer.UnitOfLevel(3));

    // Level 3 is the last ship loaded, so both lookups return null and log a warning. The numbers
    // at the end of the messages differ: NextUnit reports the level it looked for, 3 + 1 = 4,
    // while LevelUpUnit reports the ship's own level, 3.
    EXPECT_EQ(designer.UnitOfLevel(3)->NextUnit(), nullptr);
    EXPECT_TRUE(log.Contains("Next level not found: units.ship003: 4", LogLevel::Warning));
    EXPECT_EQ(designer.UnitOfLevel(3)->LevelUpUnit(), nullptr);
    EXPECT_TRUE(log.Contains("LevelUpUnit level not found: units.ship003: 3", LogLevel::Warning));

    // The player's records follow the same chain but return other player records, not designer
    // ships, and the last one again has no next.
    EXPECT_EQ(units.UnitOfLevel(2)->NextUnit(), units.UnitOfLevel(3));
    EXPECT_EQ(units.UnitOfLevel(3)->NextUnit(), nullptr);
}

TEST_F(ShipWorld, ALaterShipOfTheSameLevelWins) {
    ValueDict table = Json(R"({"items": [{"id": "a", "type": 101, "level": 2}, {"id": "b", "type": 101, "level": 2}]})");
    designer.Deserealize(&table);
    // Two records with one level are accepted, and the lookup returns the one further down the
    // table, so the order of the rows decides.
    EXPECT_EQ(designer.UnitOfLevel(2)->Id(), "b");
}

// ---- the level settings that apply now ----

class LevelSettingsWorld : public ShipWorld {
protected:
    void SetUp() override {
        ShipWorld::SetUp();
        LoadShips(6);
        std::vector<std::shared_ptr<ReferenceSettingsUnitLevel>> list;
        for (int64_t level : {1, 3, 5}) {
            auto record = std::make_shared<ReferenceSettingsUnitLevel>();
            record->SetLevel(level);
            // Gives quick-buy levels 1, 2 and 4 to the records of levels 1, 3 and 5. The levels
            // differ from record to record, so a test can tell by the ship sold which record was
            // chosen.
            record->SetFastBuyLevel(level == 1 ? 1 : level - 1);
            list.push_back(record);
        }
        levels.SetList(list);
    }
};

TEST_F(LevelSettingsWorld, TheUnbrokenRunOfOwnedLevelsChoosesTheSettings) {
    struct Case {
        std::set<int64_t> owned;
        int64_t expected;
    };
    // Levels are counted up from 1 until the first gap, and the highest record not above that
    // count applies. Owning 1, 2, 3 and 5 stops at 3 and gives record 3; owning 1 and 2 gives
    // record 1, as there is none for 2. Owning only 2 and 3 is a run of zero, which falls back to
    // record 1.
    for (const Case& c : {Case{{}, 1}, Case{{1}, 1}, Case{{1, 2}, 1}, Case{{1, 2, 3}, 3}, Case{{1, 2, 3, 5}, 3},
                          Case{{2, 3}, 1}, Case{{1, 2, 3, 4, 5}, 5}}) {
        // Own counters only grow, so every case needs a player collection of its own; otherwise
        // levels from an earlier case would still count as owned.
        DataUnits player;
        payer->collections[ReferenceType::Units] = &player;
        LoadNoUnits(player);
        for (int64_t level : c.owned) player.UnitOfLevel(level)->IncrementOwnNumber(false);
        // The helper takes no arguments: it reaches the level records and the player's ships
        // through the services, which is why the payer was pointed at this case's collection
        // first.
        ReferenceSettingsLevelHelper helper;
        ReferenceSettingsUnitLevel* current = helper.CurrentSettings();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->Level(), c.expected) << c.owned.size() << " levels owned";
        // The case's collection is destroyed at the end of this pass, so the payer gets the
        // fixture's collection back.
        payer->collections[ReferenceType::Units] = &units;
    }
}

TEST_F(LevelSettingsWorld, QuickBuySellsTheShipOfTheCurrentSettings) {
    Own({1, 2, 3});
    ReferenceSettingsLevelHelper helper;
    // The run of three owned levels selects record 3, whose quick-buy level is 3 - 1 = 2, and that
    // level is turned into the id of its ship.
    EXPECT_EQ(helper.CurrentFastBuyUnitId(), "units.ship002");
}

TEST_F(LevelSettingsWorld, WithoutTheFallbackRecordThereAreNoSettings) {
    // With an empty list not even the record for level 1 is left to fall back on. The helper then
    // returns null and an empty ship id and logs an error, so callers must be ready for both.
    levels.SetList({});
    ReferenceSettingsLevelHelper helper;
    EXPECT_EQ(helper.CurrentSettings(), nullptr);
    EXPECT_EQ(helper.CurrentFastBuyUnitId(), "");
    EXPECT_GT(log.Count(LogLevel::Error), 0u);
}

// ---- designer tool ----

TEST(ShipDesignerTool, NewItemNamesTheShipAfterTheLast) {
    LogCapture log;
    struct Case {
        int64_t last;
        const char* id;
    };
    // The new number is the last ship's level plus one, and the id is built from it, not from the
    // last id, which is just "x" here. Going from 9 to 10 checks that the padding shrinks:
    // "units.ship010".
    for (const Case& c : {Case{9, "units.ship010"}, Case{3, "units.ship004"}}) {
        ReferenceUnits ships;
        ValueDict table = Json(R"({"items": [{"id": "x", "level": )" + std::to_string(c.last) + "}]}");
        ships.Deserealize(&table);
        std::optional<ValueDict> item = ships.NewItem();
        ASSERT_TRUE(item);
        const std::string next = std::to_string(c.last + 1);
        EXPECT_EQ(*item->Find("id")->AsText(), c.id);
        EXPECT_EQ(*item->Find("level")->AsLong(), c.last + 1);
        EXPECT_EQ(*item->Find("name")->AsText(), std::string(c.id) + ".name");
        // A new item gets the slot picture as its main icon too, whereas a ship read without an
        // icon gets the plain "unit_5" form.
        EXPECT_EQ(*item->Find("icon")->AsText(), "UI/Icons/Units/unit_" + next + "_slot");
        EXPECT_EQ(*item->Find("iconSlot")->AsText(), "UI/Icons/Units/unit_" + next + "_slot");
        EXPECT_EQ(*item->Find("iconAction")->AsText(), "UI/Icons/Units/unit_" + next + "_track");
        EXPECT_EQ(*item->Find("iconHidden")->AsText(), "UI/Icons/Units/unit_" + next + "_hidden");
    }
    // An empty table has no last ship to continue from, so no item is offered.
    EXPECT_FALSE(ReferenceUnits().NewItem());
}

// ---- box tables ----

std::shared_ptr<CaseItemGenerationSettings> Row(int64_t level, int64_t weight) {
    auto row = std::make_shared<CaseItemGenerationSettings>();
    row->SetLevel(level);
    row->SetWeight(weight);
    return row;
}

TEST(BoxTable, GenerateWalksDownFromTheTotal) {
    ReferenceSettingsUnitLevel settings;
    settings.SetCasesUsual({Row(1, 1), Row(2, 3)});
    settings.SetCasesGold({Row(7, 1)});
    struct Case {
        float draw;
        int64_t level;
    };
    // Over weights 1 and 3 the draw runs from 0 to 4: the first row takes the top quarter.
    for (const Case& c : {Case{4.0f, 1}, Case{3.0f, 1}, Case{2.99f, 2}, Case{0.0f, 2}}) {
        // The scripted source is not passed to Generate; it stands in for the shared random source
        // while it lives. One is made per pass, so that each draw is the first one taken and
        // ranges holds the range asked for in that pass.
        ScriptedRandom random({c.draw});
        CaseItemGenerationSettings* row = settings.Generate(false);
        ASSERT_NE(row, nullptr);
        // Each row's weight is taken off the total, and the first row whose remainder is not above
        // the draw wins. Row 1 leaves 4 - 1 = 3, so 3.0 still belongs to it; 2.99 goes on to row
        // 2, which leaves 0 and so also catches a draw of exactly 0.
        EXPECT_EQ(row->Level(), c.level) << "draw " << c.draw;
        EXPECT_EQ(random.ranges.front(), std::make_pair(0.0f, 4.0f));
    }
    ScriptedRandom random({0.5f});
    // True selects the gold table, whose only row leaves 1 - 1 = 0, below the draw of 0.5. Once
    // that table is emptied the result is null, even though the usual table still has rows.
    EXPECT_EQ(settings.Generate(true)->Level(), 7);
    settings.SetCasesGold({});
    EXPECT_EQ(settings.Generate(true), nullptr);
}

TEST(BoxTable, EachRowComesWithItsShareOfTheWeights) {
    ReferenceSettingsUnitLevel settings;
    settings.SetCasesUsual({Row(1, 1), Row(2, 3)});
    // The fixed seed makes the run repeat exactly, so the limits below cannot fail by chance from
    // one run to the next.
    Engine::Random::Seed(17);
    int first = 0;
    int second = 0;
    for (int i = 0; i < 8000; ++i) (settings.Generate(false)->Level() == 1 ? first : second)++;
    const double ratio = static_cast<double>(second) / first;
    // Weights 1 and 3 should give about 2000 and 6000 of the 8000 draws, a ratio of 3; the limits
    // allow a tenth either way.
    EXPECT_GT(ratio, 2.7);
    EXPECT_LT(ratio, 3.3);
}

TEST(BoxTable, RowsAreNamedAfterTheirShipAndWeight) {
    LogCapture log;
    ValueDict json = Json(R"({"id": "any", "level": 3, "weight": 10})");
    auto row = MakeReference<CaseItemGenerationSettings>(&json);
    // The id in the JSON is overwritten: both id and name are made from the level and the weight,
    // so rows with equal values share an id.
    EXPECT_EQ(row->Id(), "Unit 3 = 10");
    EXPECT_EQ(row->Name(), "Unit 3 = 10");
}

TEST(BoxTable, LevelSettingsReadIntoTheirDesignedRowsOnly) {
    LogCapture log;
    ReferenceSettingsUnitLevel settings;
    settings.SetCasesUsual({Row(1, 1)});
    settings.SetCasesGold({Row(4, 1), Row(5, 1)});
    settings.SetGeneratorEnabled(false);
    ValueDict json = Json(R"({"id": "levelSettings.3", "maxUnitLevel": 3, "usualTimer": 12, "fastBuyLevel": 2,
        "casesUsual": [{"level": 2, "weight": 5}, {"level": 3, "weight": 5}],
        "casesGold": [{"level": 6, "weight": 2}]})");
    // Rows are read into the ones already there, by position, and their number does not change.
    // The second usual row in the JSON is dropped because only one exists, and the second gold row
    // keeps level 5 because the JSON has nothing for it.
    settings.Deserealize(&json);
    EXPECT_EQ(settings.Level(), 3);
    EXPECT_EQ(settings.UsualTimer(), 12);
    EXPECT_EQ(settings.FastBuyLevel(), 2);
    ASSERT_EQ(settings.CasesUsual().size(), 1u);
    EXPECT_EQ(settings.CasesUsual()[0]->Level(), 2);
    ASSERT_EQ(settings.CasesGold().size(), 2u);
    EXPECT_EQ(settings.CasesGold()[0]->Level(), 6);
    EXPECT_EQ(settings.CasesGold()[0]->Weight(), 2);
    EXPECT_EQ(settings.CasesGold()[1]->Level(), 5);
    // The flag was switched off before reading and the JSON does not mention it, so it has to stay
    // off. It is not written either, so it does not travel with the stored settings.
    EXPECT_FALSE(settings.GeneratorEnabled());

    ValueDict written = settings.Serialize();
    for (const char* key : {"maxUnitLevel", "usualTimer", "fastBuyLevel", "casesUsual", "casesGold"})
        EXPECT_TRUE(written.Contains(key)) << key;
    EXPECT_FALSE(written.Contains("generatorActive"));
}

} // namespace
