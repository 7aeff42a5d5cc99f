// The tower-building edition's records: the tower built grade by grade and paid once per grade,
// the profile's collections and its migration, the skins and seasons with one current record.

#include "tests/editions/minor/tower/TowerRecordsFixture.h"

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "data/player/DataResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "engine/Object.h"

#include <set>
#include <string>
#include <vector>

using namespace Qorv;
using QorvTowerTest::Json;

namespace {

// Three grades for 10, 20 and 30 gold; four skins (two defaults, one sold); three seasons.
constexpr const char* Designer = R"({
  "resources": {"items": [{"id": "resources.gold", "type": 1, "defaultValue": 0}]},
  "towers": {"items": [{"id": "towers.main", "type": 502, "grades": {"items": [
      {"id": "g0", "order": 0, "price": {"id": "p0", "resourceId": "resources.gold", "amount": 10.0}},
      {"id": "g1", "order": 1, "price": {"id": "p1", "resourceId": "resources.gold", "amount": 20.0}},
      {"id": "g2", "order": 2, "price": {"id": "p2", "resourceId": "resources.gold", "amount": 30.0}}]}}]},
  "units": {"items": [
      {"id": "skin.a", "galleryId": 10},
      {"id": "skin.b", "galleryId": 11, "isDefault": true},
      {"id": "skin.c", "galleryId": 12, "isDefault": true},
      {"id": "skin.d", "galleryId": 13, "sold": true}]},
  "seasons": {"items": [
      {"id": "season.a", "galleryId": 1, "isDefault": true},
      {"id": "season.b", "galleryId": 2},
      {"id": "season.c", "galleryId": 3, "sold": true}]}
})";

class ZindleRecords : public QorvTowerTest::TowerRecords {
protected:
    void SetUp() override { Start(Designer); }

