/*
 * Runs the quests from designer data to payout against real player collections and a few small
 * doubles. A test builds designer quests with QuestJson and passes them to Load, which reads them
 * and then loads the player's records, binding each quest to its record. The test then changes
 * something a quest watches, such as a counter, a ship or the merge event, and reads the progress
 * from the DataQuest record. Collect pays the grade's gold into the resources collection, where
 * the tests check it. The clock is set to Now, and periods are tested by ageing a time-stamp
 * resource instead of waiting.
 */
#include "tests/core/CoreFixture.h"
#include "tests/data/PriceDoubles.h"
#include "tests/flow/FlowFixture.h"

#include "core/contracts/IProfileCommon.h"
#include "core/bus/Message.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/player/DataLong.h"
#include "data/player/DataLongs.h"
#include "data/player/DataMember.h"
#include "data/player/DataQuest.h"
#include "data/player/DataQuests.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTop.h"
#include "data/player/DataTops.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/contracts/IReferenceUnit.h"
#include "data/contracts/IUnitRecord.h"
#include "data/reference/Reference.h"
#include "data/reference/ReferenceCollection.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceRank.h"
#include "data/reference/ReferenceRanks.h"
#include "engine/Callbacks.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Value.h"
#include "flow/IUnitMerges.h"
#include "flow/RankSystem.h"
#include "flow/ReferenceQuests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Qorv;
using QorvFlowTest::PlayerProfile;
using QorvTest::TestService;

constexpr double Now = 1'700'000'000.0;
// Clock times and periods are in seconds, so stamps are placed relative to Now in parts of a day:
// Day / 24 is one hour, 3600.
constexpr double Day = 86'400.0;

// The edition's ship record and ship collection as the quests see them.
class Ship : public Data, public IUnitRecord {
public:
    int Amount() const override { return 0; }
    int64_t OwnNumber() const override { return own; }
    IUnitRecord* NextUnit() override { return nullptr; }

    // Tests set this directly, which tells nobody; a quest sees the new number once Send announces
    // the change.
    int64_t own = 0;
};

class Ships : public DataCollection, public IUnitMerges {
public:
    Qorv::ReferenceType ReferenceType() const override { return ReferenceType::Units; }
    Engine::Callbacks<>& MergeEvent() override { return merges; }

    // MergeEvent hands this out by reference, so a test can invoke it as one merge and also see
    // from Empty whether the quests have unsubscribed.
    Engine::Callbacks<> merges;
};

// A designer ship kind.
class ShipKind : public Reference, public IReferenceUnit {
public:
    int64_t Level() const override { return level; }
    std::string IconHidden() const override { return {}; }

    // Fills the {1} of a ship quest's name; the fixture sets it to 3, so a name showing 1 would
    // mean the designer kind was not used.
    int64_t level = 1;
};

// Answers as the rank service with whatever rank a test picks. Both GetRank overloads ignore their
// argument.
class RankService : public StaticBehaviour, public IRankSystem {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }
    IRank* Current() override { return current; }
    IRank* GetRank(int) override { return current; }
    IRank* GetRank(double) override { return current; }

    // Borrowed and null until a test sets it.
    IRank* current = nullptr;
};

Engine::Value Text(const std::string& text) { return Engine::Value(text); }

// One grade of a quest: its goal and the gold it pays.
struct Grade {
    // A quest's current grade is the one whose level equals the record's level, not the one at
    // that position in the list.
    int64_t level;
    double amount;
    double gold;
};

