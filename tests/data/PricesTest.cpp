/*
 * Checks what a price record costs, how it is paid and how it is read from designer data. The
 * tests build records with the Price helper, use the payer, resources and test doubles that
 * PriceWorld supplies, and then look at the balance, the recorded currency events and the captured
 * log. Ad prices go through the same Check and Pay calls, but a cooldown on a manual clock gates
 * them and a callback delivers their outcome. The list tests cover all-or-nothing payment and the
 * two forms of designer data, which differ in the fields they carry.
 */
#include "PriceDoubles.h"

#include "data/prices/ReferencePriceAds.h"
#include "data/prices/ReferencePriceDependence.h"
#include "data/prices/ReferencePriceGeometryProgression.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/prices/ReferencePriceTable.h"
#include "data/prices/ReferencePrices.h"
#include "data/reference/ReferenceResources.h"
#include "data/rewards/ReferenceRewardResource.h"
#include "data/rewards/ReferenceRewardSlot.h"
#include "data/rewards/ReferenceRewardSpawn.h"
#include "engine/Fields.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/ManualClock.h"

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

// Builds a record of class T from the four values the tests vary. The resource type is not among
// them, so a record keeps its class default until a test calls SetResourceType, as the ship test
// does to pay in Units. Returning the concrete class gives callers its own setters, such as SetQ
// or SetAmounts.
template <class T = ReferencePriceResource>
std::shared_ptr<T> Price(const std::string& id, const std::string& resourceId, double amount,
                         const std::string& category = "shop") {
    auto price = std::make_shared<T>();
    price->SetId(id);
    price->SetResourceId(resourceId);
    price->SetAmount(amount);
    price->SetCategory(category);
    return price;
}

// ---- amounts ----

class PriceAmounts : public PriceWorld {
protected:
    // The base SetUp comes first because the payer is used right after it. The bonus record starts
    // without a grade, and the test of a line without a grade relies on that, so do not give it
    // one here.
    void SetUp() override {
        PriceWorld::SetUp();
        payer->collections[ReferenceType::PermatentBonuses] = &bonuses;
        discount = AddRecord<PermanentBonus>(bonuses, "permanentBonuses.unitsDiscount");
    }
    // Installs a new Settings object on each call, so no setting of an earlier case stays behind.
    // The value is the fraction taken off: 0.25 turns 1000 into 750.
    void SetDiscount(float d) {
        discount->grade = std::make_shared<Settings>();
        discount->grade->Set(SettingName::Discount, std::make_shared<Clamper>(d));
    }

    // The payer's collection map holds the address of this member, so it must stay in place for as
    // long as a test asks the payer for amounts.
    PermanentBonuses bonuses;
    PermanentBonus* discount = nullptr;
};

TEST_F(PriceAmounts, DiscountIsTakenInSinglePrecisionAndRoundedHalfToEven) {
    struct Case {
        double amount;
        float discount;
        double expected;
    };
    // The rows with a discount of one half tell the rounding rules apart. 5 gives 2.5 and becomes
    // 2, 7 gives 3.5 and becomes 4, and -5 gives -2.5 and becomes -2. Rounding halves away from
    // zero would give 3 and -3, and cutting off the fraction would turn 3.5 into 3.
    for (const Case& c : {Case{1000, 0.25f, 750}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{10, 0.1f, 9},
                          Case{-5, 0.5f, -2}}) {
        SetDiscount(c.discount);
        auto price = Price("prices.ship", "resources.gold", c.amount);
        price->SetDiscountId("permanentBonuses.unitsDiscount");
        EXPECT_EQ(price->GetAmount(payer), c.expected) << c.amount << " less " << c.discount;
    }
    // No discount named: the amount as it stands, fraction included.
    EXPECT_EQ(Price("prices.plain", "resources.gold", 2.5)->GetAmount(payer), 2.5);
}

