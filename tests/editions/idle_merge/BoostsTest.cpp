// Timed boosts, upgrade lines, random bonuses and features of the idle merge edition, on the real
// player and designer records, with the profile, the designer container and the ads service as
// stand-ins.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/program/CurrentTime.h"
#include "core/registry/StaticBehaviour.h"
#include "data/prices/ReferencePriceResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/idle_merge/player/DataFeature.h"
#include "editions/idle_merge/player/DataFeatures.h"
#include "editions/idle_merge/player/DataPermanentBonus.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataRandomBonus.h"
#include "editions/idle_merge/player/DataRandomBonuses.h"
#include "editions/idle_merge/player/DataTimeBonus.h"
#include "editions/idle_merge/player/DataTimeBonuses.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/ICaseGenerator.h"
#include "editions/idle_merge/reference/ReferenceFeatures.h"
#include "editions/idle_merge/reference/ReferencePermanentBonuses.h"
#include "editions/idle_merge/reference/ReferenceRandomBonuses.h"
#include "editions/idle_merge/reference/ReferenceTimeBonuses.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qorv;
using QorvEditionTest::ReadDesigner;
using QorvPriceTest::Json;
using QorvPriceTest::PriceWorld;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Two boosts: the earning boost (300 s a go, 900 s at most, +100 % earning, 10 gems or a video)
// and the speed boost (60 s a go, 120 s at most, +50 % speed).
constexpr const char* BoostsJson = R"({"items": [
  {"id": "timeBonuses.earningboost", "type": 106,
   "price": {"id": "prices.boost", "resourceId": "resources.gems", "amount": 10.0, "category": "shop"},
   "adsPrice": {"id": "prices.boostAds", "resourceId": "resources.gold", "placementId": "boost"},
   "settings": {"list": [{"settingName": 1, "value": {"current": 300.0, "max": 900.0}},
                         {"settingName": 31, "value": {"current": 1.0, "max": 1.0}}]}},
  {"id": "timeBonuses.speed", "type": 106,
   "settings": {"list": [{"settingName": 1, "value": {"current": 60.0, "max": 120.0}},
                         {"settingName": 6, "value": {"current": 0.5, "max": 0.5}}]}}]})";

// A world with the player's resources, the boosts, and a wall clock the test moves.
class BoostWorld : public PriceWorld {
protected:
    // The designer list is read and both collections are registered before boosts.Init(), because
    // no player file is loaded here and Init is what gives the tests their records. The changed
    // flag is then cleared, so a later boosts.Changed() speaks of the test's own action and not of
    // the setup. A stock of 100 gems covers the earning boost's price of 10 several times over.
    void SetUp() override {
        PriceWorld::SetUp();
        ReadDesigner(designerBoosts, BoostsJson);
        // The container and the payer are given plain addresses and own neither collection, so
        // both members have to stay in place for as long as a test can look them up.
        container->collections[ReferenceType::TimeBonuses] = &designerBoosts;
        payer->collections[ReferenceType::TimeBonuses] = &boosts;
        boosts.Init();
        boosts.SetChanged(false);
        Resource("resources.gems").SetValue(100.0);
    }

    // The looked-up record is dereferenced without a check, so the id has to be one of the two in
    // BoostsJson.
    DataTimeBonus& Boost(const std::string& id) { return *boosts.GetItem<DataTimeBonus>(id); }
    // Expected end times are built from the same clock the records use. It stands still between
    // calls to Advance, which is why the tests can compare ends as exact doubles with no tolerance
    // for elapsed time.
    static double Now() { return ExtensionsBase::CurrentTime(); }
    // The clock is read once a frame: a move shows from the next frame on.
    void Advance(double seconds) {
        clock.Advance(seconds);
        // The frame only makes the new time visible and adds nothing to it: after Advance(301) a
        // 300 s boost is exactly 1 s over, not 1 s and a sixtieth.
        world.Step(1.0 / 60.0);
    }

    Engine::ManualClock clock;
    LogCapture log;
    ReferenceTimeBonuses designerBoosts;
    DataTimeBonuses boosts;
};

// ---- timed boosts ----