// A designer quest of the kind questType with the grades; period names a time-stamp resource
// ("" for none). The kind's own keys come in extra.
Engine::ValueDict QuestJson(const std::string& questType, const std::string& id, const std::vector<Grade>& grades,
                            Engine::ValueDict extra = {}, const std::string& period = "") {
    Engine::ValueList items;
    for (const Grade& g : grades) {
        // Designer grades merge by id: each has its own.
        const std::string gradeId = "grade" + std::to_string(items.size());
        // The reward names resources.gold, so a payout shows up in the player's resources
        // collection, where the tests read it.
        Engine::ValueDict reward;
        reward.Set("id", Text("reward"));
        reward.Set("type", Engine::Value(int64_t{5}));
        reward.Set("resourceType", Engine::Value(static_cast<int64_t>(ReferenceType::Resources)));
        reward.Set("resourceId", Text("resources.gold"));
        reward.Set("amount", Engine::Value(g.gold));
        reward.Set("category", Text("quest"));
        Engine::ValueDict grade;
        grade.Set("id", Text(gradeId));
        grade.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Quests)));
        grade.Set("name", Text("grade name"));
        grade.Set("level", Engine::Value(g.level));
        grade.Set("amount", Engine::Value(g.amount));
        grade.Set("reward", Engine::Value(std::move(reward)));
        items.emplace_back(std::move(grade));
    }
    Engine::ValueDict gradeList;
    gradeList.Set("items", Engine::Value(std::move(items)));
    gradeList.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Quests)));
    Engine::ValueDict requirement;
    // The length is one day for every quest built here; whether a period applies at all depends on
    // timeResource, as an empty one means none.
    requirement.Set("seconds", Engine::Value(static_cast<int64_t>(Day)));
    requirement.Set("timeResource", Text(period));
    requirement.Set("label", Text(""));

    Engine::ValueDict quest;
    quest.Set("id", Text(id));
    quest.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Quests)));
    // The {0} leaves a place for the current grade's goal.
    quest.Set("name", Text(id + " {0}"));
    quest.Set("questType", Text(questType));
    quest.Set("section", Engine::Value(int64_t{1}));
    // Off by default, so that a completed grade waits to be collected; the test of automatic
    // advance turns it on.
    quest.Set("nextGradeOnComplete", Engine::Value(false));
    quest.Set("requirement", Engine::Value(std::move(requirement)));
    quest.Set("grades", Engine::Value(std::move(gradeList)));
    // Set after the common keys, so an extra of the same name replaces the common value.
    for (const auto& [key, value] : extra) quest.Set(key, value);
    return quest;
}

Engine::ValueDict Keys(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Engine::ValueDict dictionary;
    for (const auto& [key, value] : pairs) dictionary.Set(key, Text(value));
    return dictionary;
}

// A player quest record as the quests file holds it.
Engine::ValueDict RecordJson(const std::string& questId, double amount, double lastAmount = 0.0, int64_t level = 0,
                             QuestState state = QuestState::Started) {
    Engine::ValueDict record;
    record.Set("id", Text(questId + ".record"));
    // The record has an id of its own, and refId is what ties it to the quest. Looking a record up
    // by quest id relies on it.
    record.Set("refId", Text(questId));
    record.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Quests)));
    record.Set("amount", Engine::Value(amount));
    record.Set("lastAmount", Engine::Value(lastAmount));
    record.Set("level", Engine::Value(level));
    record.Set("state", Engine::Value(static_cast<int64_t>(state)));
    return record;
}

// Builds the form that both the designer and the player collection read. With no records the
// result still carries an empty items list.
Engine::ValueDict Items(std::vector<Engine::ValueDict> records) {
    Engine::ValueList list;
    for (auto& record : records) list.emplace_back(std::move(record));
    Engine::ValueDict dictionary;
    dictionary.Set("items", Engine::Value(std::move(list)));
    dictionary.Set("type", Engine::Value(static_cast<int64_t>(ReferenceType::Quests)));
    return dictionary;
}