// Naming a discount is enough to turn rounding on, even when no discount applies: 99.5 becomes 100
// here, while the record without a discount id in the test above keeps its 2.5.
TEST_F(PriceAmounts, LineWithoutGradeOrDiscountSettingChargesTheFullAmount) {
    auto price = Price("prices.ship", "resources.gold", 99.5);
    price->SetDiscountId("permanentBonuses.unitsDiscount");
    EXPECT_EQ(price->GetAmount(payer), 100); // no current grade: no discount, still a whole number
    discount->grade = std::make_shared<Settings>();
    // A grade that holds another setting must not pass for a discount. Were the 0.5 of Earning
    // taken off, 99.5 would fall to 49.75 and round to 50 instead of 100.
    discount->grade->Set(SettingName::Earning, std::make_shared<Clamper>(0.5f));
    EXPECT_EQ(price->GetAmount(payer), 100);

    LogCapture log;
    // A discount id with no record behind it is reported by name as an error, yet the price still
    // answers with the full rounded amount rather than with zero.
    price->SetDiscountId("permanentBonuses.missing");
    EXPECT_EQ(price->GetAmount(payer), 100);
    EXPECT_TRUE(log.Contains("permanentBonuses.missing", LogLevel::Error));
}

TEST_F(PriceAmounts, DependentAmountsFollowTheCountOfTheRecordTheyNameAndNotOfAnother) {
    auto geometric = Price<ReferencePriceGeometryProgression>("prices.ship", "resources.gold", 100);
    geometric->SetQ(1.15);
    geometric->SetDependenceReferenceId("units.ship002");
    auto table = Price<ReferencePriceTable>("prices.slot", "resources.gems", 0);
    table->SetAmounts({10, 20, 30});
    table->SetDependenceReferenceId("units.ship002");
    // This count makes a mix-up visible. If the 5 were read instead of the count of ship002, the
    // geometric price would be 100 * 1.15^5, rounded to 201, in every row below.
    payer->dependences[{ReferenceType::Units, "units.ship001"}] = 5; // not the one named

    struct Case {
        int64_t count;
        double geometric;
        double table;
    };
    // The geometric price is the amount times q to the power of the count, rounded: count 2 gives
    // 132.25 and so 132, and count -1 gives 86.96 and so 87. The table uses the count as an index
    // and holds it within its ends, so -1 reads the first entry and 7 the last. The counts go up
    // and down on the same two records, so an amount kept from an earlier call would show.
    for (const Case& c : {Case{0, 100, 10}, Case{2, 132, 30}, Case{1, 115, 20}, Case{-1, 87, 10}, Case{7, 266, 30}}) {
        payer->dependences[{ReferenceType::Units, "units.ship002"}] = c.count;
        EXPECT_EQ(geometric->GetAmount(payer), c.geometric) << c.count;
        EXPECT_EQ(table->GetAmount(payer), c.table) << c.count;
    }

    auto empty = Price<ReferencePriceTable>("prices.empty", "resources.gems", 50);
    // A table without entries costs nothing; its plain amount of 50 is not used as a fallback.
    EXPECT_EQ(empty->GetAmount(payer), 0);
    // The geometric price grows from the discounted amount.
    SetDiscount(0.25f);
    geometric->SetDiscountId("permanentBonuses.unitsDiscount");
    geometric->SetQ(2);
    payer->dependences[{ReferenceType::Units, "units.ship002"}] = 1;
    // The discount applies first: 100 less a quarter is 75, and 75 * 2^1 is 150.
    EXPECT_EQ(geometric->GetAmount(payer), 150);
}

// ---- paying and the currency events ----

using PricePayment = PriceWorld;