TEST_F(BoostWorld, ActivationAddsDurationButNeverRunsPastTheMaximumFromNow) {
    // Here advance is the wait before an activation, while endsAfterStart is measured from the
    // start of the whole test and not from the moment of that activation.
    struct Step {
        double advance;
        double endsAfterStart;
    };
    DataTimeBonus& boost = Boost("timeBonuses.earningboost");
    // Traced in seconds from start: the end goes 300, 600, 900, and the fourth try would give 1200
    // but is cut to now + 900. At 100 the sum is again 1200 and the cut is 100 + 900 = 1000. At
    // 4700 the old end of 1000 has passed, so it no longer counts and the new end is 4700 + 300 =
    // 5000.
    const double start = Now();
    // 300 s a go, 900 s at most: the fourth activation adds nothing; 100 s later there is room
    // again; an hour after the end it starts afresh from now.
    for (const Step& step : {Step{0, 300}, Step{0, 600}, Step{0, 900}, Step{0, 900}, Step{100, 1000},
                             Step{4600, 4700 + 300}}) {
        Advance(step.advance);
        // The result is true even for the fourth activation, which leaves the end where it was, so
        // callers can't read true as "time was added".
        EXPECT_TRUE(boost.Activate());
        EXPECT_DOUBLE_EQ(boost.EndTS() - start, step.endsAfterStart) << "after " << step.advance << " s";
    }
    EXPECT_TRUE(log.Contains("timeBonuses.earningboost activate!", LogLevel::Info));
    EXPECT_TRUE(boosts.Changed()) << "an activation is announced, so the next save keeps it";
}

// Left is worked out from the stored end and the current time rather than counted down. A record
// that was never activated has an end of 0, so its time left is a large negative number and needs
// no special case.
TEST_F(BoostWorld, LeftCountsDownFromTheEndAndGoesNegativeOnceOver) {
    DataTimeBonus& boost = Boost("timeBonuses.earningboost");
    EXPECT_LT(boost.Left().current, 0.0f) << "never activated";
    boost.Activate();
    EXPECT_FLOAT_EQ(boost.Left().current, 300.0f);
    // The max is the 900 s ceiling of the designer record and not the length of the present run,
    // so right after one activation the pair reads 300 of 900.
    EXPECT_FLOAT_EQ(boost.Left().max, 900.0f);
    Advance(301);
    EXPECT_FLOAT_EQ(boost.Left().current, -1.0f);
}

// The boundary belongs to the boost: with exactly 0 s left the bonus is still 1, and at -1 s it is
// 0. The last case has plenty of time left but asks for a setting this boost doesn't carry, which
// gives 0 instead of falling back to another value.
TEST_F(BoostWorld, BonusIsTheBoostedSettingWhileTimeIsLeft) {
    struct Case {
        std::optional<double> leftSeconds; // none: never activated
        SettingName name;
        float expected;
    };
    DataTimeBonus& boost = Boost("timeBonuses.earningboost");
    for (const Case& c : {Case{0.5, SettingName::Earning, 1.0f}, Case{0.0, SettingName::Earning, 1.0f},
                          Case{-1.0, SettingName::Earning, 0.0f}, Case{std::nullopt, SettingName::Earning, 0.0f},
                          Case{100.0, SettingName::Speed, 0.0f}}) {
        // An end of 0 is how a record that was never activated looks, so the empty optional is
        // turned into that and not into an offset from now.
        boost.SetEndTS(c.leftSeconds ? Now() + *c.leftSeconds : 0.0);
        EXPECT_FLOAT_EQ(boost.GetBonus(c.name), c.expected)
            << ToString(c.name) << " with " << (c.leftSeconds ? *c.leftSeconds : -1e9) << " s left";
    }
}

// The second argument of Buy picks the way to pay: false takes the price, true shows a video. With
// 100 gems the price of 10 leaves 90 and the boost runs for 300 s. With 5 gems the gems, the end
// time and the changed flag are all as before.
TEST_F(BoostWorld, BuyingWithThePriceActivatesAtOnceAndAShortPriceChangesNothing) {
    struct Case {
        double gems;
        bool bought;
        double gemsAfter;
    };
    for (const Case& c : {Case{100, true, 90}, Case{5, false, 5}}) {
        DataTimeBonus& boost = Boost("timeBonuses.earningboost");
        // Both cases share one record, so its end and the changed flag are reset first. Otherwise
        // the first purchase would make the failing case look as if it had activated something.
        boost.SetEndTS(0.0);
        boosts.SetChanged(false);
        Resource("resources.gems").SetValue(c.gems);
        EXPECT_EQ(boost.Buy(payer, false, nullptr), c.bought) << c.gems << " gems";
        EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), c.gemsAfter);
        EXPECT_DOUBLE_EQ(boost.EndTS(), c.bought ? Now() + 300 : 0.0);
        EXPECT_EQ(boosts.Changed(), c.bought);
    }
}