// The player's collections (resources, counters, leaderboards, ships and quests) behind a profile,
// the designer quests and ship kinds behind a designer container, and a clock at Now. One ship kind
// "units.ship01" (designer level 3), one leaderboard "tops.earnings", one counter "longs.crates".
class QuestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        profile = world.CreateObject("Profile")->AddComponent<PlayerProfile>();
        container = world.CreateObject("Container")->AddComponent<QorvPriceTest::Container>();
        // The maps hold plain pointers to members of this fixture, so a test that adds a
        // shorter-lived collection, or destroys one early, must also take its entry out.
        profile->collections = {{ReferenceType::Resources, &resources}, {ReferenceType::Longs, &longs},
                                {ReferenceType::Tops, &tops},           {ReferenceType::Units, &ships},
                                {ReferenceType::Quests, &playerQuests}};
        container->collections = {{ReferenceType::Quests, designer.get()}, {ReferenceType::Units, &shipKinds}};
        for (const char* id : {"resources.ads", "resources.experience", "resources.gold", "resources.questTime"})
            QorvPriceTest::AddRecord<DataResource>(resources, id);
        QorvPriceTest::AddRecord<DataLong>(longs, "longs.crates");
        QorvPriceTest::AddRecord<DataTop>(tops, "tops.earnings");
        // The same id is used for the player's ship and for the designer kind below: the first
        // supplies the number owned, the second the level shown in names.
        ship = QorvPriceTest::AddRecord<Ship>(ships, "units.ship01");
        auto kind = std::make_shared<ShipKind>();
        kind->SetId("units.ship01");
        kind->level = 3;
        shipKinds.SetList({kind});
    }

    // Reads the designer quests, then loads the player's quest records (which binds the quests).
    void Load(std::vector<Engine::ValueDict> quests, std::vector<Engine::ValueDict> records = {}) {
        // The designer quests must be there first, because loading the player's records is what
        // binds them. A quest without a stored record gets a fresh one, started at level 0, so
        // Record works even when no records are passed.
        const Engine::ValueDict list = Items(std::move(quests));
        designer->Deserealize(&list);
        const Engine::ValueDict player = Items(std::move(records));
        playerQuests.Load(&player);
    }

    // The lookups here are dereferenced unchecked, so the id must already have been loaded.
    DataQuest& Record(const std::string& questId) { return *playerQuests.GetItem<DataQuest>(questId); }
    ReferenceQuest& Quest(const std::string& questId) { return *designer->GetRef<ReferenceQuest>(questId); }
    DataResource& Resource(const std::string& id) { return *resources.GetItem<DataResource>(id); }
    DataTop& Top() { return *tops.GetItem<DataTop>("tops.earnings"); }
    // Puts the player at place (counted from 0) of the leaderboard, entered or not, and announces it.
    void Place(int64_t place, bool entered) {
        // The player's own member is added on the first call and reused later, so the list holds
        // one member and front() is the player.
        if (Top().Members().Items().empty()) {
            auto* me = QorvPriceTest::AddRecord<DataMember>(Top().Members(), "members.me");
            me->SetIsMe(true);
        }
        dynamic_cast<DataMember*>(Top().Members().Items().front().get())->SetPlace(place);
        // Entering lasts: a later call with entered false does not undo it, so a test must make
        // its not-entered calls first.
        if (entered) Top().Enter();
        else Top().Send();
    }

    // Declared before the world: the player records outlive the services.
    Engine::LogCapture log;
    Engine::ManualClock clock{Now};
    DataResources resources;
    DataLongs longs;
    DataTops tops;
    Ships ships;
    DataQuests playerQuests;
    ReferenceCollectionOf<ShipKind> shipKinds;
    // Held by pointer so that a test can destroy the quests while the records and events they
    // watched live on.
    std::unique_ptr<ReferenceQuests> designer = std::make_unique<ReferenceQuests>();
    Engine::World world;
    PlayerProfile* profile = nullptr;
    QorvPriceTest::Container* container = nullptr;
    Ship* ship = nullptr;
};

// ---- the designer collection ----

TEST_F(QuestWorld, TheCollectionMakesTheKindOfEachQuestTypeAndListsThemByKind) {
    // Given in mixed order on purpose: the collection groups the quests by kind, so ads comes
    // first although it was given last. Of the seven, quest.daily has no known kind and is dropped
    // with an error, leaving six.
    const Engine::ValueDict list =
        Items({QuestJson("quest.unit", "quests.unit", {}, Keys({{"unitId", "units.ship01"}})),
               QuestJson("quest.rank", "quests.rank", {}), QuestJson("quest.daily", "quests.daily", {}),
               QuestJson("quest.long", "quests.long", {}, Keys({{"longId", "longs.crates"}})),
               QuestJson("quest.rating", "quests.rating", {}, Keys({{"topId", "tops.week"}})),
               QuestJson("quest.merge", "quests.merge", {}), QuestJson("quest.ads", "quests.ads", {})});
    designer->Deserealize(&list);

    std::vector<std::string> ids;
    for (const auto& item : designer->Items()) ids.push_back(item->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"quests.ads", "quests.merge", "quests.rating", "quests.unit",
                                             "quests.long", "quests.rank"}));
    EXPECT_TRUE(log.Contains("Create quest: quests.unit", Engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("unknown type 'quest.daily'", Engine::LogLevel::Error));
    // The per-kind lists are filled along with the combined one.
    EXPECT_EQ(designer->ItemsUnit().size(), 1u);
    EXPECT_EQ(designer->ItemsRating().size(), 1u);

    // Each kind writes its tag and its own key, and reads back as itself.
    struct Case {
        const char* id;
        const char* questType;
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"quests.unit", "quest.unit", "unitId", "units.ship01"},
                          Case{"quests.rating", "quest.rating", "topId", "tops.week"},
                          Case{"quests.long", "quest.long", "longId", "longs.crates"}}) {
        const Engine::ValueDict written = Quest(c.id).Serialize();
        EXPECT_EQ(written.Find("questType")->AsText() ? *written.Find("questType")->AsText() : "", c.questType);
        ASSERT_NE(written.Find(c.key), nullptr) << c.id;
        EXPECT_EQ(*written.Find(c.key)->AsText(), c.value);
        // CreateItem picks the kind from the questType just written, so this shows that the
        // written form is enough to rebuild the same kind of quest with its key.
        auto copy = std::dynamic_pointer_cast<ReferenceQuest>(designer->CreateItem(&written));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->QuestType(), c.questType);
        EXPECT_EQ(copy->Serialize().Find(c.key)->AsText() ? *copy->Serialize().Find(c.key)->AsText() : "", c.value);
    }

    // Save sorts whatever it is given by kind.
    designer->Save({designer->ItemsUnit()[0], designer->ItemsAds()[0]});
    // Save replaces the content instead of adding to it: of the six quests the two given remain,
    // and the merge list is empty.
    EXPECT_EQ(designer->Items().size(), 2u);
    EXPECT_EQ(designer->ItemsAds().size(), 1u);
    EXPECT_TRUE(designer->ItemsMerge().empty());
}

