// The in-game shop: what an ItemShopBuy from a shop row buys, what follows it (the upgrade offer,
// the congratulation) and the buy sound.

#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/editions/idle_merge/EditionFixture.h"

#include "core/bus/EventsQueue.h"
#include "core/contracts/IProfileCommon.h"
#include "core/contracts/ISounds.h"
#include "core/types/Page.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/InGameShopTessarks.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceTimeWarps.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Qorv;
using QorvPriceTest::AddRecord;
using QorvPriceTest::AdsService;
using QorvPriceTest::Container;
using QorvPriceTest::Json;
using QorvEditionTest::ReadUsualSlots;
using QorvEditionTest::RecordDependence;
using QorvEditionTest::ShipId;
using QorvTest::TestService;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

// The ids serve both as keys in the designer JSON built in SetUp and as lookups in the player's
// data. The expected error texts and the icon path further down repeat the track and warp ids as
// literals, so a change here has to be made there too.
const std::string Track = "permanentBonuses.trackEarning";
const std::string Discount = "permanentBonuses.unitsDiscount";
const std::string Warp = "timeWarps.hours4";

// The profile service as the shop and the prices reach it.
class Profile : public StaticBehaviour, public IProfileCommon {
public:
    using IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    // The record is looked up in the profile's own collections; for a type that SetUp did not
    // register, RecordDependence is handed a null collection.
    int64_t GetDependence(ReferenceType type, const std::string& id) override {
        return RecordDependence(GetDatas(type), id);
    }
    // find is used rather than the index operator, so asking for an unregistered type returns null
    // and leaves the map without an empty entry.
    DataCollection* GetDatas(ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }
    // The save and load calls are stubs: the fixture fills the player's collections directly, so
    // no state passes through the profile's JSON.
    void Deserealize(const Engine::ValueDict&) override {}
    Engine::ValueDict Serialize() override { return {}; }
    std::string GetJSON() override { return {}; }
    Engine::ValueDict GetJSONValues() override { return {}; }

    // Borrowed pointers to collections that are members of ShopWorld; they have to outlive this
    // component.
    std::map<ReferenceType, DataCollection*> collections;
};