// Buying with a video has two stages. The return value tells whether the video started, and the
// callback tells later, exactly once, whether it was watched. The boost's end moves in the second
// stage and only for a watched video, while the callback hears false for an unwatched one too.
TEST_F(BoostWorld, AVideoBoostStartsOnlyWhenTheVideoReportsItWasWatched) {
    for (bool watched : {true, false}) {
        DataTimeBonus& boost = Boost("timeBonuses.earningboost");
        boost.SetEndTS(0.0);
        std::vector<bool> heard;
        EXPECT_TRUE(boost.Buy(payer, true, [&heard](bool result) { heard.push_back(result); }))
            << "true: the video started";
        EXPECT_DOUBLE_EQ(boost.EndTS(), 0.0) << "nothing is given at the start of the video";
        EXPECT_TRUE(heard.empty());
        // Two seconds pass between start and answer so that the check below can tell which moment
        // counts. The 300 s run from the answer; counted from the start of the video, the end
        // would be 2 s too early.
        Advance(2);
        ASSERT_TRUE(ads->Finish(watched));
        EXPECT_DOUBLE_EQ(boost.EndTS(), watched ? Now() + 300 : 0.0) << "watched " << watched;
        EXPECT_EQ(heard, std::vector<bool>{watched});
    }
}

// When no video is available the refusal comes through the return value alone. The callback stays
// silent, so a caller that waits for it without looking at the result would wait forever.
TEST_F(BoostWorld, NoVideoToShowMeansNoBuy) {
    ads->available = false;
    bool called = false;
    EXPECT_FALSE(Boost("timeBonuses.earningboost").Buy(payer, true, [&called](bool) { called = true; }));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_FALSE(called);
    EXPECT_DOUBLE_EQ(Boost("timeBonuses.earningboost").EndTS(), 0.0);
}

// The answer of a video can come after the record that asked for it has been destroyed, for
// example when the collection is replaced. The pending answer must therefore find out that its
// record is gone before touching it, and it reports this in the log.
TEST_F(BoostWorld, AVideoAnsweringAfterItsRecordWentGivesNothingAndDoesNotCrash) {
    // A separate collection on the heap is used because it can be destroyed in the middle of the
    // test, which the fixture's own member can't.
    auto lone = std::make_unique<DataTimeBonuses>();
    payer->collections[ReferenceType::TimeBonuses] = lone.get();
    lone->Init();
    EXPECT_TRUE(lone->GetItem<DataTimeBonus>("timeBonuses.earningboost")->Buy(payer, true, nullptr));
    lone.reset();
    // The payer still holds the address of the destroyed collection at this point. It has to point
    // to a living one before the video answers, or a lookup during the answer would follow a
    // dangling pointer.
    payer->collections[ReferenceType::TimeBonuses] = &boosts;
    EXPECT_TRUE(ads->Finish(true));
    EXPECT_TRUE(log.Contains("was gone when its video answered", LogLevel::Error));
}

// The reward finds the boost through its resource type and id and activates it for the usual
// single go, here 60 s. The speed boost has no price in BoostsJson, so nothing has to be
// affordable for this to work.
TEST_F(BoostWorld, ARewardOfABoostActivatesIt) {
    ReferenceRewardUniversal reward;
    reward.SetId("rewards.speed");
    reward.SetResourceType(ReferenceType::TimeBonuses);
    reward.SetResourceId("timeBonuses.speed");
    EXPECT_TRUE(reward.Pay(payer, nullptr));
    EXPECT_DOUBLE_EQ(Boost("timeBonuses.speed").EndTS(), Now() + 60);
}

TEST_F(BoostWorld, TheEndTimeIsKeptInThePlayerFile) {
    // The value needs a double all the way through the file. A float near 1.7 billion moves in
    // steps of 128, and an integer would lose the half second, so either would change the end.
    Boost("timeBonuses.speed").SetEndTS(1700000300.5);
    Engine::ValueDict saved = Boost("timeBonuses.speed").Serialize();
    const Engine::Value* endTS = saved.Find("endTS");
    ASSERT_TRUE(endTS && endTS->IsDouble());
    auto read = MakeData<DataTimeBonus>(saved);
    EXPECT_DOUBLE_EQ(read->EndTS(), 1700000300.5);
    EXPECT_EQ(read->ReferenceId(), "timeBonuses.speed");
}

// ---- upgrade lines ----