TEST_F(QuestWorld, ANewDesignerItemIsTheNextShipQuest) {
    // An empty collection has nothing to derive a new item from, so it offers none.
    EXPECT_FALSE(designer->NewItem().has_value());
    struct Case {
        std::vector<Engine::ValueDict> quests;
        const char* id;
        const char* unitId;
    };
    // The quest id and its unitId share one three-digit number: 004 after a lone ads quest, 010
    // after two ship quests. It is therefore not simply the count plus one.
    for (Case& c : std::vector<Case>{
             {{QuestJson("quest.ads", "quests.ads", {})}, "quests.unit004", "units.ship004"},
             {{QuestJson("quest.unit", "quests.unit01", {}), QuestJson("quest.unit", "quests.unit02", {})},
              "quests.unit010",
              "units.ship010"}}) {
        // Empties the collection so that the ads quest of the first case does not influence the
        // second.
        designer->Save({});
        const Engine::ValueDict list = Items(std::move(c.quests));
        designer->Deserealize(&list);
        std::optional<Engine::ValueDict> item = designer->NewItem();
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item->Find("id")->AsText(), c.id);
        EXPECT_EQ(*item->Find("unitId")->AsText(), c.unitId);
        EXPECT_EQ(*item->Find("name")->AsText(), std::string(c.id) + ".name");
    }
}

// ---- counting ----

TEST_F(QuestWorld, EachKindCountsFromWhatItWatches) {
    // The rank service and its rank must be in place before Load, because the rank quest already
    // reads level 4 while it binds.
    RankService* rankService = world.CreateObject("Ranks")->AddComponent<RankService>();
    ReferenceRank rank;
    rank.SetLevel(4);
    rankService->current = &rank;
    // Also set before Load: the fresh ads record counts these 2 at once, and the later change to 5
    // adds the growth of 3, giving 5 and not 7.
    Resource("resources.ads").Set(2.0);

    struct Case {
        const char* questType;
        Engine::ValueDict keys;
        // Out of reach of what is counted (for the rating kind, a lower place is the goal).
        double goal;
        // The amount right after Load, before anything has changed.
        double atLoad;
        std::function<void()> change;
        double counted;
    };
    const std::vector<Case> cases{
        {"quest.unit", Keys({{"unitId", "units.ship01"}}), 1e9, 0.0, [&] {
             ship->own = 3;
             ship->Send();
         }, 3.0},
        // The first check of a fresh record counts the whole value; later ones the growth.
        {"quest.ads", {}, 1e9, 2.0, [&] { Resource("resources.ads").Set(5.0); }, 5.0},
        {"quest.merge", {}, 1e9, 0.0, [&] {
             // Each invocation stands for one merge, so two calls count 2.
             ships.merges.Invoke();
             ships.merges.Invoke();
         }, 2.0},
        {"quest.long", Keys({{"longId", "longs.crates"}}), 1e9, 0.0, [&] {
             longs.GetItem<DataLong>("longs.crates")->Set(7);
         }, 7.0},
        {"quest.rank", {}, 1e9, 4.0, [&] {
             // Changing the rank's level notifies no quest; the experience change on the next line
             // makes the quest read it. In the opposite order it would still see 4.
             rank.SetLevel(5);
             Resource("resources.experience").Set(100.0);
         }, 5.0},
        {"quest.rating", {}, 1.0, 0.0, [&] { Place(2, true); }, 3.0},
    };
    std::vector<Engine::ValueDict> quests;
    // The quest type doubles as the quest id, which is how the loops below find each case's
    // record.
    for (const Case& c : cases) quests.push_back(QuestJson(c.questType, c.questType, {{0, c.goal, 1.0}}, c.keys));
    Load(quests);

    // The values at load are checked for every kind before the first change, so that no change can
    // disturb them.
    for (const Case& c : cases) EXPECT_EQ(Record(c.questType).Amount(), c.atLoad) << c.questType << " at load";
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Record(c.questType).Amount(), c.counted) << c.questType;
        EXPECT_EQ(Record(c.questType).State(), QuestState::Started) << c.questType;
    }
}

