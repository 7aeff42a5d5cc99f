/*
 * Runs the unlock requirements against hand-made game data: cooldowns timed from a player's
 * resource, quest grades, owned ship levels and the player's rank. The fixtures build on
 * PriceWorld and put designer data into container->collections and player records into
 * payer->collections, so a requirement that holds just an id or a level finds its data there.
 * Tests then move the clock or change a player record and ask the same requirement again. Two
 * failure styles recur: an empty id means there is no condition and nothing is logged, while an id
 * that finds nothing fails the check and logs an error.
 */
#include "PriceDoubles.h"

#include "core/registry/StaticBehaviour.h"
#include "data/player/DataQuest.h"
#include "data/player/DataQuests.h"
#include "data/contracts/IRankSystem.h"
#include "data/contracts/IReferenceUnit.h"
#include "data/contracts/IReferenceUnitLevels.h"
#include "data/contracts/IUnitLevels.h"
#include "data/contracts/IUnitRecord.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceRank.h"
#include "data/requirements/RequirementQuestComplete.h"
#include "data/requirements/RequirementTimeResource.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "data/requirements/RequirementUnitLevelEqual.h"
#include "data/requirements/RequirementUserLevel.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

// The length of a step does not enter the expected values; those come from the hand-set clock
// alone.
constexpr double Frame = 1.0 / 60.0;

/// A world with a hand-set wall clock; the clock is read once a frame, so every move steps a frame.
class RequirementWorld : public PriceWorld {
protected:
    // The clock must be set before the step: a step taken first would read the old time, and the
    // requirement would go on seeing it.
    void At(double seconds) {
        clock.Set(seconds);
        world.Step(Frame);
    }

    // The requirement comes back not yet started. A test has to call Update(payer) to store the
    // starting moment; until then the time left is counted from whatever the resource already
    // holds.
    std::shared_ptr<RequirementTimeResource> Cooldown(const std::string& resource, int64_t seconds,
                                                      const std::string& label = "") {
        auto requirement = std::make_shared<RequirementTimeResource>();
        requirement->SetId("requirements.cooldown");
        requirement->SetTimeResource(resource);
        requirement->SetSeconds(seconds);
        requirement->SetLabel(label);
        return requirement;
    }

    Engine::ManualClock clock{1000.0};
};

// ---- cooldowns ----

using TimeRequirement = RequirementWorld;

// The end is exclusive: at 1015 exactly 15 seconds have passed and nothing is left, yet Check
// still fails. It passes at 1016.
TEST_F(TimeRequirement, TheCooldownRunsOutOnlyStrictlyAfterItsLength) {
    auto cooldown = Cooldown("resources.cooldown", 15);
    At(1000.0);
    cooldown->Update(payer);
    // The resource keeps the moment the cooldown started, not the moment it ends: 1000 here, not
    // 1015.
    EXPECT_EQ(Resource("resources.cooldown").Value(), 1000.0);

    struct Case {
        double now;
        bool passes;
        double left;
        double periods;
    };
    // Neither number is clamped or rounded. At 1016, 16 seconds have passed, so Left is 15 - 16 =
    // -1 and Count is 16 / 15; at 1030, two whole lengths have passed and Count is 2.
    for (const Case& c : {Case{1000.0, false, 15.0, 0.0}, Case{1014.0, false, 1.0, 14.0 / 15.0},
                          Case{1015.0, false, 0.0, 1.0}, Case{1016.0, true, -1.0, 16.0 / 15.0},
                          Case{1030.0, true, -15.0, 2.0}}) {
        At(c.now);
        EXPECT_EQ(cooldown->Check(payer), c.passes) << "at " << c.now;
        EXPECT_DOUBLE_EQ(cooldown->Left(), c.left) << "at " << c.now;
        EXPECT_DOUBLE_EQ(cooldown->Count(payer), c.periods) << "at " << c.now;
    }
}