TEST_F(PricePayment, ResourcePriceChecksPaysAndReportsItsCurrency) {
    struct Case {
        const char* resourceId;
        const char* category;
        double value;
        bool paid;
        const char* event; // "" for none
        bool categoryError;
    };
    // The first two rows fix the limit: 49 is too little for a price of 50, and exactly 50 is
    // enough and leaves zero. The two rows without a category differ in the resource. Premium has
    // a currency event that cannot be sent without a category, which is an error, while cooldown
    // has no event and so needs none. The payment goes through in both.
    const Case cases[] = {
        {"resources.gold", "shop", 49, false, "", false},
        {"resources.gold", "shop", 50, true, "soft_currency", false},
        {"resources.gems", "shop", 80, true, "hard_currency", false},
        {"resources.premium", "shop", 50, true, "upgrade_point_currency", false},
        {"resources.premium", "", 50, true, "", true},
        {"resources.cooldown", "", 50, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resourceId) + " at " + std::to_string(c.value));
        // All rows share one world and one analytics double, so the events of the row before must
        // be dropped, or the count of one event below would be wrong.
        analitycs->events.clear();
        Resource(c.resourceId).SetValue(c.value);
        auto price = Price("prices.item", c.resourceId, 50, c.category);
        LogCapture log;

        EXPECT_EQ(price->Pay(payer, nullptr), c.paid);
        EXPECT_EQ(Resource(c.resourceId).Value(), c.paid ? c.value - 50 : c.value);
        if (*c.event) {
            ASSERT_EQ(analitycs->events.size(), 1u);
            EXPECT_EQ(analitycs->events[0].name, c.event);
            EXPECT_EQ(analitycs->events[0].parameters,
                      (ValueDict{{"category", Value("shop")}, {"item_id", Value("prices.item")}, {"value", Value(50.0)}}));
        } else {
            EXPECT_TRUE(analitycs->events.empty());
        }
        // The count is exact, so an extra error fails the row as well. The capture starts just
        // before Pay and therefore holds nothing from the set-up.
        EXPECT_EQ(log.Count(LogLevel::Error), c.categoryError ? 1u : 0u);
        if (c.categoryError) {
            EXPECT_TRUE(log.Contains("prices.item", LogLevel::Error));
        }
    }
}