TEST_F(QuestWorld, AQuestLoadedAgainCountsEachChangeOnce) {
    Load({QuestJson("quest.merge", "quests.merge", {{0, 100.0, 1.0}})});
    // Load has already bound the quest, so this binds it a second time. The earlier merge handler
    // must be replaced, or the one merge below would count as 2.
    Quest("quests.merge").Init(profile);
    ships.merges.Invoke();
    EXPECT_EQ(Record("quests.merge").Amount(), 1.0);
}

TEST_F(QuestWorld, WhatAQuestWatchedCanOutliveIt) {
    Load({QuestJson("quest.unit", "quests.unit", {{0, 100.0, 1.0}}, Keys({{"unitId", "units.ship01"}})),
          QuestJson("quest.merge", "quests.merge", {{0, 100.0, 1.0}})});
    // Taken after binding, as the ship may have handlers besides the quest's; the check below
    // expects exactly one fewer.
    const size_t shipHandlers = ship->OnChangedItem.Count();
    // The container holds a plain pointer to the designer collection, so the entry goes before the
    // collection is destroyed.
    container->collections.erase(ReferenceType::Quests);
    designer.reset();
    EXPECT_EQ(ship->OnChangedItem.Count(), shipHandlers - 1);
    EXPECT_TRUE(ships.merges.Empty());
    // No value is checked here: the point is that neither announcement reaches a destroyed quest.
    ship->Send();
    ships.merges.Invoke();
}

// ---- grades ----

TEST_F(QuestWorld, AGradeIsCompletedAtItsGoalAndCollectingPaysItAndMovesOn) {
    // Two grades: 3 ships pay 100, then 5 ships pay 200. Collecting the first leaves the record at
    // level 1 with 3 of 5, so it is started again and not completed.
    Load({QuestJson("quest.unit", "quests.unit", {{0, 3.0, 100.0}, {1, 5.0, 200.0}},
                    Keys({{"unitId", "units.ship01"}}))});
    DataQuest& record = Record("quests.unit");
    EXPECT_FALSE(record.Collect(profile)) << "nothing to collect while started";

    ship->own = 3;
    ship->Send();
    EXPECT_EQ(record.State(), QuestState::Completed);
    ASSERT_TRUE(record.Collect(profile));
    EXPECT_EQ(Resource("resources.gold").Value(), 100.0);
    EXPECT_EQ(record.Level(), 1);
    EXPECT_EQ(record.State(), QuestState::Started) << "3 of the next grade's 5";

    // Owning 6 passes the goal of 5. After the last grade the amount stands at the goal, 5, and
    // the gold at 100 + 200 = 300; a further Collect returns false and pays nothing.
    ship->own = 6;
    ship->Send();
    ASSERT_TRUE(record.Collect(profile));
    EXPECT_EQ(Resource("resources.gold").Value(), 300.0);
    EXPECT_EQ(record.State(), QuestState::Collected);
    EXPECT_EQ(record.Amount(), 5.0);
    EXPECT_FALSE(record.Collect(profile));
    EXPECT_EQ(Resource("resources.gold").Value(), 300.0);
}

TEST_F(QuestWorld, CollectingAMergeQuestCountsNoMerge) {
    Load({QuestJson("quest.merge", "quests.merge", {{0, 2.0, 10.0}, {1, 4.0, 20.0}})});
    ships.merges.Invoke();
    ships.merges.Invoke();
    DataQuest& record = Record("quests.merge");
    ASSERT_EQ(record.State(), QuestState::Completed);
    ASSERT_TRUE(record.Collect(profile));
    // This kind adds one per event instead of reading a total, so any progress check made while
    // collecting must not add a merge. The amount stays at 2, now counted towards the second
    // grade's 4.
    EXPECT_EQ(record.Amount(), 2.0);
    EXPECT_EQ(record.Level(), 1);
}