TEST_F(TimeRequirement, RestartingStoresNowAndMarksTheResourcesChanged) {
    auto cooldown = Cooldown("resources.cooldown", 60);
    // Clears the flag first, so that finding it set below can only be the work of the restart.
    resources.SetChanged(false);
    At(5000.0);
    cooldown->Update(payer);
    EXPECT_EQ(Resource("resources.cooldown").Value(), 5000.0);
    EXPECT_TRUE(resources.Changed());
    EXPECT_FALSE(cooldown->Check(payer));
    // One second more than 5000 + 60, because at 5060 itself the cooldown would still hold.
    At(5061.0);
    EXPECT_TRUE(cooldown->Check(payer));
}

TEST_F(TimeRequirement, WithoutATimeResourceThereIsNoCondition) {
    // An empty resource id is a valid setup, not an error. Check passes, Update has nothing to
    // write, and the label comes back with its placeholder unfilled since there is no time to put
    // in.
    auto cooldown = Cooldown("", 15, "label.wait {0}");
    resources.SetChanged(false);
    LogCapture log;
    At(1000.0);
    cooldown->Update(payer);
    EXPECT_TRUE(cooldown->Check(payer));
    EXPECT_EQ(cooldown->Count(payer), 0.0);
    EXPECT_EQ(cooldown->Left(), -1.0);
    EXPECT_EQ(cooldown->Text(payer), "label.wait {0}");
    EXPECT_FALSE(resources.Changed());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TimeRequirement, AMissingTimeResourceFailsAndRestartsNothing) {
    // Unlike the empty id above, this id names a record that the player does not have, so the
    // requirement stays locked.
    auto cooldown = Cooldown("resources.missing", 15, "label.wait {0}");
    LogCapture log;
    At(1000.0);
    EXPECT_FALSE(cooldown->Check(payer));
    // Left is -1 here although Check fails, and it is also -1 with an empty id, where Check
    // passes. A negative Left therefore does not prove that the requirement is met.
    EXPECT_EQ(cooldown->Left(), -1.0);
    EXPECT_EQ(cooldown->Count(payer), 0.0);
    EXPECT_EQ(cooldown->Text(payer), "label.wait {0}");
    // With no record to write to, a restart must do nothing but come back normally. The capture
    // has been open since before the first Check, so the error may come from any of the calls
    // above.
    cooldown->Update(payer);
    EXPECT_TRUE(log.Contains("data 'resources.missing' was not found!", LogLevel::Error));
}

// Only {0} is replaced. Doubled braces print as single ones, so "{{0}} {0}" becomes "{0}
// 01:02:05", while an unclosed or unknown placeholder leaves the whole label as written.
TEST_F(TimeRequirement, TheLabelIsAFormatOfTheTimeLeft) {
    struct Case {
        std::string label;
        std::string text;
    };
    // Labels are designer text or translations: a broken placeholder is shown as it stands.
    for (const Case& c : {Case{"Next spin in {0}", "Next spin in 01:02:05"}, Case{"{0}", "01:02:05"},
                          Case{"no placeholder", "no placeholder"}, Case{"{1} {x} {0", "{1} {x} {0"},
                          Case{"{{0}} {0}", "{0} 01:02:05"}}) {
        // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05. The restart and the reading
        // share one moment, so the full length is still left.
        auto cooldown = Cooldown("resources.cooldown", 3725, c.label);
        At(2000.0);
        cooldown->Update(payer);
        EXPECT_EQ(cooldown->Text(payer), c.text) << c.label;
    }
}

TEST_F(TimeRequirement, TheCachedRecordIsForgottenWhenTheResourceIdChanges) {
    // Started 10 seconds before the test's time of 2000, so a length of 15 leaves 5. The first
    // resource is restarted at 2000 and would leave 15, which tells the two records apart.
    AddRecord<DataResource>(resources, "resources.other")->SetValue(1990.0);
    auto cooldown = Cooldown("resources.cooldown", 15);
    At(2000.0);
    cooldown->Update(payer);
    // This Check makes the requirement look up its first record, so there is something to forget
    // when the id changes on the next line.
    EXPECT_FALSE(cooldown->Check(payer));
    cooldown->SetTimeResource("resources.other");
    EXPECT_EQ(cooldown->DataResource(), resources.GetItem<DataResource>("resources.other"));
    EXPECT_DOUBLE_EQ(cooldown->Left(), 5.0);
}