class Sounds : public StaticBehaviour, public ISounds {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    // Records the id and returns no audio source. The tests compare the whole list with what they
    // expect, so a sound played twice fails them just as a missing one does.
    Engine::Audio::AudioSource* Play(int id, const MessageParameters&) override {
        played.push_back(id);
        return nullptr;
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    std::vector<int> played;
};

// Builds one grade record with a gold price and a single setting. The id is reused for the price,
// so the track line's grade 1 becomes "permanentBonuses.trackEarning.1" with the price id
// "permanentBonuses.trackEarning.1.price", amount 50.000000 and current value 0.250000. Strings go
// in unescaped, so an id must not contain quotes.
std::string GradeJson(const std::string& id, int grade, double price, int settingName, double value) {
    return R"({"id": ")" + id + R"(", "type": 105, "grade": )" + std::to_string(grade) +
           R"(, "description": "", "price": {"id": ")" + id + R"(.price", "type": 5, "resourceType": 1,
           "resourceId": "resources.gold", "amount": )" + std::to_string(price) + R"(, "category": "", "discountId": ""},
           "settings": {"items": [{"id": "settings.x", "type": 9, "settingName": )" + std::to_string(settingName) +
           R"(, "value": {"min": 0.0, "current": )" + std::to_string(value) + R"(, "max": 1.0}}], "type": 9}})";
}

// Eight ship kinds for gold (100 x 1.15^bought), a video or 5 gems; level settings for level 1
// (the fallback) and level 7; the track earning line (grade 1 for 50 gold), the ship discount line
// (grade 0 only), a time warp for 20 gems; a free board of 4 slots. The UI, sound, ads and events
// queue services are there; the shop has started and the profile has announced itself.
class ShopWorld : public ::testing::Test {
public:
    // The order matters: the services exist first, then the collections are registered, the
    // designer records are filled, the player's data is loaded, and last the shop starts and hears
    // that the profile is loaded.
    void SetUp() override {
        profile = world.CreateObject("Profile")->AddComponent<Profile>();
        container = world.CreateObject("Container")->AddComponent<Container>();
        ads = world.CreateObject("Ads")->AddComponent<AdsService>();
        sounds = world.CreateObject("Sounds")->AddComponent<Sounds>();
        ui = world.CreateObject("UI")->AddComponent<TestService>(StaticType::UI);
        queue = world.CreateObject("EventsQueue")->AddComponent<EventsQueue>();
        // The same reference types are registered on both sides: the container gives out the
        // designer's records, the profile the player's. Level settings exist only in the container
        // and resources only in the profile.
        container->collections[ReferenceType::Units] = &designerUnits;
        container->collections[ReferenceType::Slots] = &designerSlots;
        container->collections[ReferenceType::LevelSettings] = &levels;
        container->collections[ReferenceType::PermatentBonuses] = &designerLines;
        container->collections[ReferenceType::TimeWarps] = &designerWarps;
        profile->collections[ReferenceType::Resources] = &resources;
        profile->collections[ReferenceType::Units] = &units;
        profile->collections[ReferenceType::Slots] = &slots;
        profile->collections[ReferenceType::PermatentBonuses] = &lines;
        profile->collections[ReferenceType::TimeWarps] = &warps;
        for (const char* id : {"resources.gold", "resources.gems", "resources.videos", "resources.timeUnitLevelUpAds"})
            AddRecord<DataResource>(resources, id);

        // The eight records differ only in id and level. The video price asks for unit level 99,
        // far above the eight levels here, so ships sell for gold unless a test lowers that
        // requirement.
        std::string items;
        for (int64_t level = 1; level <= 8; ++level) {
            // The comma goes in front of every record but the first, as JSON allows no trailing
            // comma.
            if (!items.empty()) items += ",";
            items += R"({"id": ")" + ShipId(level) + R"(", "type": 101, "level": )" + std::to_string(level) + R"(,
                "price": {"resourceType": 1, "resourceId": "resources.gold", "amount": 100.0, "q": 1.15},
                "priceAds": {"resourceType": 1, "resourceId": "resources.videos", "placementId": "ship"},
                "priceInGems": {"resourceType": 1, "resourceId": "resources.gems", "amount": 5.0},
                "requirementAdsPriceUnit": {"unitLevel": 99}})";
        }
        ValueDict ships = Json(R"({"items": [)" + items + "]}");
        designerUnits.Deserealize(&ships);
        ReadUsualSlots(designerSlots);
        std::vector<std::shared_ptr<ReferenceSettingsUnitLevel>> list;
        for (int64_t level : {1, 7}) {
            // Only the level is set, so everything else keeps the record's defaults. The offer
            // cases rely on those defaults for the lowest ship level that gets an upgrade offer.
            auto record = std::make_shared<ReferenceSettingsUnitLevel>();
            record->SetLevel(level);
            list.push_back(record);
        }
        levels.SetList(list);
        // The track line has grades 0 and 1, so exactly one purchase is possible from a fresh
        // profile. The discount line stops at grade 0 and has nothing to sell.
        ValueDict lineJson = Json(R"({"items": [{"id": ")" + Track + R"(", "type": 105, "place": 1, "grades": {"items": [)" +
                                  GradeJson(Track + ".0", 0, 0, 31, 0.0) + ", " + GradeJson(Track + ".1", 1, 50, 31, 0.25) +
                                  R"(], "type": 105}}, {"id": ")" + Discount + R"(", "type": 105, "grades": {"items": [)" +
                                  GradeJson(Discount + ".0", 0, 0, 33, 0.0) + R"(], "type": 105}}], "type": 105})");
        designerLines.Deserealize(&lineJson);
        // EXPECT rather than ASSERT: a nonzero result fails the test but SetUp still runs to its
        // end.
        EXPECT_EQ(Engine::ReadFields(designerWarps, Json(R"({"items": [{"id": ")" + Warp + R"(", "type": 109,
            "price": {"id": "prices.warp", "resourceId": "resources.gems", "amount": 20.0, "category": "shop"},
            "reward": {"id": "rewards.hours4", "resourceId": "resources.gold", "category": "timeWarp"}}]})")),
                  0u);

        // An empty list stands for a new player's save: nothing bought yet, with the designer
        // records already in place when it is loaded.
        ValueDict none = Json(R"({"items": []})");
        units.Load(&none);
        // Null means there is no board file at all, unlike the empty lists given to the others.
        // This is what writes the log line cleared at the end of SetUp.
        slots.Load(nullptr);
        lines.Load(&none);
        warps.Load(&none);

        shop = world.CreateObject("InGameShop")->AddComponent<InGameShopTessarks>();
        // One frame passes so that the shop has started before the profile announces that it is
        // loaded.
        world.Step(1.0 / 60.0);
        profile->Event(Message::ProfileLoaded, {});
        // A board without a file says so; that is not what the tests look at.
        log.Clear();
    }

    // What a shop row sends to the UI service.
    void Send(const MessageParameters& parameters) { ui->Event(Message::ItemShopBuy, parameters); }

    // These accessors dereference the lookup without a check. Pass positions 0 to 3, levels 1 to 8
    // and ids registered in SetUp; a wrong one is undefined behaviour, not a failed expectation.
    DataSlot& Slot(size_t position) { return *slots.Slot(position); }
    DataUnit& Unit(int64_t level) { return *units.UnitOfLevel(level); }
    ReferenceUnit& Ship(int64_t level) { return *designerUnits.UnitOfLevel(level); }
    DataResource& Resource(const char* id) { return *resources.GetItem<DataResource>(id); }
    DataPermanentBonus& Line(const std::string& id) { return *lines.GetItem<DataPermanentBonus>(id); }
    DataTimeWarp& TimeWarp() { return *warps.GetItem<DataTimeWarp>(Warp); }
    // Adds one owned ship to each level from 1 up to the given one, so Own(7) makes 7 the highest
    // level owned. A second call adds to the counts instead of setting them.
    void Own(int64_t upToLevel) {
        for (int64_t level = 1; level <= upToLevel; ++level) Unit(level).IncrementOwnNumber(false);
    }
    // The page requests that reached the UI service.
    std::vector<MessageParameters> PageRequests() const {
        // Filters everything the UI service has received since it was created, in order of
        // arrival. The parameters are copied, so the result does not change when later messages
        // come in.
        std::vector<MessageParameters> requests;
        for (const auto& r : ui->received)
            if (r.message == Message::RequestPage) requests.push_back(r.parameters);
        return requests;
    }
    bool LogHas(const std::string& text) const { return log.Contains(text); }

    Engine::LogCapture log;
    Engine::ManualClock clock;
    ReferenceUnits designerUnits;
    ReferenceSlots designerSlots;
    ReferenceSettingsUnitLevels levels;
    ReferencePermanentBonuses designerLines;
    ReferenceTimeWarps designerWarps;
    DataResources resources;
    DataUnits units;
    DataSlots slots;
    DataPermanentBonuses lines;
    DataTimeWarps warps;
    // Declared after the data collections, so it is destroyed before them: the components in it
    // hold pointers to those members and must go first.
    Engine::World world;
    // These pointers do not own anything; the world does. They dangle once a test destroys the
    // object behind them.
    Profile* profile = nullptr;
    Container* container = nullptr;
    AdsService* ads = nullptr;
    Sounds* sounds = nullptr;
    TestService* ui = nullptr;
    EventsQueue* queue = nullptr;
    InGameShopTessarks* shop = nullptr;
};