// A grade's designer JSON: the grade number, a price in gold and one setting.
std::string GradeJson(const std::string& id, int grade, const std::string& name, double price,
                      const std::string& category, int settingName, double value) {
    // The empty name, category and description are deliberate, since they trigger the fallbacks
    // checked further down. std::to_string writes six decimals, so 0.25 becomes 0.250000, and a
    // value with finer digits would be rounded. The texts are pasted in unescaped and must not
    // contain quotes.
    return R"({"id": ")" + id + R"(", "type": 105, "order": 0, "name": ")" + name +
           R"(", "icon": "", "iconComplete": "", "template": "", "grade": )" + std::to_string(grade) +
           R"(, "description": "", "price": {"id": ")" + id + R"(.price", "type": 5, "order": 0, "name": "",
           "icon": "", "iconComplete": "", "template": "", "resourceType": 1, "resourceId": "resources.gold",
           "amount": )" + std::to_string(price) + R"(, "category": ")" + category + R"(", "discountId": ""},
           "settings": {"items": [{"id": "settings.x", "type": 9, "order": 0, "name": "", "icon": "",
           "iconComplete": "", "template": "", "settingName": )" + std::to_string(settingName) +
           R"(, "value": {"min": 0.0, "current": )" + std::to_string(value) + R"(, "max": 1.0}}], "type": 9}})";
}

std::string LineJson(const std::string& id, const std::vector<std::string>& grades) {
    std::string items;
    // The separator goes before each grade except the first, which is recognised by the text still
    // being empty, so the list has no trailing comma.
    for (const auto& grade : grades) items += (items.empty() ? "" : ", ") + grade;
    return R"({"id": ")" + id + R"(", "type": 105, "order": 0, "name": "", "icon": "", "iconComplete": "",
           "template": "", "place": 1, "grades": {"items": [)" + items + R"(], "type": 105}})";
}

// The track earning line (grades 0 to 2: +0 %, +25 %, +50 %) and the ship discount line (grades 0
// and 1: 0 % and 10 %), read from their designer JSON.
class LineWorld : public PriceWorld {
protected:
    // The lines are read and registered first and Init comes after, as for the boosts. In the JSON
    // below, grade 0 of the discount line has the id a.b.c, which shares nothing with its line's
    // id. That lets a test see whether a text is taken from the grade or from the line.
    void SetUp() override {
        PriceWorld::SetUp();
        const std::string track = "permanentBonuses.trackEarning";
        const std::string discount = "permanentBonuses.unitsDiscount";
        const Engine::ValueDict json = Json(
            R"({"items": [)" +
            LineJson(track, {GradeJson(track + ".0", 0, "", 0, "", 31, 0.0),
                             GradeJson(track + ".1", 1, "Track {0}", 100, "", 31, 0.25),
                             GradeJson(track + ".2", 2, "", 400, "upgrades", 31, 0.5)}) +
            ", " +
            LineJson(discount, {GradeJson("a.b.c", 0, "", 0, "", 33, 0.0), GradeJson(discount + ".1", 1, "", 50, "", 33, 0.1)}) +
            R"(], "type": 105})");
        designerLines.Deserealize(&json);
        container->collections[ReferenceType::PermatentBonuses] = &designerLines;
        payer->collections[ReferenceType::PermatentBonuses] = &lines;
        lines.Init();
        lines.SetChanged(false);
    }

    DataPermanentBonus& Line(const std::string& id) { return *lines.GetItem<DataPermanentBonus>(id); }
    // The chain is followed without checks, so both the line and the grade have to exist in the
    // designer data. Use it for grades 0 to 2 of the track line and 0 to 1 of the discount line.
    ReferenceBonusGrade& Grade(const std::string& line, int64_t grade) {
        return *designerLines.GetRef<ReferencePermanentBonus>(line)->Grades()->GradeOfLevel(grade);
    }

    LogCapture log;
    ReferencePermanentBonuses designerLines;
    DataPermanentBonuses lines;
};