TEST_F(PricePayment, EventCarriesTheDiscountedAmountAndNoAnalyticsServiceIsNoError) {
    PermanentBonuses bonuses;
    payer->collections[ReferenceType::PermatentBonuses] = &bonuses;
    auto* line = AddRecord<PermanentBonus>(bonuses, "permanentBonuses.unitsDiscount");
    line->grade = std::make_shared<Settings>();
    line->grade->Set(SettingName::Discount, std::make_shared<Clamper>(0.5f));
    Resource("resources.gold").SetValue(100);
    auto price = Price("prices.ship", "resources.gold", 70);
    price->SetDiscountId("permanentBonuses.unitsDiscount");

    ASSERT_TRUE(price->Pay(payer, nullptr));
    EXPECT_EQ(Resource("resources.gold").Value(), 65);
    ASSERT_EQ(analitycs->events.size(), 1u);
    // The event reports what was really charged, 70 less a half, and not the amount written in the
    // record.
    EXPECT_EQ(*analitycs->events[0].parameters.Find("value"), Value(35.0));

    // The step after Destroy lets the removal take effect before the second payment. That payment
    // must still take its 35, from 65 down to 30, and log no error, since analytics is optional
    // for paying.
    world.Destroy(analitycs->Owner());
    world.Step(1.0 / 60.0);
    LogCapture log;
    EXPECT_TRUE(price->Pay(payer, nullptr));
    EXPECT_EQ(Resource("resources.gold").Value(), 30);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PricePayment, MissingPayingRecordFailsTheCheckAndPaysNothing) {
    LogCapture log;
    auto price = Price("prices.item", "resources.none", 5);
    EXPECT_FALSE(price->Pay(payer, nullptr));
    EXPECT_TRUE(log.Contains("Resource ID: resources.none was not found!", LogLevel::Error));
    EXPECT_TRUE(analitycs->events.empty());

    // Without a payer, or without a collection of the kind, the same answer.
    log.Clear();
    price->SetResourceType(ReferenceType::Longs);
    EXPECT_FALSE(price->Check(payer));
    EXPECT_FALSE(price->Check(nullptr));
    // Do is called here without a successful Check before it. With no payer it has to return after
    // logging, so the three calls since Clear leave three error lines.
    price->Do(nullptr, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// Here the price is paid in ships rather than currency. The text shows ships held over ships
// needed, and that form depends on the designer ship being found in the container. Paying takes
// the needed count from the record: 3 less 2 leaves 1.
TEST_F(PricePayment, ShipPriceCountsTheShipsHeldAndTakesThem) {
    Ships ships;
    payer->collections[ReferenceType::Units] = &ships;
    AddRecord<Ship>(ships, "units.ship001")->amount = 1;
    ReferenceResources designerShips;
    auto ship = std::make_shared<ReferenceResource>();
    ship->SetId("units.ship001");
    designerShips.SetList({ship});
    container->collections[ReferenceType::Units] = &designerShips;

    auto price = Price("prices.merge", "units.ship001", 2);
    price->SetResourceType(ReferenceType::Units);
    EXPECT_EQ(price->GetAmountString(payer), "1/2");
    EXPECT_FALSE(price->Pay(payer, nullptr));
    ships.GetItem<Ship>("units.ship001")->amount = 3;
    EXPECT_EQ(price->GetAmountString(payer), "3/2");
    EXPECT_TRUE(price->Pay(payer, nullptr));
    EXPECT_EQ(ships.GetItem<Ship>("units.ship001")->amount, 1);

    // Without the designer ship only the amount shows; a currency shows its short money text.
    LogCapture log;
    container->collections.erase(ReferenceType::Units);
    // This must be a new record, because the earlier price has already looked up its designer ship
    // and keeps the result after the collection is erased. The new one finds no ship and falls
    // back to its bare amount, 2.5, without rounding.
    auto unknown = Price("prices.merge", "units.ship001", 2.5);
    unknown->SetResourceType(ReferenceType::Units);
    EXPECT_EQ(unknown->GetAmountString(payer), "2.5");
    EXPECT_EQ(price->GetAmountString(payer), "1/2"); // the designer ship found before stays known
    // The short money text drops the fraction instead of rounding it, so 250.9 reads 250 and not
    // 251.
    EXPECT_EQ(Price("prices.gold", "resources.gold", 250.9)->GetAmountString(payer), "250");
}

TEST_F(PricePayment, IconFallsBackToThePaidResource) {
    ReferenceResources designerResources;
    auto gold = std::make_shared<ReferenceResource>();
    gold->SetId("resources.gold");
    gold->SetIcon("icons/gold");
    designerResources.SetList({gold});
    container->collections[ReferenceType::Resources] = &designerResources;

    auto price = Price("prices.item", "resources.gold", 5);
    EXPECT_EQ(price->Icon(), "icons/gold");
    // GetIcon joins the resource's icon and the given parts with underscores, and an empty part
    // adds no underscore. If the resource is not found, the result is an empty string rather than
    // a bare suffix, as the orphan record shows.
    EXPECT_EQ(price->GetIcon("big", ""), "icons/gold_big");
    EXPECT_EQ(price->GetIcon("big", "hd"), "icons/gold_big_hd");
    price->SetIcon("icons/own");
    EXPECT_EQ(price->Icon(), "icons/own");
    EXPECT_EQ(price->GetIcon("big", ""), "icons/gold_big"); // the variant is always the resource's

    LogCapture log;
    auto orphan = Price("prices.item", "resources.none", 5);
    EXPECT_EQ(orphan->Icon(), "");
    EXPECT_EQ(orphan->GetIcon("big", ""), "");
    EXPECT_EQ(orphan->Type(), ReferenceType::Prices);
}

// ---- rewarded-ad prices ----

class AdPrices : public PriceWorld {
protected:
    // The clock is set and one frame is run before the price is used, so the game time is 1000
    // from the start. The cooldown resource is still 0 then, and 0 + 15 lies before 1000, so a
    // first ad is not held back by the cooldown.
    void SetUp() override {
        PriceWorld::SetUp();
        clock.Set(1000);
        world.Step(1.0 / 60.0);
        price = Price<ReferencePriceAds>("prices.ads", "resources.gold", 0, "");
        price->SetPlacementId("rewarded_close");
        price->Requirement()->SetTimeResource("resources.cooldown");
        price->Requirement()->SetSeconds(15);
    }
    // Moves the clock and runs one frame, so that the world has taken up the new time before the
    // test goes on.
    void At(double seconds) {
        clock.Set(seconds);
        world.Step(1.0 / 60.0);
    }

    Engine::ManualClock clock;
    std::shared_ptr<ReferencePriceAds> price;
};

// Pay returning true means that the ad was started, not that it was watched. The callback stays
// silent until Finish reports the result, so a caller must grant rewards from the callback and not
// from the return value.
TEST_F(AdPrices, PaysAtOnceAndTheOutcomeArrivesLater) {
    std::vector<bool> outcomes;
    double cooldownWhenShown = -1;
    LogCapture log;
    ASSERT_TRUE(price->Pay(payer, [&](bool watched) { outcomes.push_back(watched); }));
    cooldownWhenShown = Resource("resources.cooldown").Value();
    EXPECT_EQ(cooldownWhenShown, 1000); // restarted before the ad was shown
    EXPECT_EQ(ads->asked, std::vector<std::string>{"rewarded_close"});
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rewarded_close"});
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(analitycs->events.empty()); // an ad is no currency payment, even on gold
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    At(1010);
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(price->GetAmountString(payer), "label_free");
}

TEST_F(AdPrices, CooldownAndAvailabilityGateTheAd) {
    Resource("resources.cooldown").SetValue(990);
    EXPECT_FALSE(price->Pay(payer, nullptr)); // 990 + 15 is not before 1000
    EXPECT_TRUE(ads->asked.empty());

    // At 1006 the cooldown is over, since 990 + 15 is 1005. What stops the ad now is the service,
    // which is asked once and shows nothing. The refused attempt must leave the cooldown at 990,
    // or the player would wait again without having seen an ad.
    At(1006);
    ads->available = false;
    EXPECT_FALSE(price->Pay(payer, nullptr));
    EXPECT_EQ(ads->asked.size(), 1u);
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(Resource("resources.cooldown").Value(), 990); // nothing restarted

    ads->available = true;
    std::vector<bool> outcomes;
    EXPECT_TRUE(price->Pay(payer, [&](bool watched) { outcomes.push_back(watched); }));
    // An ad that was broken off still costs the waiting time: the cooldown restarted at 1006 when
    // Pay succeeded, so the next ad must wait until after 1021.
    ads->Finish(false);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(price->Check(payer)); // the cooldown runs again
}

TEST_F(AdPrices, WithoutAnAdsServiceTheAdCannotBePaid) {
    world.Destroy(ads->Owner());
    world.Step(1.0 / 60.0);
    LogCapture log;
    EXPECT_FALSE(price->Pay(payer, nullptr));
    EXPECT_TRUE(log.Contains("prices.ads", LogLevel::Error));
    // The time would allow this ad, as the cooldown is 0. The failed attempt must not start a
    // wait, so the resource keeps its value.
    EXPECT_EQ(Resource("resources.cooldown").Value(), 0);
}

// ---- price lists ----

using PriceLists = PriceWorld;

TEST_F(PriceLists, ListIsPaidWholeOrNotAtAll) {
    Resource("resources.gold").SetValue(100);
    Resource("resources.gems").SetValue(5);
    Resource("resources.premium").SetValue(100);
    ReferencePrices list;
    // The unaffordable price stands in the middle, with payable ones on both sides. Paying one by
    // one would already have taken the 30 gold before reaching the gems, so the unchanged balances
    // show that the whole list is checked first.
    list.SetList({Price("prices.a", "resources.gold", 30), Price("prices.b", "resources.gems", 10),
                  Price("prices.c", "resources.premium", 10)});
    EXPECT_FALSE(list.Pay(payer));
    EXPECT_EQ(Resource("resources.gold").Value(), 100);
    EXPECT_EQ(Resource("resources.premium").Value(), 100);
    EXPECT_TRUE(analitycs->events.empty());

    Resource("resources.gems").SetValue(10);
    EXPECT_TRUE(list.Pay(payer));
    EXPECT_EQ(Resource("resources.gold").Value(), 70);
    EXPECT_EQ(Resource("resources.gems").Value(), 0);
    EXPECT_EQ(Resource("resources.premium").Value(), 90);
    EXPECT_EQ(analitycs->events.size(), 3u);

    EXPECT_TRUE(ReferencePrices().Pay(payer));
}

TEST_F(PriceLists, PricesOnOneRecordMustBeAffordableTogether) {
    Resource("resources.gold").SetValue(80);
    ReferencePrices list;
    list.SetList({Price("prices.a", "resources.gold", 50), Price("prices.b", "resources.gold", 50)});
    // Amounts on the same record are added up before they are compared: 50 + 50 is more than 80.
    // Checking each price by itself would pass both and overdraw the gold.
    EXPECT_FALSE(list.Pay(payer)); // each alone is affordable
    EXPECT_EQ(Resource("resources.gold").Value(), 80);
    Resource("resources.gold").SetValue(100);
    EXPECT_TRUE(list.Pay(payer));
    EXPECT_EQ(Resource("resources.gold").Value(), 0);
}

TEST_F(PriceLists, JsonFormBuildsEachRecordByItsTypeTag) {
    LogCapture log;
    ReferencePrices list;
    const ValueDict json = Json(R"({"type": 5, "items": [
        {"id": "prices.a", "priceType": "price.resource", "resourceType": 1, "resourceId": "resources.gold", "amount": 5.0},
        {"id": "prices.b", "priceType": "price.resources"},
        {"id": "prices.c", "priceType": "reward.stats"},
        {"id": "prices.d", "priceType": "price.ads", "placementId": "rewarded",
         "requirement": {"id": "requirements.cooldown", "timeResource": "resources.cooldown", "seconds": 30}},
        {"id": "prices.e", "priceType": "reward.slot"},
        {"id": "prices.f", "priceType": "reward.spawn"},
        {"id": "prices.g", "priceType": "reward.resource"}]})");
    list.Deserealize(&json);
    EXPECT_TRUE(log.Contains("Try create price 'reward.stats'! Result: ", LogLevel::Error));
    const auto& prices = list.List();
    // The entry with the unknown tag is dropped and the later ones move up, so index 2 is prices.d
    // and not prices.c. The tags price.resource and price.resources both give the same class.
    ASSERT_EQ(prices.size(), 6u);
    const std::vector<const std::type_info*> classes = {
        &typeid(ReferencePriceResource), &typeid(ReferencePriceResource), &typeid(ReferencePriceAds),
        &typeid(ReferenceRewardSlot), &typeid(ReferenceRewardSpawn), &typeid(ReferenceRewardResource)};
    for (size_t i = 0; i < prices.size(); ++i) EXPECT_EQ(typeid(*prices[i]), *classes[i]) << prices[i]->Id();
    EXPECT_EQ(prices[0]->Amount(), 5.0);
    auto* ad = dynamic_cast<ReferencePriceAds*>(prices[2].get());
    EXPECT_EQ(ad->PlacementId(), "rewarded");
    EXPECT_EQ(ad->Requirement()->Seconds(), 30);
    EXPECT_EQ(ad->Requirement()->TimeResource(), "resources.cooldown");
    EXPECT_EQ(list.Type(), ReferenceType::Prices);
}