// ---- the purchase paths ----

struct PathCase {
    // Also becomes part of the googletest name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // Runs on the finished fixture before the message is sent. The table's lambdas stand outside
    // the class, so the ShopWorld members they use have to be public.
    std::function<void(ShopWorld&)> arrange;
    // A function rather than a stored message, so the parameters are built when the test runs and
    // not when the table is initialised.
    std::function<MessageParameters()> message;
    // Sounds played: the buy sound after a purchase, nothing after a failure.
    std::vector<int> sounds;
    // Error lines written, in order.
    std::vector<std::string> errors;
    std::function<void(ShopWorld&)> check;
};

// googletest finds this by argument-dependent lookup and prints the case name on failure; without
// it the raw bytes of the struct would be shown.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The parameter is added in a derived fixture, so ShopWorld itself stays usable with plain TEST_F.
class PurchasePaths : public ShopWorld, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PurchasePaths, PayAndApplyOrLogAndChangeNothing) {
    const PathCase& c = GetParam();
    c.arrange(*this);
    Send(c.message());
    EXPECT_EQ(sounds->played, c.sounds);
    std::vector<std::string> errors;
    // Only Error lines are collected, so the Info line about the offer conditions does not count.
    // Count and order must match exactly: the unknown ship has to give its "not found" line first
    // and "Can't buy unit!" second.
    for (const auto& entry : log.Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    EXPECT_EQ(errors, c.errors);
    c.check(*this);
}

const PathCase pathCases[] = {
    {"AShipWhenOnlyItsIdIsSent", [](ShopWorld& w) { w.Resource("resources.gold").SetValue(1000.0); },
     [] { return MessageParameters(ShipId(2)); }, {4}, {},
     [](ShopWorld& w) {
         // The message carries no reference type, and the id alone is still taken as a ship. It
         // lands in slot 0, the first free one, and with nothing bought before costs 100 x 1.15^0
         // = 100, leaving 900 of 1000 gold.
         EXPECT_EQ(w.Slot(0).UnitId(), ShipId(2));
         EXPECT_EQ(w.Slot(0).State(), UnitState::Hidden);
         EXPECT_EQ(w.Slot(0).BoxType(), UnitBoxType::Shop);
         EXPECT_EQ(w.Resource("resources.gold").Value(), 900.0);
         EXPECT_EQ(w.Unit(2).BuyNumber(), 1);
     }},
    {"AFastBuyPutsAnOpenShipAndOffersNothing", [](ShopWorld& w) { w.Resource("resources.gold").SetValue(1000.0); },
     [] { return MessageParameters(ReferenceType::Units, ShipId(2), true); }, {4}, {},
     [](ShopWorld& w) {
         // The third parameter, true, makes it a fast buy: the ship stands open (Normal) instead
         // of in a closed box (Hidden). The missing "levelCheck" line shows that the offer
         // conditions were not even logged.
         EXPECT_EQ(w.Slot(0).State(), UnitState::Normal);
         EXPECT_TRUE(w.PageRequests().empty());
         EXPECT_FALSE(w.LogHas("levelCheck"));
     }},
    {"AShipOnAFullBoard",
     [](ShopWorld& w) {
         w.Resource("resources.gold").SetValue(1000.0);
         // Fills all four slots of the usual board. The gold would cover the price, so the full
         // board is the sole reason for the refusal.
         for (size_t i = 0; i < 4; ++i) w.Slot(i).SetUnit(ShipId(1), UnitAction::Moved);
     },
     [] { return MessageParameters(ReferenceType::Units, ShipId(2)); }, {}, {"Can't get free slot!"},
     [](ShopWorld& w) {
         EXPECT_EQ(w.Resource("resources.gold").Value(), 1000.0);
         EXPECT_EQ(w.Unit(2).BuyNumber(), 0);
     }},
    {"AShipTooDear", [](ShopWorld& w) { w.Resource("resources.gold").SetValue(99.0); },
     [] { return MessageParameters(ReferenceType::Units, ShipId(2)); }, {}, {"Can't buy unit!"},
     [](ShopWorld& w) {
         // 99 gold is one short of the first price of 100, which tests the edge of the check.
         EXPECT_EQ(w.Slot(0).UnitId(), "");
         EXPECT_EQ(w.Resource("resources.gold").Value(), 99.0);
     }},
    {"AShipKindThePlayerHasNoRecordOf", [](ShopWorld&) {},
     [] { return MessageParameters(ReferenceType::Units, std::string("units.ship099")); }, {},
     {"'Units' data 'units.ship099' was not found!", "Can't buy unit!"},
     [](ShopWorld& w) { EXPECT_EQ(w.Slot(0).UnitId(), ""); }},
    {"TheNextGradeOfAnUpgradeLine", [](ShopWorld& w) { w.Resource("resources.gold").SetValue(80.0); },
     [] { return MessageParameters(ReferenceType::PermatentBonuses, Track); }, {4}, {},
     [](ShopWorld& w) {
         // Grade 1 costs 50, so 80 gold becomes 30.
         EXPECT_EQ(w.Line(Track).Grade(), 1);
         EXPECT_EQ(w.Resource("resources.gold").Value(), 30.0);
         ASSERT_EQ(w.queue->Queue().size(), 1u);
         EXPECT_EQ(ExtensionMethods::Get<Page>(w.queue->Queue()[0].Parameters(), 0), Page::Congratulation);
         // Queued, not requested at once.
         EXPECT_TRUE(w.PageRequests().empty());
     }},
    {"AnUpgradeLineAtItsLastGrade",
     [](ShopWorld& w) {
         w.Resource("resources.gold").SetValue(80.0);
         // The line already has its last grade. The 80 gold would cover another 50, so the refusal
         // comes from the missing next grade and not from the balance.
         w.Line(Track).SetGrade(1);
     },
     [] { return MessageParameters(ReferenceType::PermatentBonuses, Track); }, {},
     {"Can't buy dataPermanentBonus: permanentBonuses.trackEarning"},
     [](ShopWorld& w) {
         EXPECT_EQ(w.Line(Track).Grade(), 1);
         EXPECT_EQ(w.Resource("resources.gold").Value(), 80.0);
         EXPECT_TRUE(w.queue->Queue().empty());
     }},
    {"ATimeWarp", [](ShopWorld& w) { w.Resource("resources.gems").SetValue(30.0); },
     [] { return MessageParameters(ReferenceType::TimeWarps, Warp); }, {4}, {},
     [](ShopWorld& w) {
         // The warp costs 20 of the 30 gems and is added to the player's count.
         EXPECT_EQ(w.TimeWarp().Count(), 1);
         EXPECT_EQ(w.Resource("resources.gems").Value(), 10.0);
     }},
    {"ATimeWarpWithoutEnoughGems", [](ShopWorld& w) { w.Resource("resources.gems").SetValue(19.0); },
     [] { return MessageParameters(ReferenceType::TimeWarps, Warp); }, {},
     {"Can't buy 'timeWarps.hours4'", "Can't buy dataTimeWarp: timeWarps.hours4"},
     [](ShopWorld& w) {
         EXPECT_EQ(w.TimeWarp().Count(), 0);
         EXPECT_EQ(w.Resource("resources.gems").Value(), 19.0);
     }},
    {"AnyOtherKindIsIgnored", [](ShopWorld& w) { w.Resource("resources.gold").SetValue(1000.0); },
     [] { return MessageParameters(ReferenceType::Resources, std::string("resources.gold")); }, {}, {},
     [](ShopWorld& w) {
         // Unlike a failed purchase, an unsupported kind writes no error: the case expects both
         // the sound and the error lists to be empty.
         EXPECT_EQ(w.Slot(0).UnitId(), "");
         EXPECT_EQ(w.Resource("resources.gold").Value(), 1000.0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Shop, PurchasePaths, ::testing::ValuesIn(pathCases),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// ---- the upgrade offer after a normal buy ----

struct OfferCase {
    const char* name;
    int64_t level;
    // Runs after the shared ownership and balances are set and before the buy, so a case can
    // override any of them.
    std::function<void(ShopWorld&)> arrange;
    // Part of the Info line with the result of the three conditions. Checking it proves which
    // condition stopped the offer, which the missing page request alone would not show.
    const char* line;
    bool offered;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class UpgradeOffer : public ShopWorld, public ::testing::WithParamInterface<OfferCase> {};

// The player owns levels 1 to 7, so the settings of level 7 apply: ships from level 2 up are
// offered an upgrade. Slot 0 is taken, so the ship goes into slot 1.
TEST_P(UpgradeOffer, OnlyWhenLevelAndGoldRequirementAndTargetAndVideoAllAllowIt) {
    const OfferCase& c = GetParam();
    Own(7);
    // With slot 0 taken, an offer that always pointed at the first slot would be caught.
    Slot(0).SetUnit(ShipId(1), UnitAction::Moved);
    Resource("resources.gold").SetValue(1000.0);
    Resource("resources.gems").SetValue(10.0);
    c.arrange(*this);
    Send(MessageParameters(ReferenceType::Units, ShipId(c.level)));
    EXPECT_EQ(Slot(1).UnitId(), ShipId(c.level));
    EXPECT_EQ(Slot(1).BoxType(), UnitBoxType::Shop);
    EXPECT_TRUE(log.Contains(c.line, LogLevel::Info)) << c.line;
    // The ship is bought and the sound played in every case; the conditions decide about the offer
    // alone.
    EXPECT_EQ(sounds->played, std::vector<int>{4});
    const std::vector<MessageParameters> requests = PageRequests();
    if (!c.offered) {
        EXPECT_TRUE(requests.empty());
        return;
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(requests[0], 0), Page::UnitFreeUpgrade);
    // The index counts among the parameters of the requested type, which is why the page and the
    // slot are both read at 0.
    EXPECT_EQ(ExtensionMethods::Get<DataSlot*>(requests[0], 0), &Slot(1));
}

// Each refused case turns exactly one of the three flags False. With settings of level 7, ship 2
// is five levels below and passes while ship 1 is six below and fails. The gold requirement is
// part of levelCheck too: ship 3 would pass on distance, but asks for level 8 when the player owns
// 7. Ship 8 is the highest kind, so it has nothing to be upgraded to.
const OfferCase offerCases[] = {
    {"FiveLevelsBelowTheSettings", 2, [](ShopWorld&) {}, "levelCheck: True; levelUpUnit: True; levelUpPrice: True", true},
    {"SixLevelsBelowTheSettings", 1, [](ShopWorld& w) { w.Ship(1).SetLevelOnAds(2); },
     "levelCheck: False; levelUpUnit: True; levelUpPrice: True", false},
    {"GoldRequirementNotMet", 3, [](ShopWorld& w) { w.Ship(3).RequirementGold()->SetUnitLevel(8); },
     "levelCheck: False; levelUpUnit: True; levelUpPrice: True", false},
    {"NoUpgradeTarget", 8, [](ShopWorld&) {}, "levelCheck: True; levelUpUnit: False; levelUpPrice: True", false},
    {"UpgradeCooldownRunning", 2,
     [](ShopWorld& w) {
         // Another ship's upgrade video has just been shown: the shared 300-second cooldown runs.
         ASSERT_TRUE(w.Ship(4).AdsPriceLevelUp()->Pay(w.profile, {}));
         // The video must be reported as watched for the cooldown to start. A failed ASSERT here
         // leaves only the lambda, and the test body goes on.
         ASSERT_TRUE(w.ads->Finish(true));
         // 120 of the 300 seconds pass, so 180 are still left when the ship is bought.
         w.clock.Advance(120.0);
     },
     "levelCheck: True; levelUpUnit: True; levelUpPrice: False", false},
    {"NoVideoAvailable", 2, [](ShopWorld& w) { w.ads->available = false; },
     "levelCheck: True; levelUpUnit: True; levelUpPrice: False", false},
};

INSTANTIATE_TEST_SUITE_P(Shop, UpgradeOffer, ::testing::ValuesIn(offerCases),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// ---- ships bought with a video ----

// Ship 2 is sold for a video while ship 1 is the highest the player owns; the offer conditions
// hold for it.
class VideoShip : public ShopWorld {
public:
    void SetUp() override {
        ShopWorld::SetUp();
        Own(1);
        // Lowers the fixture's requirement from 99 to the level the player owns, which makes the
        // video the price of ship 2.
        Ship(2).RequirementAdsPriceUnit()->SetUnitLevel(1);
        // Compares pointers to make sure the video price is the one chosen; otherwise the tests
        // below would follow the gold path.
        ASSERT_EQ(Ship(2).GetPrice(profile), Ship(2).PriceAds());
    }
};

TEST_F(VideoShip, TheShipItsOfferAndTheSoundComeWhenTheVideoReportsItWasWatched) {
    Send(MessageParameters(ReferenceType::Units, ShipId(2)));
    // "ship" is the placement id from the ship's video price. Until the video ends nothing is
    // given, and the open purchase is not logged as a failure either.
    EXPECT_EQ(ads->shown, std::vector<std::string>{"ship"});
    EXPECT_EQ(Slot(0).UnitId(), "");
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(PageRequests().empty());
    EXPECT_FALSE(log.Contains("Can't"));

    // The results are checked with no frame in between, so the purchase has to be completed inside
    // the video's callback.
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(2));
    EXPECT_EQ(sounds->played, std::vector<int>{4});
    const std::vector<MessageParameters> requests = PageRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<DataSlot*>(requests[0], 0), &Slot(0));
}

TEST_F(VideoShip, AShipThatLandsElsewhereIsOfferedWhereItLanded) {
    Send(MessageParameters(ReferenceType::Units, ShipId(2)));
    // A box drops into the slot while the video plays.
    Slot(0).SetUnit(ShipId(1), UnitAction::Generated);
    // The slot is chosen when the video ends, not when the buy is sent: slot 0 was free then but
    // is taken now, so the ship goes to slot 1 and the offer must name that slot.
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Slot(1).UnitId(), ShipId(2));
    const std::vector<MessageParameters> requests = PageRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<DataSlot*>(requests[0], 0), &Slot(1));
}

TEST_F(VideoShip, AVideoNotWatchedGivesNothingAndALaterBuyIsNotMistakenForIt) {
    Send(MessageParameters(ReferenceType::Units, ShipId(2), true));
    ASSERT_TRUE(ads->Finish(false));
    EXPECT_EQ(Slot(0).UnitId(), "");
    EXPECT_TRUE(sounds->played.empty());

    // With no video available the same ship falls back to its gold price, and 100 gold is exactly
    // enough. One sound in total shows that the abandoned video purchase was not completed along
    // with this one.
    ads->available = false;
    Resource("resources.gold").SetValue(100.0);
    Send(MessageParameters(ReferenceType::Units, ShipId(2), true));
    EXPECT_EQ(Slot(0).State(), UnitState::Normal);
    EXPECT_EQ(sounds->played, std::vector<int>{4});
}

// ---- what follows an upgrade ----

TEST_F(ShopWorld, TheCongratulationWaitsForItsTurnAndStillShowsTheNewGrade) {
    Resource("resources.gold").SetValue(50.0);
    Send(MessageParameters(ReferenceType::PermatentBonuses, Track));
    // Frames alone must not release the congratulation; it stays in the queue until SendFromQueue
    // is called.
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(PageRequests().empty());

    // A window finishes hiding.
    queue->SendFromQueue();
    world.Step(1.0 / 60.0);
    const std::vector<MessageParameters> requests = PageRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ExtensionMethods::Get<Page>(requests[0], 0), Page::Congratulation);
    // The page is given a price record as a carrier: its resource type and id name the line
    // bought, while its icon and right-hand text are those of the new grade.
    auto* price = ExtensionMethods::Get<ReferencePriceResource*>(requests[0], 0);
    ASSERT_NE(price, nullptr);
    ReferenceBonusGrade& grade = *designerLines.GetRef<ReferencePermanentBonus>(Track)->Grades()->GradeOfLevel(1);
    EXPECT_EQ(price->ResourceType(), ReferenceType::PermatentBonuses);
    EXPECT_EQ(price->ResourceId(), Track);
    EXPECT_EQ(price->Icon(), grade.Icon());
    // The literal fixes the path format: the dot in the line's id becomes an underscore, followed
    // by the grade and "_icon".
    EXPECT_EQ(price->Icon(), "UI/Icons/PermanentBonuses/permanentBonuses_trackEarning_1_icon");
    EXPECT_EQ(price->TextRight(), grade.Description());
}

TEST_F(ShopWorld, WithoutSoundOrQueueServicesTheBuysStillHappen) {
    // Both fixture pointers dangle from here on, so this test checks the board and the grade and
    // does not touch sounds or queue again.
    world.DestroyImmediate(sounds->Owner());
    world.DestroyImmediate(queue->Owner());
    // Enough for both buys: 100 for the ship and 50 for the grade.
    Resource("resources.gold").SetValue(1000.0);
    Send(MessageParameters(ReferenceType::Units, ShipId(2), true));
    Send(MessageParameters(ReferenceType::PermatentBonuses, Track));
    EXPECT_EQ(Slot(0).UnitId(), ShipId(2));
    EXPECT_EQ(Line(Track).Grade(), 1);
}

} // namespace