// The icon path is built from the grade's own id with dots turned into underscores, so a.b.c gives
// a_b_c_icon. An empty category becomes shop_others, and a filled one is kept. A name of "Track
// {0}" gets the grade number, giving "Track 1" for grade 1. An empty name or description falls
// back to a key made of the line's id, not the grade's, as the a.b.c case shows.
TEST_F(LineWorld, GradesReadFromDesignerJsonGetTheirIconCategoryNameAndDescription) {
    struct Case {
        std::string line;
        int64_t grade;
        std::string icon, category, name, description;
    };
    const std::string track = "permanentBonuses.trackEarning";
    const std::string discount = "permanentBonuses.unitsDiscount";
    for (const Case& c : {
             Case{track, 1, "UI/Icons/PermanentBonuses/permanentBonuses_trackEarning_1_icon", "shop_others", "Track 1",
                  track + ".description"},
             Case{track, 2, "UI/Icons/PermanentBonuses/permanentBonuses_trackEarning_2_icon", "upgrades", track + ".name",
                  track + ".description"},
             Case{discount, 0, "UI/Icons/PermanentBonuses/a_b_c_icon", "shop_others", discount + ".name",
                  discount + ".description"},
         }) {
        ReferenceBonusGrade& grade = Grade(c.line, c.grade);
        EXPECT_EQ(grade.Icon(), c.icon);
        EXPECT_EQ(grade.Price()->Category(), c.category) << grade.Id();
        EXPECT_EQ(grade.Name(), c.name);
        EXPECT_EQ(grade.Description(), c.description);
    }
}

TEST_F(LineWorld, ADescriptionShowsTheFirstSettingAsAPercentage) {
    ReferenceBonusGrade& grade = Grade("permanentBonuses.trackEarning", 1);
    grade.SetDescription("Track earning +{0}%");
    EXPECT_EQ(grade.Description(), "Track earning +25%");
    // The setting is changed in place and the text asked for again, which shows that the
    // description is worked out on each call. 0.125 is exact in binary, so the 12.5 comes out
    // without rounding noise.
    grade.Settings()->Item(SettingName::Earning)->current = 0.125f;
    EXPECT_EQ(grade.Description(), "Track earning +12.5%");
}

// The price paid is that of the grade being bought, not of the one already held: from grade 0 it
// is 100, so 1000 becomes 900, and from grade 1 it is 400, so 1000 becomes 600. With 50 gold the
// first step is refused. Grade 2 is the top, so there is nothing to pay for and the gold stays
// untouched.
TEST_F(LineWorld, BuyingMovesUpOneGradeOnlyWhenTheNextGradeExistsAndIsPaid) {
    struct Case {
        int64_t grade;
        double gold;
        bool bought;
        int64_t gradeAfter;
        double goldAfter;
    };
    for (const Case& c : {Case{0, 1000, true, 1, 900}, Case{1, 1000, true, 2, 600}, Case{0, 50, false, 0, 50},
                          Case{2, 1000, false, 2, 1000}}) {
        DataPermanentBonus& line = Line("permanentBonuses.trackEarning");
        line.SetGrade(c.grade);
        lines.SetChanged(false);
        Resource("resources.gold").SetValue(c.gold);
        EXPECT_EQ(line.Buy(payer), c.bought) << "grade " << c.grade << " with " << c.gold << " gold";
        EXPECT_EQ(line.Grade(), c.gradeAfter);
        EXPECT_DOUBLE_EQ(Resource("resources.gold").Value(), c.goldAfter);
        EXPECT_EQ(lines.Changed(), c.bought) << "a buy is announced";
    }
}

TEST_F(LineWorld, TheBonusIsTheCurrentGradesSettingAndAMissingGradeGivesNone) {
    DataPermanentBonus& line = Line("permanentBonuses.trackEarning");
    EXPECT_FLOAT_EQ(line.GetBonus(SettingName::Earning), 0.0f) << "grade 0";
    line.SetGrade(2);
    EXPECT_FLOAT_EQ(line.GetBonus(SettingName::Earning), 0.5f);
    EXPECT_FLOAT_EQ(line.GetBonus(SettingName::Speed), 0.0f) << "a setting the grade does not have";
    EXPECT_EQ(line.NextGrade(), nullptr);
    // A grade outside the line is stored as it is and not clamped to the top. The readers cope
    // with it instead: the bonus is 0, the settings are null, and the log names the missing grade
    // and its line.
    line.SetGrade(7);
    EXPECT_FLOAT_EQ(line.GetBonus(SettingName::Earning), 0.0f);
    EXPECT_EQ(line.CurrentGradeSettings(), nullptr);
    EXPECT_TRUE(log.Contains("Try to get empty Grade with key 7 from ReferenceBonusGrade permanentBonuses.trackEarning",
                             LogLevel::Error));
}