TEST_F(QuestWorld, NextGradeOnCompleteMovesOnWithoutCollecting) {
    Engine::ValueDict quest = QuestJson("quest.long", "quests.long", {{0, 2.0, 10.0}, {1, 4.0, 20.0}},
                                        Keys({{"longId", "longs.crates"}}));
    quest.Set("nextGradeOnComplete", Engine::Value(true));
    Load({quest});
    // Reaching the first goal of 2 moves the record to level 1 at once. With 2 of 4 it is started
    // again, and the first grade's 10 gold is not paid.
    longs.GetItem<DataLong>("longs.crates")->Set(2);
    EXPECT_EQ(Record("quests.long").State(), QuestState::Started);
    EXPECT_EQ(Record("quests.long").Level(), 1);
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
}

TEST_F(QuestWorld, WithoutAGradeOfItsLevelAQuestIsNeverCompleted) {
    // A fresh record is at level 0. The first quest has no grades, the second has one for level 1
    // alone, and the third has two for level 0.
    Load({QuestJson("quest.long", "quests.none", {}, Keys({{"longId", "longs.crates"}})),
          QuestJson("quest.long", "quests.gap", {{1, 1.0, 10.0}}, Keys({{"longId", "longs.crates"}})),
          QuestJson("quest.long", "quests.twice", {{0, 1.0, 10.0}, {0, 50.0, 20.0}},
                    Keys({{"longId", "longs.crates"}}))});
    longs.GetItem<DataLong>("longs.crates")->Set(10);
    for (const char* id : {"quests.none", "quests.gap"}) {
        EXPECT_EQ(Quest(id).CurrentGrade(), nullptr) << id;
        EXPECT_EQ(Record(id).State(), QuestState::Started) << id;
        // Progress is still counted without a current grade; there is just no goal to compare it
        // with.
        EXPECT_EQ(Record(id).Amount(), 10.0) << id;
    }
    // Of two grades of one level the later counts: 10 does not reach its 50.
    ASSERT_NE(Quest("quests.twice").CurrentGrade(), nullptr);
    EXPECT_EQ(Quest("quests.twice").CurrentGrade()->Amount(), 50.0);
    EXPECT_EQ(Record("quests.twice").State(), QuestState::Started);
}

TEST_F(QuestWorld, ARatingQuestIsReachedByEveryPlaceUpToItsGoal) {
    struct Case {
        int64_t place; // counted from 0; -1 for no place
        bool entered;
        double goal;
        double amount;
        bool completed;
    };
    // The player enters once for good: the cases before entering come first.
    for (const Case& c : {Case{3, false, 10.0, 9999.0, false}, Case{3, false, 9999.0, 9999.0, true},
                          Case{0, true, 10.0, 1.0, true}, Case{9, true, 10.0, 10.0, true},
                          Case{10, true, 10.0, 11.0, false}, Case{-1, true, 10.0, 9999.0, false}}) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << " entered " << c.entered << " goal " << c.goal);
        // The cases share one world, so each needs a quest id of its own; place 0, entered, goal
        // 10 gives quests.rating0e10.
        const std::string id = "quests.rating" + std::to_string(c.place) + (c.entered ? "e" : "") +
                               std::to_string(static_cast<int>(c.goal));
        // No topId is given, so the quest keeps its default, tops.earnings, which is the
        // leaderboard that Place changes.
        Load({QuestJson("quest.rating", id, {{0, c.goal, 10.0}})});
        EXPECT_EQ(Record(id).Amount(), 0.0) << "nothing is read at load";
        Place(c.place, c.entered);
        // The amount is the place counted from 1, or 9999 for a player who has not entered or has
        // no place. The goal is reached when the amount is not above it: place 9 gives 10, which
        // meets a goal of 10, and place 10 gives 11, which does not.
        EXPECT_EQ(Record(id).Amount(), c.amount);
        EXPECT_EQ(Record(id).State(), c.completed ? QuestState::Completed : QuestState::Started);
    }
}