TEST_F(PriceLists, DependentPricesWriteTheirKeysAndComeBackAsPlainResourcePrices) {
    auto geometric = Price<ReferencePriceGeometryProgression>("prices.ship", "resources.gold", 100);
    geometric->SetQ(1.15);
    geometric->SetTextLeft("label_buy");
    const ValueDict json = geometric->Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "resourceType",
                                                    "resourceId", "amount", "priceType", "category", "discountId",
                                                    "dependenceReferenceType", "dependenceReferenceId", "q"}));
    EXPECT_EQ(*json.Find("type"), Value(int64_t{5}));
    EXPECT_EQ(*json.Find("priceType"), Value("price.resource.geometryProgression"));
    EXPECT_EQ(*json.Find("q"), Value(1.15));

    auto copy = geometric->Clone();
    // The clone is made as a plain resource price. It keeps the id, amount and category, but the
    // class with its growth by q is gone, so a clone must not stand in for a geometric price.
    EXPECT_EQ(typeid(*copy), typeid(ReferencePriceResource));
    EXPECT_EQ(copy->Id(), "prices.ship");
    EXPECT_EQ(copy->Amount(), 100);
    EXPECT_EQ(copy->Category(), "shop");
    EXPECT_EQ(copy->TextLeft(), ""); // labels and colour are not in the JSON

    auto table = Price<ReferencePriceTable>("prices.slot", "resources.gems", 0);
    EXPECT_EQ(*table->Serialize().Find("priceType"), Value("price.resource"));
    ReferencePrices list;
    list.Update(table->Serialize());
    ASSERT_EQ(list.List().size(), 1u);
    EXPECT_EQ(typeid(*list.List()[0]), typeid(ReferencePriceResource));
}