// The price names the discount line by id, and the payer's grade on that line decides the share
// taken off. At grade 0 the share is 0, so 1000 stays 1000; at grade 1 it is 0.1, leaving 900. The
// same price object gives both answers, so the discount is applied when the amount is asked for
// and is not stored in it.
TEST_F(LineWorld, AShipPriceTakesTheDiscountOfTheLinesCurrentGrade) {
    ReferencePriceResource price;
    price.SetId("prices.ship");
    price.SetResourceId("resources.gold");
    price.SetAmount(1000);
    price.SetDiscountId("permanentBonuses.unitsDiscount");
    EXPECT_DOUBLE_EQ(price.GetAmount(payer), 1000.0);
    Line("permanentBonuses.unitsDiscount").SetGrade(1);
    EXPECT_DOUBLE_EQ(price.GetAmount(payer), 900.0);
}

TEST_F(LineWorld, TheGradeIsKeptInThePlayerFile) {
    Line("permanentBonuses.trackEarning").SetGrade(2);
    auto read = MakeData<DataPermanentBonus>(Line("permanentBonuses.trackEarning").Serialize());
    EXPECT_EQ(read->Grade(), 2);
}

// ---- random bonuses ----

// The box generator: the boxes asked of it (1 is a golden box).
class BoxGenerator : public StaticBehaviour, public ICaseGenerator {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CaseGenerator; }
    void AddToQueue(int unitType) override { queued.push_back(unitType); }
    void Generate() override {}

    std::vector<int> queued;
};

class RandomBonusWorld : public BoostWorld {
protected:
    // The boost world comes first because the earning bonus has no effect of its own: it starts
    // timeBonuses.earningboost, which must already be there. The gold box bonus carries a count of
    // 3, while the earning bonus needs no settings, as the length comes from the boost.
    void SetUp() override {
        BoostWorld::SetUp();
        generator = world.CreateObject("CaseGenerator")->AddComponent<BoxGenerator>();
        goldBox = std::make_shared<ReferenceRandomBonus>();
        ReadDesigner(*goldBox, R"({"id": "randomBonuses.goldBox", "type": 107, "bonusType": 1,
            "price": {"id": "prices.goldBox", "resourceId": "resources.gems", "amount": 5.0, "category": "shop"},
            "adsPrice": {"id": "prices.goldBoxAds", "resourceId": "resources.gold", "placementId": "goldBox"},
            "settings": {"list": [{"settingName": 16, "value": {"current": 3.0, "max": 3.0}}]}})");
        earning = std::make_shared<ReferenceRandomBonus>();
        ReadDesigner(*earning, R"({"id": "randomBonuses.earning", "type": 107, "bonusType": 0,
            "price": {"id": "prices.earning", "resourceId": "resources.gems", "amount": 5.0, "category": "shop"},
            "adsPrice": {"id": "prices.earningAds", "resourceId": "resources.gold", "placementId": "earning"}})");
        designerBonuses.SetList({goldBox, earning});
        container->collections[ReferenceType::RandomBonuses] = &designerBonuses;
        payer->collections[ReferenceType::RandomBonuses] = &bonuses;
        bonuses.Init();
        bonuses.SetChanged(false);
    }

    DataRandomBonus& Bonus(const std::string& id) { return *bonuses.GetItem<DataRandomBonus>(id); }
    double EarningBoostEnd() { return Boost("timeBonuses.earningboost").EndTS(); }

    // The golden boxes queued so far.
    size_t GoldenBoxes() const { return static_cast<size_t>(std::count(generator->queued.begin(), generator->queued.end(), 1)); }

    BoxGenerator* generator = nullptr;
    // The designer records are shared with the list and also kept here, so a test can change the
    // kind of a bonus after the player records were made.
    std::shared_ptr<ReferenceRandomBonus> goldBox;
    std::shared_ptr<ReferenceRandomBonus> earning;
    ReferenceRandomBonuses designerBonuses;
    DataRandomBonuses bonuses;
};