TEST_F(QuestWorld, ARatingQuestCompletedAtABetterPlacePaysWhenCollected) {
    Load({QuestJson("quest.rating", "quests.rating", {{0, 10.0, 70.0}})});
    // Place 1 gives the amount 2 against a goal of 10. Collecting has to compare with lower as
    // better too, or this completed quest would be refused as short of its goal.
    Place(1, true);
    ASSERT_TRUE(Record("quests.rating").Collect(profile));
    EXPECT_EQ(Resource("resources.gold").Value(), 70.0);
    EXPECT_EQ(Record("quests.rating").State(), QuestState::Collected);
}

// ---- names ----

TEST_F(QuestWorld, NamesShowTheGoalAndTheShipLevel) {
    Engine::ValueDict unit =
        QuestJson("quest.unit", "quests.unit", {{0, 5.0, 1.0}}, Keys({{"unitId", "units.ship01"}}));
    unit.Set("name", Text("Own {0} ships of level {1}"));
    // The one grade is for level 3 while the fresh record is at level 0, so there is no current
    // grade and no goal to put in the name.
    Engine::ValueDict idle = QuestJson("quest.merge", "quests.idle", {{3, 5.0, 1.0}});
    idle.Set("name", Text("Merge {0}"));
    Engine::ValueDict counter =
        QuestJson("quest.long", "quests.long", {{0, 5.0, 1.0}}, Keys({{"longId", "longs.crates"}}));
    counter.Set("name", Text("Open {0} crates"));
    Load({unit, idle, counter});
    // The 5 is the current grade's goal and the 3 is the designer level of units.ship01.
    EXPECT_EQ(Quest("quests.unit").Name(), "Own 5 ships of level 3");
    EXPECT_EQ(Quest("quests.idle").Name(), "Merge {0}") << "without a current grade the name as written";
    EXPECT_EQ(Quest("quests.long").Name(), "Open {0} crates") << "the counter kind never fills it";
}

// ---- the period ----

struct PeriodCase {
    const char* questType;
    // Seconds between the stamp and now; below 0 for a quest without a period.
    double stampAge;
    // The stored amount is 4: kept while the period runs, 0 once it has passed.
    double amount;
    // The stamp expected after loading: Now if the progress restarted, otherwise unchanged.
    double stamp;
};

class QuestPeriod : public QuestWorld, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(QuestPeriod, ProgressRestartsWhenThePeriodHasPassedAndIsKeptWhileItRuns) {
    const PeriodCase& c = GetParam();
    // The case without a period still gets a stamp one day old, to show that the quest neither
    // reads nor moves it.
    Resource("resources.questTime").SetValue(c.stampAge < 0 ? Now - Day : Now - c.stampAge);
    Load({QuestJson(c.questType, "quests.period", {{0, 100.0, 1.0}}, {}, c.stampAge < 0 ? "" : "resources.questTime")},
         {RecordJson("quests.period", 4.0)});
    EXPECT_EQ(Record("quests.period").Amount(), c.amount);
    EXPECT_EQ(Resource("resources.questTime").Value(), c.stamp);
}

// The period is one day, so a stamp two days old has run out and one an hour old has not. Both
// kinds must agree, although one counts events and the other a resource.
INSTANTIATE_TEST_SUITE_P(Kinds, QuestPeriod,
                         ::testing::Values(PeriodCase{"quest.merge", 2 * Day, 0.0, Now},
                                           PeriodCase{"quest.merge", Day / 24, 4.0, Now - Day / 24},
                                           PeriodCase{"quest.ads", 2 * Day, 0.0, Now},
                                           PeriodCase{"quest.ads", Day / 24, 4.0, Now - Day / 24},
                                           PeriodCase{"quest.merge", -1.0, 4.0, Now - Day}));