// ---- the JSON of every kind ----

TEST(RequirementJson, EveryKindWritesTypeSixItsTagThenItsOwnKeys) {
    struct Case {
        std::shared_ptr<Requirement> requirement;
        std::string tag;
        std::vector<std::string> ownKeys;
    };
    // The own keys are listed in the order they are written, since the test compares whole lists
    // and a changed order fails as much as a missing key.
    std::vector<Case> cases{
        {std::make_shared<RequirementTimeResource>(), "requirement.timeResource", {"seconds", "timeResource", "label"}},
        {std::make_shared<RequirementQuestComplete>(), "requirement.quest", {"questId", "level", "label"}},
        {std::make_shared<RequirementUnitLevel>(), "requirement.unitLevel", {"unitLevel"}},
        {std::make_shared<RequirementUnitLevelEqual>(), "requirement.unitLevelEqual", {"unitLevel"}},
        {std::make_shared<RequirementUserLevel>(), "requirement.userLevel", {"level"}},
    };
    // The stored type is 1 on purpose: the 6 expected below must come from the requirement itself
    // and not from the record it has read.
    const ValueDict stored{{"id", Value("requirements.a")}, {"order", Value(int64_t{4})},
                           {"type", Value(int64_t{1})}, {"icon", Value("UI/a")}, {"iconComplete", Value("")}};
    LogCapture quiet; // the stored record holds none of the kinds' own keys
    for (Case& c : cases) {
        c.requirement->Deserealize(&stored);
        ValueDict json = c.requirement->Serialize();
        std::vector<std::string> keys;
        for (const auto& [key, value] : json) keys.push_back(key);
        std::vector<std::string> expected{"id", "order", "type", "icon", "iconComplete", "requirementType"};
        expected.insert(expected.end(), c.ownKeys.begin(), c.ownKeys.end());
        EXPECT_EQ(keys, expected) << c.tag;
        EXPECT_EQ(json.Find("type")->LongOr(0), 6) << c.tag;
        EXPECT_EQ(json.Find("requirementType")->TextOr(""), c.tag);
        // The two unit level kinds do not return the stored icon. They ask for the designer's
        // ship, and as this test sets up none, they fall back to the lock.
        EXPECT_EQ(c.requirement->Icon(), c.tag == "requirement.unitLevel" || c.tag == "requirement.unitLevelEqual"
                                             ? "UI/Icons/Icon_lock"
                                             : "UI/a");
    }
}

TEST(RequirementJson, ATimeRequirementReadsBackItsOwnValues) {
    RequirementTimeResource original;
    original.SetId("requirements.ads");
    original.SetTimeResource("resources.adsTime");
    original.SetSeconds(300);
    original.SetLabel("label.adsIn");
    ValueDict json = original.Serialize();
    auto copy = MakeReference<RequirementTimeResource>(&json);
    EXPECT_EQ(copy->Id(), "requirements.ads");
    EXPECT_EQ(copy->TimeResource(), "resources.adsTime");
    EXPECT_EQ(copy->Seconds(), 300);
    EXPECT_EQ(copy->Label(), "label.adsIn");
    // Comparing the whole JSON also covers the keys that have no check of their own above, such as
    // the order and the icons.
    EXPECT_EQ(copy->Serialize(), json);
}

// ---- quest grades ----

class TestQuest : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.test"; }
};

class TestQuests : public ReferenceCollectionOf<TestQuest> {};

// The amount is the goal of this grade, the number shown after the slash in the requirement's
// text.
std::shared_ptr<ReferenceQuestGrade> Grade(int64_t level, double amount) {
    auto grade = std::make_shared<ReferenceQuestGrade>();
    grade->SetLevel(level);
    grade->SetAmount(amount);
    return grade;
}