// The two kinds charge differently. The gold box takes its own price of 5, so 100 gems become 95.
// The earning bonus passes the purchase on to the boost, whose price of 10 is taken, leaving 85
// and not 90. The count is still kept under the bonus's own price id, prices.earning.
TEST_F(RandomBonusWorld, BoughtWithItsPriceAGoldBoxQueuesCountBoxesAndEarningStartsTheBoost) {
    EXPECT_TRUE(Bonus("randomBonuses.goldBox").Buy(payer, false, nullptr));
    EXPECT_EQ(GoldenBoxes(), 3u);
    EXPECT_EQ(Bonus("randomBonuses.goldBox").Boughts(), (std::map<std::string, int64_t>{{"prices.goldBox", 1}}));
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), 95.0);
    EXPECT_TRUE(bonuses.Changed()) << "the count is announced";

    EXPECT_TRUE(Bonus("randomBonuses.earning").Buy(payer, false, nullptr));
    EXPECT_DOUBLE_EQ(EarningBoostEnd(), Now() + 300);
    EXPECT_DOUBLE_EQ(Resource("resources.gems").Value(), 85.0) << "the boost's own price is paid";
    EXPECT_EQ(Bonus("randomBonuses.earning").Boughts(), (std::map<std::string, int64_t>{{"prices.earning", 1}}));
    EXPECT_EQ(generator->queued.size(), 3u) << "an earning bonus queues no box";
}

// Effect and count both wait for the answer of the video. The count goes under the id of the ads
// price, so purchases by price and by video are told apart in the player file.
TEST_F(RandomBonusWorld, BoughtWithAVideoTheBonusIsGivenAndCountedOnlyWhenTheVideoWasWatched) {
    struct Case {
        std::string id;
        bool watched;
        size_t boxes;
        bool boostRuns;
        std::string countedPrice; // empty: nothing counted
    };
    for (const Case& c : {Case{"randomBonuses.goldBox", true, 3, false, "prices.goldBoxAds"},
                          Case{"randomBonuses.goldBox", false, 0, false, ""},
                          Case{"randomBonuses.earning", true, 0, true, "prices.earningAds"},
                          Case{"randomBonuses.earning", false, 0, false, ""}}) {
        SCOPED_TRACE(c.id + (c.watched ? " watched" : " not watched"));
        generator->queued.clear();
        Boost("timeBonuses.earningboost").SetEndTS(0.0);
        DataRandomBonus& bonus = Bonus(c.id);
        // Loading a record with an empty count map puts the bonus back to never bought, so each
        // case counts from zero. The record's own id is written back unchanged, so it stays the
        // same item of its collection.
        const Engine::ValueDict fresh =
            Json(R"({"id": ")" + bonus.Id() + R"(", "refId": ")" + c.id + R"(", "type": 107, "boughts": {}})");
        bonus.Deserealize(&fresh);
        std::vector<bool> heard;
        EXPECT_TRUE(bonus.Buy(payer, true, [&heard](bool result) { heard.push_back(result); }));
        EXPECT_EQ(GoldenBoxes(), 0u) << "nothing at the start of the video";
        EXPECT_DOUBLE_EQ(EarningBoostEnd(), 0.0);
        EXPECT_TRUE(bonus.Boughts().empty());

        ASSERT_TRUE(ads->Finish(c.watched));
        EXPECT_EQ(GoldenBoxes(), c.boxes);
        EXPECT_EQ(EarningBoostEnd() > 0.0, c.boostRuns);
        std::map<std::string, int64_t> counted;
        if (!c.countedPrice.empty()) counted[c.countedPrice] = 1;
        EXPECT_EQ(bonus.Boughts(), counted);
        EXPECT_EQ(heard, std::vector<bool>{c.watched});
    }
}

// The first four cases fail because there are neither gems nor videos. The last one has 100 gems,
// so its refusal can't come from the payment and must come from the kind. The changed flag is
// never cleared inside the loop, so one stray announcement would show in every later pass.
TEST_F(RandomBonusWorld, AFailedPaymentOrAnUnknownKindChangesNothing) {
    struct Case {
        std::string id;
        bool ads;
        std::optional<RandomBonusType> kind; // replaces the designer kind
    };
    Resource("resources.gems").SetValue(0.0);
    ads->available = false;
    for (const Case& c : {Case{"randomBonuses.goldBox", false, std::nullopt}, Case{"randomBonuses.goldBox", true, std::nullopt},
                          Case{"randomBonuses.earning", false, std::nullopt}, Case{"randomBonuses.earning", true, std::nullopt},
                          Case{"randomBonuses.goldBox", false, static_cast<RandomBonusType>(7)}}) {
        SCOPED_TRACE(c.id + (c.ads ? " with a video" : " with gems"));
        const RandomBonusType designed = goldBox->BonusType();
        // The replacement always goes to the gold box record whatever id the case names, so a case
        // with a kind has to use randomBonuses.goldBox. The designed kind is put back right after
        // the purchase.
        if (c.kind) goldBox->SetBonusType(*c.kind);
        Resource("resources.gems").SetValue(c.kind ? 100.0 : 0.0);
        EXPECT_FALSE(Bonus(c.id).Buy(payer, c.ads, nullptr));
        goldBox->SetBonusType(designed);
        EXPECT_TRUE(generator->queued.empty());
        EXPECT_DOUBLE_EQ(EarningBoostEnd(), 0.0);
        EXPECT_TRUE(Bonus(c.id).Boughts().empty());
        EXPECT_FALSE(bonuses.Changed());
    }
}