TEST_F(PriceLists, DesignerFileChoosesClassesByTypeTagAndWritesThemBack) {
    LogCapture log;
    ReferencePrices list;
    const ValueDict fields = Json(R"({"type": 5, "items": [
        {"priceType": "price.resource", "id": "prices.a", "resourceId": "resources.gold", "amount": 5.0,
         "textLeft": "label_buy", "color": [1.0, 0.0, 0.0, 1.0], "category": "shop"},
        {"priceType": "price.ads", "id": "prices.b", "placementId": "rewarded",
         "requirement": {"timeResource": "resources.cooldown", "seconds": 30}},
        {"priceType": "price.unknown"}]})");
    // An unknown tag is logged and its entry left out, but it does not raise the value ReadFields
    // returns. A caller that looks at the result alone will not notice the dropped entry.
    EXPECT_EQ(Engine::ReadFields(list, fields), 0u);
    EXPECT_TRUE(log.Contains("Try create price 'price.unknown'! Result: ", LogLevel::Error));
    ASSERT_EQ(list.List().size(), 2u);
    EXPECT_EQ(list.List()[0]->TextLeft(), "label_buy");
    EXPECT_EQ(list.List()[0]->Color(), glm::vec4(1, 0, 0, 1));
    auto* ad = dynamic_cast<ReferencePriceAds*>(list.List()[1].get());
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->Requirement()->Seconds(), 30);
    EXPECT_EQ(ad->AmountText(), "label_free");

    // Written back, each element names its class, so the file reads back the same.
    const ValueDict written = Engine::WriteFields(list);
    ReferencePrices again;
    EXPECT_EQ(Engine::ReadFields(again, written), 0u);
    ASSERT_EQ(again.List().size(), 2u);
    EXPECT_EQ(typeid(*again.List()[1]), typeid(ReferencePriceAds));
    EXPECT_EQ(again.List()[0]->Serialize(), list.List()[0]->Serialize());
    // Comparing the written fields covers the label and the colour too, which the Serialize
    // comparison above cannot see because that form leaves them out.
    EXPECT_EQ(Engine::WriteFields(again), written);
}