class QuestRequirement : public RequirementWorld {
protected:
    // The designer's quest has to be complete and both collections registered before
    // quests.Init(), because no player record is added by hand: Init() makes it from the
    // designer's list.
    void SetUp() override {
        RequirementWorld::SetUp();
        const ValueDict json = Json(R"({"id": "quests.merge", "order": 0, "type": 112, "name": "quest.merge.name {0}"})");
        LogCapture quiet; // the record's JSON leaves out the keys this test does not need
        auto quest = MakeReference<TestQuest>(&json);
        quest->Grades().SetList({Grade(1, 5.0), Grade(2, 10.0), Grade(3, 20.0)});
        designer.SetList({quest});
        container->collections[ReferenceType::Quests] = &designer;
        payer->collections[ReferenceType::Quests] = &quests;
        quests.Init();
        record = quests.GetItem<DataQuest>("quests.merge");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // record without checking it.
        ASSERT_NE(record, nullptr);
    }

    // The label is the same for every requirement, so a test that gets "label.locked" back knows
    // that the text fell back to it.
    std::shared_ptr<RequirementQuestComplete> Requirement(const std::string& questId, int64_t level) {
        auto requirement = std::make_shared<RequirementQuestComplete>();
        requirement->SetId("requirements.quest");
        requirement->SetQuestId(questId);
        requirement->SetLevel(level);
        requirement->SetLabel("label.locked");
        return requirement;
    }

    TestQuests designer;
    DataQuests quests;
    // Points into quests, which owns the record.
    DataQuest* record = nullptr;
};

TEST_F(QuestRequirement, PassesOnceTheQuestHasGonePastTheGrade) {
    auto requirement = Requirement("quests.merge", 2);
    // The quest's level is the grade being worked on, so level 2 means that grade 2 is not
    // finished yet. Grade 2 counts as done from level 3 on.
    for (auto [level, passes] : {std::pair{int64_t{1}, false}, {int64_t{2}, false}, {int64_t{3}, true}}) {
        record->SetLevel(level);
        EXPECT_EQ(requirement->Check(payer), passes) << "quest level " << level;
    }
}

// The goal is the one of the requirement's grade 2, which is 10. Progress is not capped: an amount
// of 12.5 gives 1.25, so a progress bar has to limit it itself.
TEST_F(QuestRequirement, ShowsTheAmountOverTheGoalOfItsGrade) {
    auto requirement = Requirement("quests.merge", 2);
    record->SetAmount(3.0);
    EXPECT_EQ(requirement->Text(payer), "3/10");
    EXPECT_DOUBLE_EQ(requirement->Percent(payer), 0.3);
    record->SetAmount(12.5);
    EXPECT_EQ(requirement->Text(payer), "12.5/10");
    EXPECT_DOUBLE_EQ(requirement->Percent(payer), 1.25);
}

TEST_F(QuestRequirement, DescribesItselfWithTheQuestsName) {
    auto requirement = Requirement("quests.merge", 2);
    record->SetLevel(1);
    // The 5 is the goal of grade 1, where the quest stands now, and not the 10 of the grade that
    // the requirement asks for.
    EXPECT_EQ(requirement->Description(), "quest.merge.name 5");
    EXPECT_EQ(Requirement("", 2)->Description(), "");
}