TEST_F(RandomBonusWorld, TheBuyCountsAreKeptInThePlayerFile) {
    auto read = MakeData<DataRandomBonus>(Json(
        R"({"id": "0", "refId": "randomBonuses.goldBox", "type": 107, "boughts": {"prices.goldBox": 2, "prices.goldBoxAds": 5}})"));
    EXPECT_EQ(read->Boughts(), (std::map<std::string, int64_t>{{"prices.goldBox", 2}, {"prices.goldBoxAds", 5}}));
    // One more purchase raises the stored 2 to 3, and the second round trip shows that the sum,
    // not the value first read, is what gets written.
    read->AddBoughts("prices.goldBox");
    auto again = MakeData<DataRandomBonus>(read->Serialize());
    EXPECT_EQ(again->Boughts().at("prices.goldBox"), 3);
}

// The reward reaches the same queue as a purchase, with the count of 3 taken from the designer
// record, though nothing here calls Buy.
TEST_F(RandomBonusWorld, ARewardOfAGoldBoxBonusQueuesItsBoxes) {
    ReferenceRewardUniversal reward;
    reward.SetId("rewards.goldBox");
    reward.SetResourceType(ReferenceType::RandomBonuses);
    reward.SetResourceId("randomBonuses.goldBox");
    EXPECT_TRUE(reward.Pay(payer, nullptr));
    EXPECT_EQ(GoldenBoxes(), 3u);
}

// ---- features ----

class FeatureWorld : public PriceWorld {
protected:
    // The feature requires unit level 5, which matches units.ship005. The level 1 ship is there as
    // the control, a ship whose changes must not concern the feature.
    void SetUp() override {
        PriceWorld::SetUp();
        ReadDesigner(designerUnits, R"({"items": [{"id": "units.ship001", "type": 101, "level": 1},
                                                  {"id": "units.ship005", "type": 101, "level": 5}]})");
        ReadDesigner(designerFeatures, R"({"items": [{"id": "features.randomBonuses", "type": 15,
                                                     "requirement": {"unitLevel": 5}}]})");
        container->collections[ReferenceType::Units] = &designerUnits;
        container->collections[ReferenceType::Features] = &designerFeatures;
        payer->collections[ReferenceType::Units] = &units;
        payer->collections[ReferenceType::Features] = &features;
        units.Init();
        features.Init();
    }

    ReferenceUnits designerUnits;
    ReferenceFeatures designerFeatures;
    DataUnits units;
    DataFeatures features;
};

// Opening isn't stored but asked of the player's ships each time, so whoever displays the feature
// needs to hear when its ship changes. Subscribe passes those changes on as the feature's own, and
// SetShow ends this. The notices go 0 for the other ship, 1 for the level 5 ship, 2 for SetShow
// itself, and stay at 2 afterwards.
TEST_F(FeatureWorld, AFeatureOpensWithItsShipLevelAndRelaysThatShipsChangesUntilShown) {
    DataFeature& feature = *features.GetItem<DataFeature>("features.randomBonuses");
    DataUnit& ship = *units.UnitOfLevel(5);
    int notices = 0;
    feature.OnChangedItem.Add([&notices] { ++notices; });
    feature.Subscribe();
    // If the second call added another relay, the single ship change below would be counted as 2
    // notices instead of 1.
    feature.Subscribe(); // a badge made again: still one relay

    EXPECT_FALSE(feature.Opened(payer));
    units.UnitOfLevel(1)->IncrementOwnNumber(false);
    EXPECT_EQ(notices, 0) << "another ship kind";
    ship.IncrementOwnNumber(false);
    EXPECT_TRUE(feature.Opened(payer));
    EXPECT_EQ(notices, 1);

    feature.SetShow();
    EXPECT_EQ(notices, 2);
    ship.IncrementOwnNumber(false);
    EXPECT_EQ(notices, 2) << "a shown feature stops relaying";
    // The shown mark has to survive saving, or the feature would be presented as new again after
    // the next start.
    EXPECT_TRUE(MakeData<DataFeature>(feature.Serialize())->Show());
}

} // namespace