// A daily quest found at load after its period: whatever it reached the day before, it starts
// afresh at its first grade, and collecting pays only what the new day completes.
TEST_F(QuestWorld, ADailyQuestStartsAfreshEveryPeriod) {
    struct Case {
        const char* name;
        std::vector<Grade> grades;
        int64_t level;
        QuestState state;
        double amount;
        // The restart goes to the lowest level among the grades, which need not be 0: grades for
        // levels 1 and 2 start again at 1.
        int64_t firstLevel;
    };
    const std::vector<Case> cases{
        {"collected", {{0, 2.0, 5.0}}, 0, QuestState::Collected, 2.0, 0},
        {"completed, not collected", {{0, 2.0, 5.0}}, 0, QuestState::Completed, 3.0, 0},
        {"at its second grade", {{0, 2.0, 5.0}, {1, 4.0, 9.0}}, 1, QuestState::Started, 3.0, 0},
        {"grades from level 1", {{1, 2.0, 5.0}, {2, 4.0, 9.0}}, 2, QuestState::Collected, 4.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::string("quests.daily.") + c.name;
        // Loading moves the shared stamp to Now and collecting adds gold, so both are set back for
        // each case.
        Resource("resources.questTime").SetValue(Now - 2 * Day);
        Resource("resources.gold").SetValue(0.0);
        Load({QuestJson("quest.merge", id, c.grades, {}, "resources.questTime")},
             {RecordJson(id, c.amount, 0.0, c.level, c.state)});
        DataQuest& record = Record(id);
        EXPECT_EQ(record.State(), QuestState::Started);
        EXPECT_EQ(record.Amount(), 0.0);
        EXPECT_EQ(record.Level(), c.firstLevel);
        EXPECT_EQ(Resource("resources.questTime").Value(), Now);

        EXPECT_FALSE(record.Collect(profile)) << "nothing done yet today";
        // In every case the first grade asks for 2 merges and pays 5, so two merges complete it,
        // whatever level the record was stored at.
        ships.merges.Invoke();
        ships.merges.Invoke();
        ASSERT_EQ(record.State(), QuestState::Completed);
        EXPECT_TRUE(record.Collect(profile));
        EXPECT_EQ(Resource("resources.gold").Value(), 5.0);
        // Removes this case's quest, so that it does not go on sharing the merge event and the
        // stamp with the next one.
        designer->Save({});
    }
}

TEST_F(QuestWorld, ACompletedQuestWhoseGoalIsNoLongerReachedIsNotCollected) {
    // The record is stored as completed with an amount of 1 against a goal of 2. Collect checks
    // the goal again instead of relying on the stored state, so it pays nothing and leaves state
    // and level as they were.
    Load({QuestJson("quest.merge", "quests.merge", {{0, 2.0, 5.0}, {1, 4.0, 9.0}})},
         {RecordJson("quests.merge", 1.0, 0.0, 0, QuestState::Completed)});
    DataQuest& record = Record("quests.merge");
    EXPECT_FALSE(record.Collect(profile));
    EXPECT_EQ(Resource("resources.gold").Value(), 0.0);
    EXPECT_EQ(record.State(), QuestState::Completed);
    EXPECT_EQ(record.Level(), 0);
}

// ---- the rank quest and the rank service ----

TEST_F(QuestWorld, ARankQuestSeesTheRankFromBeforeTheChangeThatCrossesALevel) {
    // A local collection that the container knows by plain pointer; the entry is erased at the end
    // of the test, before the ranks are destroyed.
    ReferenceRanks ranks;
    ranks.SetList({std::make_shared<ReferenceRank>(), std::make_shared<ReferenceRank>()});
    // The first rank keeps its default level, 1, and costs nothing, so the player starts there;
    // the second is level 2 and costs 1200 experience.
    ranks.List()[1]->SetLevel(2);
    ranks.List()[1]->SetCost(1200.0);
    ranks.List()[0]->SetCost(0.0);
    container->collections[ReferenceType::Ranks] = &ranks;
    TestService* ui = world.CreateObject("UI")->AddComponent<TestService>(StaticType::UI);
    RankSystem* rankSystem = world.CreateObject("Ranks")->AddComponent<RankSystem>();
    world.Step(1.0 / 60.0);

    // The quests bind while the profile loads; the rank service at the loaded message after it.
    Load({QuestJson("quest.rank", "quests.rank", {{0, 2.0, 10.0}})});
    ui->Event(Message::ProfileLoaded, {});
    ASSERT_EQ(rankSystem->Current()->Level(), 1);

    // The quest bound first and hears of the change before the rank service has moved to level 2,
    // so it records the old level, 1.
    Resource("resources.experience").Set(1200.0);
    EXPECT_EQ(rankSystem->Current()->Level(), 2);
    EXPECT_EQ(Record("quests.rank").Amount(), 1.0);
    // This stays within level 2; any further change of experience is enough for the quest to read
    // the new level and reach its goal of 2.
    Resource("resources.experience").Set(1250.0);
    EXPECT_EQ(Record("quests.rank").Amount(), 2.0);
    EXPECT_EQ(Record("quests.rank").State(), QuestState::Completed);
    container->collections.erase(ReferenceType::Ranks);
}

} // namespace