    // The tower and the gold are dereferenced straight from the lookup, so their ids must be in
    // the designer text given to Start. The skin and season helpers return the pointer itself,
    // which lets a test compare it with what a collection returns.
    DataTowerZindle& Tower() { return *profile->Towers().GetItem<DataTowerZindle>("towers.main"); }
    DataResource& Gold() { return *profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold"); }
    DataUnitZindle* Skin(const std::string& id) { return profile->Units().GetItem<DataUnitZindle>(id); }
    DataSeason* Season(const std::string& id) { return profile->Seasons().GetItem<DataSeason>(id); }
};

TEST_F(ZindleRecords, ANewTowerStartsAtTheFirstGrade) {
    EXPECT_EQ(Tower().Level(), 0);
    ASSERT_NE(Tower().CurrentGrade(), nullptr);
    EXPECT_EQ(Tower().CurrentGrade()->Id(), "g0");
    EXPECT_FALSE(Tower().Max());
}

// The level counts the grades built, so it is also the index of the next one to pay for. At level
// 2 with 35 gold the third grade costs 30, which leaves 5 gold and level 3. No fourth grade
// exists, so CurrentGrade stays at g2 and only Max tells that nothing is left to build.
TEST_F(ZindleRecords, UpgradeBuildsEachGradeOnceAndOffersTheLastOne) {
    const struct {
        const char* name;
        int64_t level;
        double gold;
        bool built;
        int64_t levelAfter;
        double goldAfter;
        const char* gradeAfter;
        bool maxAfter;
    } cases[] = {
        {"the first grade, gold exactly its price", 0, 10.0, true, 1, 0.0, "g1", false},
        {"too little gold", 1, 19.0, false, 1, 19.0, "g1", false},
        {"the last grade is still paid and built", 2, 35.0, true, 3, 5.0, "g2", true},
        {"every grade built: nothing is paid", 3, 100.0, false, 3, 100.0, "g2", true},
        {"a level beyond the grades", 7, 100.0, false, 7, 100.0, "g2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and gold are set afresh for each row, so no row depends on the result of the one
        // before.
        Tower().SetLevel(c.level);
        Gold().Set(c.gold);
        int notices = 0;
        // The watch is connected after the level and gold are set, so only notices raised by
        // Upgrade are counted. The counter is declared first and therefore outlives the connection
        // that refers to it.
        const Engine::Connection watch = Tower().OnChangedItem.Connect([&notices] { ++notices; });
        EXPECT_EQ(Tower().Upgrade(profile), c.built);
        EXPECT_EQ(Tower().Level(), c.levelAfter);
        EXPECT_DOUBLE_EQ(Gold().Value(), c.goldAfter);
        EXPECT_EQ(Tower().CurrentGrade()->Id(), std::string(c.gradeAfter));
        EXPECT_EQ(Tower().Max(), c.maxAfter);
        EXPECT_EQ(notices, c.built ? 1 : 0);
    }
}

// The amount is a fraction but grades are whole: 2.9 added to level 0 gives 2, where rounding
// would give 3. No gold is set, so the reward raises the level without the price of the grades.
TEST_F(ZindleRecords, ARewardOfGradesIsTruncated) {
    auto reward = std::make_shared<ReferenceRewardUniversal>();
    reward->SetResourceType(ReferenceType::Towers);
    reward->SetResourceId("towers.main");
    reward->SetAmount(2.9);
    EXPECT_TRUE(reward->Pay(profile, {}));
    EXPECT_EQ(Tower().Level(), 2);
}

// A lookup needs both the kind and the class to fit. Asking for the towers as units gives null and
// not a pointer of the wrong type, and the reference container follows the same rule.
TEST_F(ZindleRecords, TheProfileAnswersItsKindsOnlyAsTheirOwnClass) {
    EXPECT_EQ(profile->GetDatas<DataTowersZindle>(ReferenceType::Towers), &profile->Towers());
    EXPECT_EQ(profile->GetDatas<DataUnitsZindle>(ReferenceType::Towers), nullptr);
    EXPECT_EQ(profile->GetDatas<DataSeasons>(ReferenceType::Seasons), &profile->Seasons());
    EXPECT_EQ(container->GetRefs<ReferenceTowersZindle>(ReferenceType::Towers), container->towers.get());
    EXPECT_EQ(container->GetRefs<ReferenceSeasons>(ReferenceType::Towers), nullptr);
    const auto& all = profile->Collections();
    // This has to be a fatal check, because stepping back five places from the end of a shorter
    // list is undefined.
    ASSERT_GE(all.size(), 5u);
    const std::vector<DataCollection*> last(all.end() - 5, all.end());
    // The order is part of the check: the edition's five collections stand at the end of the list,
    // after whatever comes before them.
    EXPECT_EQ(last, (std::vector<DataCollection*>{&profile->Units(), &profile->Roulettes(), &profile->Seasons(),
                                                  &profile->Towers(), &profile->CounterRewards()}));
}

// Hears ProfileLoaded and what the edition's collections held at that moment.
class LoadWatcher : public Engine::Object, public ISubscriber {
public:
    explicit LoadWatcher(ProfileZindle& profile) : profile(profile) {}
    std::string Name() const override { return "LoadWatcher"; }
    std::string Description() const override { return "LoadWatcher"; }
    void SetDescription(const std::string&) override {}
    // The values are read inside the reaction, not after loading returns. That is what proves the
    // collections were filled before the message went out; a later read would pass even if the
    // message came too early.
    void Reaction(Message message, const MessageParameters&) override {
        if (message != Message::ProfileLoaded) return;
        ++loaded;
        level = profile.Towers().GetItem<DataTowerZindle>("towers.main")->Level();
        auto* skin = profile.Units().GetItem<DataUnitZindle>("skin.a");
        skinBought = skin && skin->BoughtFlag();
    }
    ProfileZindle& profile;
    int loaded = 0;
    // A loaded level is 0 or more, so -1 shows that the message never arrived.
    int64_t level = -1;
    bool skinBought = false;
};

TEST_F(ZindleRecords, AnOlderWholeProfileLoadsTheEditionsCollectionsThenAnnouncesOnce) {
    LoadWatcher watcher(*profile);
    profile->AddSubscriber(&watcher);
    // Only towers and units are present in this text. The other collections have no key at all,
    // and loading must still finish and announce itself once.
    profile->Deserealize(Json(R"({
        "towers": {"items": [{"id": "0", "refId": "towers.main", "type": 502, "level": 2}]},
        "units": {"items": [{"id": "0", "refId": "skin.a", "type": 101, "current": false, "bought": true}]}})"));
    // The watcher lives on the stack while the profile belongs to the fixture, so it has to be
    // taken off the bus before the test ends.
    profile->RemoveSubscriber(&watcher);
    EXPECT_EQ(watcher.loaded, 1);
    EXPECT_EQ(watcher.level, 2);
    EXPECT_TRUE(watcher.skinBought);
    // Written back as it was read.
    const Engine::ValueDict written = profile->Serialize();
    // Only the presence of the five keys is checked, including the three that the loaded text did
    // not have.
    for (const char* key : {"units", "roulettes", "seasons", "towers", "counterRewards"}) EXPECT_TRUE(written.Find(key)) << key;
}

TEST_F(ZindleRecords, ANewProfileOwnsAndWearsTheDefaultSkins) {
    EXPECT_FALSE(Skin("skin.a")->Bought());
    EXPECT_TRUE(Skin("skin.b")->Bought() && Skin("skin.b")->Current());
    EXPECT_TRUE(Skin("skin.c")->Bought() && Skin("skin.c")->Current());
    EXPECT_TRUE(Skin("skin.d")->Bought());
    // Two default skins carry the current flag at the same time in a new profile, and Current
    // answers with the first of them in list order.
    EXPECT_EQ(profile->Units().Current(), Skin("skin.b"));
    // A default season is current but not bought; a sold one counts as bought.
    EXPECT_TRUE(Season("season.a")->Current());
    EXPECT_FALSE(Season("season.a")->Bought());
    EXPECT_TRUE(Season("season.a")->Available(profile));
    EXPECT_TRUE(Season("season.c")->Bought());
    // A sold skin is written as bought although its stored flag is not set.
    EXPECT_FALSE(Skin("skin.d")->BoughtFlag());
    const Engine::ValueDict written = Skin("skin.d")->Serialize();
    const Engine::Value* bought = written.Find("bought");
    ASSERT_TRUE(bought && bought->AsBool());
    EXPECT_TRUE(*bought->AsBool());
}

TEST_F(ZindleRecords, SettingTheCurrentRecordNotifiesOnlyTheRecordsThatChange) {
    // A new profile has both skin.b and skin.c current. This call leaves skin.c alone with the
    // flag, so the change watched below touches just two records: skin.c loses the flag and skin.a
    // gains it. Without this step skin.b would change as well.
    profile->Units().SetCurrent(Skin("skin.c"));
    std::set<std::string> noticed;
    std::vector<Engine::Connection> watches;
    for (const char* id : {"skin.a", "skin.b", "skin.c", "skin.d"})
        watches.push_back(Skin(id)->OnChangedItem.Connect([&noticed, id] { noticed.insert(id); }));
    profile->Units().SetCurrent(Skin("skin.a"));
    EXPECT_EQ(noticed, (std::set<std::string>{"skin.a", "skin.c"}));
    EXPECT_EQ(profile->Units().Current(), Skin("skin.a"));
    // Null is a valid argument and leaves the collection with no current record.
    profile->Units().SetCurrent(nullptr);
    EXPECT_EQ(profile->Units().Current(), nullptr);
}

TEST_F(ZindleRecords, RandomDrawsLeaveOutTheRecordsInUse) {
    DataUnitsZindle& skins = profile->Units();
    const std::vector<DataUnitZindle*> all = skins.Records();
    // The argument lists the records to leave out. With all four left out there is nothing to
    // draw, and the answer is null.
    EXPECT_EQ(skins.GetRandom(all), nullptr);
    const std::vector<DataUnitZindle*> inScene{Skin("skin.a"), Skin("skin.c")};
    std::set<DataUnitZindle*> drawn;
    // Of four skins two are left out, so two remain. If the draws are even, the chance that 200 of
    // them miss either one is negligible, and the exact set can be compared without fixing the
    // random source.
    for (int i = 0; i < 200; ++i) drawn.insert(skins.GetRandom(inScene));
    EXPECT_EQ(drawn, (std::set<DataUnitZindle*>{Skin("skin.b"), Skin("skin.d")}));
    std::set<DataUnitZindle*> any;
    // The plain draw takes every record, bought or not, so all four turn up.
    for (int i = 0; i < 200; ++i) any.insert(skins.Random());
    EXPECT_EQ(any.size(), 4u);
}

TEST_F(ZindleRecords, GalleryLookupsAndTrySetCurrent) {
    EXPECT_EQ(profile->Units().GetById(12), Skin("skin.c"));
    // An unknown gallery id gives null and also writes a log line, in which 3 is the number of
    // seasons and 99 the id asked for.
    EXPECT_EQ(profile->Seasons().GetById(99), nullptr);
    EXPECT_TRUE(log.Contains("In Items with length 3 get elem by id = 99"));

    // Skins: only an available skin becomes current.
    profile->Units().TrySetCurrent(Skin("skin.a"));
    EXPECT_EQ(profile->Units().Current(), Skin("skin.b"));
    profile->Units().TrySetCurrent(Skin("skin.d"));
    EXPECT_EQ(profile->Units().Current(), Skin("skin.d"));
    EXPECT_FALSE(Skin("skin.b")->Current());

    // Seasons by gallery id: not bought, unknown, then a sold one.
    profile->Seasons().TrySetCurrent(2);
    profile->Seasons().TrySetCurrent(99);
    EXPECT_EQ(profile->Seasons().Current(), Season("season.a"));
    profile->Seasons().TrySetCurrent(3);
    EXPECT_EQ(profile->Seasons().Current(), Season("season.c"));
}

// The same reward class raises a level for a tower and sets the bought state for a skin; the
// resource type chooses which. The collection must report itself changed afterwards.
TEST_F(ZindleRecords, ASkinRewardBuysTheSkin) {
    auto reward = std::make_shared<ReferenceRewardUniversal>();
    reward->SetResourceType(ReferenceType::Units);
    reward->SetResourceId("skin.a");
    reward->SetAmount(1.0);
    EXPECT_TRUE(reward->Pay(profile, {}));
    EXPECT_TRUE(Skin("skin.a")->Bought());
    EXPECT_TRUE(Skin("skin.a")->Available(profile));
    EXPECT_TRUE(profile->Units().Changed());
}

} // namespace