TEST_F(QuestRequirement, WithoutAQuestIdThereIsNoCondition) {
    auto requirement = Requirement("", 2);
    LogCapture log;
    EXPECT_TRUE(requirement->Check(payer));
    // No condition counts as full progress, in line with Check passing.
    EXPECT_EQ(requirement->Percent(payer), 1.0);
    EXPECT_EQ(requirement->Text(payer), "label.locked");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(QuestRequirement, AMissingQuestOrGradeFallsBackToTheLabel) {
    LogCapture log;
    auto missing = Requirement("quests.none", 1);
    EXPECT_FALSE(missing->Check(payer));
    EXPECT_EQ(missing->Text(payer), "label.locked");
    // Percent is 1 even though Check fails, so it must not be used to decide whether the
    // requirement is met.
    EXPECT_EQ(missing->Percent(payer), 1.0);
    EXPECT_EQ(missing->Description(), "");

    // The quest exists but has only grades 1 to 3, so there is no goal to show. Text and Percent
    // then answer as they do for a missing quest, and the error names the grade.
    auto noGrade = Requirement("quests.merge", 7);
    EXPECT_EQ(noGrade->Text(payer), "label.locked");
    EXPECT_EQ(noGrade->Percent(payer), 1.0);
    EXPECT_TRUE(log.Contains("Quest 'quests.merge' has no grade 7", LogLevel::Error));
}

// ---- ship levels of the idle merge edition ----

class DesignerShip : public Engine::Object, public IReferenceUnit {
public:
    DesignerShip(int64_t level, std::string iconHidden) : level(level), iconHidden(std::move(iconHidden)) {}
    int64_t Level() const override { return level; }
    std::string IconHidden() const override { return iconHidden; }

    int64_t level;
    std::string iconHidden;
};

// Stands in for the designer's ships. The list of items stays empty because the ships are reached
// by level alone, through ReferenceByLevel.
class DesignerShips : public ReferenceCollection, public IReferenceUnitLevels {
public:
    ItemList Items() const override { return {}; }
    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict*) override { return nullptr; }

    // Returns a pointer that the collection still owns, or null for a level without a ship, which
    // is what leads to the lock icon.
    IReferenceUnit* ReferenceByLevel(int64_t level) override {
        for (auto& ship : ships)
            if (ship->Level() == level) return ship.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<DesignerShip>> ships;
};

class PlayerShip : public Data, public IUnitRecord {
public:
    int Amount() const override { return 0; }
    int64_t OwnNumber() const override { return ownNumber; }
    IUnitRecord* NextUnit() override { return next; }

    int64_t level = 0;
    // Zero means that the player does not own this ship.
    int64_t ownNumber = 0;
    // The ship one level up, or null for the last one. The link does not own the record.
    PlayerShip* next = nullptr;
};

class PlayerShips : public DataCollection, public IUnitLevels {
public:
    Qorv::ReferenceType ReferenceType() const override { return ReferenceType::Units; }
    // Null when no record has this level, as for level 7, which only the designer knows.
    IUnitRecord* UnitByLevel(int64_t level) override {
        for (const auto& record : Items())
            if (auto* ship = dynamic_cast<PlayerShip*>(record.get()); ship && ship->level == level) return ship;
        return nullptr;
    }
};

class ShipRequirement : public PriceWorld {
protected:
    // Ship levels 1 to 6 of the designer and of the player; the ship of level 7 has no player record.
    void SetUp() override {
        PriceWorld::SetUp();
        container->collections[ReferenceType::Units] = &designerShips;
        payer->collections[ReferenceType::Units] = &playerShips;
        PlayerShip* previous = nullptr;
        for (int64_t level = 1; level <= 7; ++level) {
            designerShips.ships.push_back(std::make_unique<DesignerShip>(level, "UI/Ships/hidden" + std::to_string(level)));
            if (level == 7) break;
            PlayerShip* ship = AddRecord<PlayerShip>(playerShips, "units.ship00" + std::to_string(level));
            ship->level = level;
            // Links each ship to the next, so 1 leads to 2 and so on up to 6, whose link stays
            // null and makes it the top of the chain.
            if (previous) previous->next = ship;
            previous = ship;
        }
    }

    // Sets the ownership of every ship anew: levels outside the set drop to zero, so nothing
    // carries over from the case before.
    void Own(std::set<int64_t> levels) {
        for (const auto& record : playerShips.Items()) {
            auto* ship = static_cast<PlayerShip*>(record.get());
            ship->ownNumber = levels.count(ship->level) ? 1 : 0;
        }
    }

    template <class T>
    std::shared_ptr<T> Requirement(int64_t level) {
        auto requirement = std::make_shared<T>();
        requirement->SetUnitLevel(level);
        return requirement;
    }

    DesignerShips designerShips;
    PlayerShips playerShips;
};

TEST_F(ShipRequirement, ALevelPassesOnceOwnedAndTheFirstLevelAlways) {
    struct Case {
        int64_t level;
        std::set<int64_t> owned;
        bool passes;
    };
    // Level 1 passes with nothing owned. Owning 1 to 4 does not open level 5, and level 7 fails
    // even with all six ships owned, as there is no player record to find.
    for (const Case& c : {Case{1, {}, true}, Case{5, {}, false}, Case{5, {1, 2, 3, 4}, false}, Case{5, {5}, true},
                          Case{5, {5, 6}, true}, Case{7, {1, 2, 3, 4, 5, 6}, false}}) {
        Own(c.owned);
        EXPECT_EQ(Requirement<RequirementUnitLevel>(c.level)->Check(payer), c.passes) << "level " << c.level;
    }
}

TEST_F(ShipRequirement, AnEqualLevelPassesOnlyWhileItIsTheHighestOwned) {
    struct Case {
        int64_t level;
        std::set<int64_t> owned;
        bool passes;
    };
    // Level 5 stops passing once ship 6 is owned too. The first level gets no free pass here, and
    // level 6 passes although no ship follows it.
    for (const Case& c : {Case{5, {5}, true}, Case{5, {1, 2, 3, 4, 5}, true}, Case{5, {5, 6}, false},
                          Case{5, {}, false}, Case{1, {}, false}, Case{6, {6}, true}, Case{7, {6}, false}}) {
        Own(c.owned);
        EXPECT_EQ(Requirement<RequirementUnitLevelEqual>(c.level)->Check(payer), c.passes) << "level " << c.level;
    }
}

// The icon needs no player record. Level 3 has a designer ship and shows its hidden icon, while
// level 9 has none.
TEST_F(ShipRequirement, TheIconIsTheHiddenShipOrTheLock) {
    EXPECT_EQ(Requirement<RequirementUnitLevel>(3)->Icon(), "UI/Ships/hidden3");
    EXPECT_EQ(Requirement<RequirementUnitLevel>(9)->Icon(), "UI/Icons/Icon_lock");
}

TEST_F(ShipRequirement, WithoutThePlayersShipsItFailsWithTheLookupError) {
    // Level 1 would otherwise pass with nothing owned, so its failure shows that a missing
    // collection outweighs that exception.
    payer->collections.erase(ReferenceType::Units);
    LogCapture log;
    EXPECT_FALSE(Requirement<RequirementUnitLevel>(1)->Check(payer));
    EXPECT_FALSE(Requirement<RequirementUnitLevelEqual>(1)->Check(payer));
    EXPECT_TRUE(log.Contains("Data collection of 'Units' is null", LogLevel::Error));
}

TEST_F(ShipRequirement, AGoneShipRecordIsNotReadThroughTheCache) {
    // One requirement serves both checks, so that the second would meet a record remembered from
    // the first. A new requirement would have nothing cached and prove nothing.
    auto requirement = Requirement<RequirementUnitLevel>(6);
    Own({6});
    EXPECT_TRUE(requirement->Check(payer));
    playerShips.Remove();
    EXPECT_FALSE(requirement->Check(payer));
}

// ---- player level ----

class RankService : public StaticBehaviour, public IRankSystem {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::RankSystem; }
    IRank* Current() override { return current; }
    // Both lookups ignore their argument and return the current rank, so the result depends only
    // on what the test puts there.
    IRank* GetRank(int) override { return current; }
    IRank* GetRank(double) override { return current; }

    // Null until a test sets it, which stands for a service that has no rank yet. The service does
    // not own the rank.
    IRank* current = nullptr;
};

// The player is passed as null throughout, since the level comes from the rank service. Check
// fails without a service and also with one whose rank is null.
TEST(UserLevelRequirement, PassesFromItsLevelOnAndNeedsARankService) {
    Engine::World world;
    RequirementUserLevel requirement;
    requirement.SetLevel(3);
    EXPECT_FALSE(requirement.Check(nullptr));

    auto* ranks = world.CreateObject("Ranks")->AddComponent<RankService>();
    EXPECT_FALSE(requirement.Check(nullptr));
    ReferenceRank rank;
    ranks->current = &rank;
    // The required level itself is enough: with 3 required, rank 3 passes, unlike a quest grade,
    // which has to be passed.
    for (auto [level, passes] : {std::pair{int64_t{2}, false}, {int64_t{3}, true}, {int64_t{4}, true}}) {
        rank.SetLevel(level);
        EXPECT_EQ(requirement.Check(nullptr), passes) << "rank level " << level;
    }
}

} // namespace