// JSON has one kind of number: an amount written without a fraction costs that amount in both
// forms of designer data, rather than nothing.
TEST_F(PriceLists, AWholeAmountCostsThatAmountInBothForms) {
    LogCapture log;
    const char* const text = R"({"type": 5, "items": [
        {"id": "prices.ship", "priceType": "price.resource", "resourceType": 1, "resourceId": "resources.gold",
         "amount": 150}]})";
    ReferencePrices fromJson;
    const ValueDict json = Json(text);
    fromJson.Deserealize(&json);
    ReferencePrices fromFields;
    EXPECT_EQ(Engine::ReadFields(fromFields, Json(text)), 0u);
    for (ReferencePrices* list : {&fromJson, &fromFields}) {
        ASSERT_EQ(list->List().size(), 1u);
        EXPECT_EQ(list->List()[0]->Amount(), 150.0);
    }
    // The capture began before both reads, so this line covers the dictionary form and the field
    // form alike.
    EXPECT_FALSE(log.Contains("Can't convert 'amount'"));

    Resource("resources.gold").SetValue(100);
    // The balance of 100 lies between the two outcomes: a price of 150 is refused, while an amount
    // wrongly read as 0 would be paid and return true.
    EXPECT_FALSE(fromJson.Pay(payer)) << "the ship is not free";
    EXPECT_EQ(Resource("resources.gold").Value(), 100);
}

} // namespace
