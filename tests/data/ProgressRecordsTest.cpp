/*
 * Checks how a player's progress in quests, roulettes, leaderboards and tutorials is changed,
 * announced, saved and read back. Each fixture builds designer records from JSON, registers them
 * in container, registers an empty player list in payer, and only then calls Init, which fills the
 * list with a record per designer entry. The tests push that record through its setters and
 * compare its state, the player's resources and the list's Changed flag. Time comes from a manual
 * clock and prizes from scripted draws, so timers and weights give exact results. Saving is
 * checked by serializing a record and reading the result into a new one.
 */
#include "PriceDoubles.h"

#include "data/player/DataMember.h"
#include "data/player/DataMembers.h"
#include "data/player/DataQuest.h"
#include "data/player/DataQuests.h"
#include "data/player/DataRoulette.h"
#include "data/player/DataRoulettes.h"
#include "data/player/DataTop.h"
#include "data/player/DataTops.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "data/reference/ReferenceQuest.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/reference/ReferenceTops.h"
#include "data/reference/ReferenceTutorials.h"
#include "engine/Fields.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

constexpr double Frame = 1.0 / 60.0;

/// Counts the announcements of a record.
struct Announcements {
    // The callback keeps the address of this counter and is not removed again, so the counter must
    // stay where it is for as long as the record may announce.
    explicit Announcements(Data& record) { record.OnChangedItem.Add([this] { ++count; }); }
    int count = 0;
};

// ---- quests ----

class TestQuest : public ReferenceQuest {
public:
    std::string QuestType() const override { return "quest.test"; }
};

class TestQuests : public ReferenceCollectionOf<TestQuest> {};

// The quest "quests.earn": grades 1 (5 gold to earn, 10 gems), 2 (10, 20 gems) and 3 (20, 30 gems),
// named "quest.earn {0}", with a daily period kept in "resources.cooldown".
constexpr const char* QuestFields = R"({
    "id": "quests.earn", "type": 112, "name": "quest.earn {0}",
    "requirement": {"id": "quests.earn.period", "timeResource": "resources.cooldown", "seconds": 86400},
    "grades": {"items": [
        {"id": "g1", "level": 1, "amount": 5.0, "reward": {"resourceId": "resources.gems", "amount": 10.0, "category": "quests"}},
        {"id": "g2", "level": 2, "amount": 10.0, "reward": {"resourceId": "resources.gems", "amount": 20.0, "category": "quests"}},
        {"id": "g3", "level": 3, "amount": 20.0, "reward": {"resourceId": "resources.gems", "amount": 30.0, "category": "quests"}}
    ]}
})";

// Puts one quest with three grades and its player record in place. The designer list and the
// player list are registered before Init, because Init creates the player's record from the
// designer's quest.
class QuestWorld : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        quest = FromFields<TestQuest>(QuestFields);
        designer.SetList({quest});
        container->collections[ReferenceType::Quests] = &designer;
        payer->collections[ReferenceType::Quests] = &quests;
        quests.Init();
        // Player records are looked up by the id of the designer record they refer to, not by
        // their own id.
        record = quests.GetItem<DataQuest>("quests.earn");
        ASSERT_NE(record, nullptr);
        // Grades are numbered from 1 and a level without a grade never completes, so each test
        // begins on the first grade with its goal of 5.
        record->SetLevel(1);
    }

    // The clock is set before the step, so the world's step already runs at the new time.
    void At(double seconds) {
        clock.Set(seconds);
        world.Step(Frame);
    }

    Engine::ManualClock clock{100000.0};
    std::shared_ptr<TestQuest> quest;
    TestQuests designer;
    DataQuests quests;
    // Points into quests, which owns the record; it must not be used once that list drops it.
    DataQuest* record = nullptr;
};

using Quests = QuestWorld;

TEST_F(Quests, CheckCompletesAStartedQuestOnceItsGoalIsReached) {
    struct Case {
        double amount;
        QuestState before;
        QuestState after;
    };
    // The goal of grade 1 is 5. An amount of 4 falls short, exactly 5 is enough, and a collected
    // quest stays collected even at 50, so a later check cannot make it payable again.
    for (const Case& c : {Case{4.0, QuestState::Started, QuestState::Started},
                          Case{5.0, QuestState::Started, QuestState::Completed},
                          Case{50.0, QuestState::Started, QuestState::Completed},
                          Case{50.0, QuestState::Collected, QuestState::Collected}}) {
        // The state is written last, so each row starts from its own state whatever the row before
        // it left behind.
        record->SetAmount(c.amount);
        record->SetState(c.before);
        quest->Check();
        EXPECT_EQ(record->State(), c.after) << "amount " << c.amount;
        // Completing leaves the level alone here; without nextGradeOnComplete it is Collect that
        // moves the quest to its next grade.
        EXPECT_EQ(record->Level(), 1);
    }
}

TEST_F(Quests, ACompletionAnnouncesOnceAndCanGoStraightToTheNextGrade) {
    auto direct = FromFields<TestQuest>(R"({"id": "quests.earn", "type": 112, "nextGradeOnComplete": true,
        "grades": {"items": [{"level": 1, "amount": 5.0}, {"level": 2, "amount": 10.0}]}})");
    // The new quest has the same id, so the existing record now belongs to it and keeps its level
    // of 1.
    designer.SetList({direct});
    record->SetAmount(7.0);
    Announcements seen(*record);
    direct->Check();
    EXPECT_EQ(record->State(), QuestState::Started);
    EXPECT_EQ(record->Level(), 2);
    // The level and the progress through the completed state both change inside one Check, yet
    // listeners hear of it once and find the quest already started on grade 2.
    EXPECT_EQ(seen.count, 1);
    direct->Check();
    EXPECT_EQ(record->Level(), 2) << "7 does not reach the second grade";
}

TEST_F(Quests, GradesAreFoundByLevelAndTheLaterOfTwoEqualLevelsWins) {
    // The quest and its record can both be asked for a grade; either answer depends on the
    // record's level, here 1, which gives the goal 5 now and 10 next.
    EXPECT_EQ(quest->CurrentGrade()->Amount(), 5.0);
    EXPECT_EQ(record->NextGrade()->Amount(), 10.0);
    record->SetLevel(3);
    EXPECT_EQ(record->CurrentGrade()->Amount(), 20.0);
    // Level 3 is the last, and no grade has level 4, so there is no next grade and callers have to
    // expect null.
    EXPECT_EQ(quest->NextGrade(), nullptr);
    record->SetLevel(0);
    EXPECT_EQ(quest->CurrentGrade(), nullptr);
    // 100 is above the goals of the three grades, so the missing grade for level 0 is what keeps
    // the quest started.
    record->SetAmount(100.0);
    quest->Check();
    EXPECT_EQ(record->State(), QuestState::Started) << "a level without a grade never completes";

    auto twice = FromFields<TestQuest>(R"({"id": "quests.earn", "type": 112,
        "grades": {"items": [{"level": 1, "amount": 5.0}, {"level": 1, "amount": 8.0}]}})");
    designer.SetList({twice});
    record->SetLevel(1);
    EXPECT_EQ(twice->CurrentGrade()->Amount(), 8.0);
    // A quest may come without a grades field at all; asking for its grade then gives null instead
    // of failing.
    auto none = FromFields<TestQuest>(R"({"id": "quests.earn", "type": 112})");
    designer.SetList({none});
    EXPECT_EQ(none->CurrentGrade(), nullptr);
}

TEST_F(Quests, CollectingPaysTheGradeAndMovesToTheNext) {
    record->SetAmount(12.0);
    quest->Check();
    ASSERT_EQ(record->State(), QuestState::Completed);
    EXPECT_TRUE(record->Collect(payer));
    // Only the reward of the grade that was completed is paid: 10 gems for grade 1, although the
    // amount of 12 covers the goal of grade 2 too.
    EXPECT_EQ(Resource("resources.gems").Value(), 10.0);
    EXPECT_EQ(record->Level(), 2);
    // 12 already reaches the second grade: the check after the move completes it at once.
    EXPECT_EQ(record->State(), QuestState::Completed);
    EXPECT_TRUE(record->Collect(payer));
    // The second collection adds the 20 gems of grade 2 to the 10 already paid.
    EXPECT_EQ(Resource("resources.gems").Value(), 30.0);
    EXPECT_EQ(record->Level(), 3);
    // Collecting does not spend the amount. It is still 12, which is below the goal of 20, so the
    // check after this move leaves grade 3 started.
    EXPECT_EQ(record->State(), QuestState::Started);
}

TEST_F(Quests, CollectingTheLastGradeLeavesTheQuestCollectedAtItsGoal) {
    record->SetLevel(3);
    // 25 goes past the last goal of 20, so the test can see what becomes of the extra 5.
    record->SetAmount(25.0);
    quest->Check();
    EXPECT_TRUE(record->Collect(payer));
    EXPECT_EQ(Resource("resources.gems").Value(), 30.0);
    EXPECT_EQ(record->State(), QuestState::Collected);
    // With no grade to move to, the amount is brought back to the goal, 25 to 20, and the level
    // stays at 3 so the quest still shows its last grade.
    EXPECT_EQ(record->Amount(), 20.0);
    EXPECT_EQ(record->Level(), 3);
}

TEST_F(Quests, OnlyACompletedQuestCanBeCollected) {
    // A started quest would pay nothing yet skip its grade; a collected one would pay its last
    // grade again.
    record->SetAmount(2.0);
    EXPECT_FALSE(record->Collect(payer));
    EXPECT_EQ(record->Level(), 1);
    record->SetLevel(3);
    // The amount meets the goal of grade 3, so it is the collected state that makes both calls
    // below refuse, and no gems are paid.
    record->SetAmount(20.0);
    record->SetState(QuestState::Collected);
    EXPECT_FALSE(record->Collect(payer));
    EXPECT_FALSE(record->Collect(payer));
    EXPECT_EQ(Resource("resources.gems").Value(), 0.0);
}

TEST_F(Quests, TheNameShowsTheCurrentGoal) {
    // The placeholder {0} is filled with the goal of the current grade, and a whole goal is
    // written without decimals: 5.0 becomes 5.
    EXPECT_EQ(quest->Name(), "quest.earn 5");
    record->SetLevel(2);
    EXPECT_EQ(quest->Name(), "quest.earn 10");
    // No grade has level 9, so there is no goal to show and the placeholder stays in the text.
    record->SetLevel(9);
    EXPECT_EQ(quest->Name(), "quest.earn {0}");
    // Text that merely resembles the placeholder, such as another number, a letter or a missing
    // closing brace, has to come through unchanged and without an error.
    auto broken = FromFields<TestQuest>(R"({"id": "quests.earn", "type": 112, "name": "{1} {x} {0",
        "grades": {"items": [{"level": 1, "amount": 5.0}]}})");
    designer.SetList({broken});
    record->SetLevel(1);
    EXPECT_EQ(broken->Name(), "{1} {x} {0");
}

TEST_F(Quests, ReadingNamesTheGradesAfterTheQuest) {
    const ValueDict json = Json(R"({"id": "quests.ads", "order": 2, "type": 112, "icon": "", "iconComplete": "",
        "name": "", "template": "", "nextGradeOnComplete": true, "section": 0,
        "requirement": {"id": "r", "timeResource": "resources.cooldown", "seconds": 60, "label": ""},
        "grades": {"type": 113, "items": [
            {"id": "first", "level": 1, "amount": 3.0, "name": "", "reward": {"resourceId": "resources.gold", "amount": 5.0}},
            {"id": "second", "level": 2, "amount": 6.0, "name": "quest.second", "reward": {"amount": 7.0}}]}})");
    LogCapture quiet;
    auto read = MakeReference<TestQuest>(&json);
    // The default name is built from QuestType, here quest.test, with .description added.
    EXPECT_EQ(read->Name(), "quest.test.description");
    EXPECT_EQ(read->Section(), QuestSection::DailyQuests);
    EXPECT_TRUE(read->NextGradeOnComplete());
    EXPECT_EQ(read->Requirement().Seconds(), 60);
    const auto& grades = read->Grades().List();
    ASSERT_EQ(grades.size(), 2u);
    // Reading replaces the grade's own id with one made from the quest's id, so first becomes
    // quests.ads.grades.1. Grades of different quests can therefore share short ids in the
    // designer's data.
    EXPECT_EQ(grades[0]->Id(), "quests.ads.grades.1");
    EXPECT_EQ(grades[0]->Name(), "quest.test.description");
    // The reward takes its id from the grade id found in the JSON, first, and not from the id the
    // grade ends up with.
    EXPECT_EQ(grades[0]->Reward()->Id(), "first.reward");
    EXPECT_EQ(grades[0]->Reward()->ResourceId(), "resources.gold");
    EXPECT_EQ(grades[1]->Id(), "quests.ads.grades.2");
    EXPECT_EQ(grades[1]->Name(), "quest.second");
    // The lookup by id must know the grades under their new ids and return the very object in the
    // list, not a copy.
    EXPECT_EQ(read->Grades().GetRef<ReferenceQuestGrade>("quests.ads.grades.2"), grades[1].get());

    ValueDict written = read->Serialize();
    // The vectors are compared element by element, so the order in which the keys are written is
    // fixed along with their names. The questType key is added on writing; the JSON read above has
    // none.
    EXPECT_EQ(Keys(written), (std::vector<std::string>{"id", "order", "type", "icon", "iconComplete", "name", "template",
                                                       "section", "requirement", "grades", "questType",
                                                       "nextGradeOnComplete"}));
    EXPECT_EQ(written.Find("questType")->TextOr(""), "quest.test");
    // A copy names its rewards after the grade ids it reads, and from then on reads back as it is.
    auto copy = MakeReference<TestQuest>(&written);
    EXPECT_EQ(copy->Grades().List()[0]->Reward()->Id(), "quests.ads.grades.1.reward");
    const ValueDict copied = copy->Serialize();
    EXPECT_EQ(MakeReference<TestQuest>(&copied)->Serialize(), copied);
}

TEST_F(Quests, TheRecordKeepsItsKeysAndKinds) {
    record->SetAmount(2.5);
    record->SetLastAmount(1.0);
    record->SetLevel(3);
    record->SetState(QuestState::Completed);
    ValueDict json = record->Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "refId", "type", "amount", "lastAmount", "level", "state"}));
    EXPECT_TRUE(json.Find("amount")->IsDouble());
    EXPECT_TRUE(json.Find("level")->IsLong());
    // The state is saved as a number, 1 for Completed, so changing the values of QuestState would
    // change the meaning of progress already saved.
    EXPECT_EQ(json.Find("state")->LongOr(-1), 1);
    auto read = MakeData<DataQuest>(json);
    EXPECT_EQ(read->Amount(), 2.5);
    EXPECT_EQ(read->LastAmount(), 1.0);
    EXPECT_EQ(read->Level(), 3);
    EXPECT_EQ(read->State(), QuestState::Completed);
}

TEST_F(Quests, OnlyTheSettersOfProgressAnnounce) {
    // The last amount and the level change silently, while SetAmount, IncrementAmount and SetState
    // announce once each, which makes 3. Code that changes nothing but the level therefore reaches
    // no listener.
    Announcements seen(*record);
    record->SetLastAmount(4.0);
    record->SetLevel(2);
    EXPECT_EQ(seen.count, 0);
    record->SetAmount(1.0);
    record->IncrementAmount(2.0);
    record->SetState(QuestState::Completed);
    EXPECT_EQ(seen.count, 3);
    EXPECT_EQ(record->Amount(), 3.0);
}

TEST_F(Quests, LoadingRestartsAQuestOnlyOnceItsPeriodHasPassed) {
    struct Case {
        const char* name;
        std::string timeResource;
        double stamp;
        bool restarts;
    };
    // Later than one period of 86400 seconds after zero, so a stamp that was never set counts as a
    // period that has passed.
    const double now = 200000.0;
    // The first row is one second past the period of 86400 and restarts; 86000 seconds is still
    // inside it and does not. When the named time resource has no record, the progress is kept as
    // it was loaded.
    for (const Case& c : {Case{"period passed", "resources.cooldown", now - 86401.0, true},
                          Case{"stamp never set", "resources.cooldown", 0.0, true},
                          Case{"period running", "resources.cooldown", now - 86000.0, false},
                          Case{"no time resource", "", now - 900000.0, false},
                          Case{"stamp record missing", "resources.missing", 0.0, false}}) {
        quest->Requirement().SetTimeResource(c.timeResource);
        Resource("resources.cooldown").SetValue(c.stamp);
        At(now);
        DataQuests loaded;
        // The list is registered before it loads, so that a lookup through payer during Load finds
        // the list being filled and not the fixture's.
        payer->collections[ReferenceType::Quests] = &loaded;
        LogCapture quiet;
        const ValueDict file = Json(R"({"items": [{"id": "0", "refId": "quests.earn", "type": 112,
            "amount": 4.0, "lastAmount": 0.0, "level": 1, "state": 0}]})");
        loaded.Load(&file);
        DataQuest* progress = loaded.GetItem<DataQuest>("quests.earn");
        ASSERT_NE(progress, nullptr);
        // A restart clears the amount and sets the stamp to the current time, which begins a new
        // period. Without a restart both the amount of 4 and the stamp must be left untouched.
        EXPECT_EQ(progress->Amount(), c.restarts ? 0.0 : 4.0) << c.name;
        EXPECT_EQ(Resource("resources.cooldown").Value(), c.restarts ? now : c.stamp) << c.name;
        EXPECT_TRUE(loaded.Changed());
        // The local list ends with this pass of the loop, so payer is pointed back at the
        // fixture's list first.
        payer->collections[ReferenceType::Quests] = &quests;
    }
}

TEST_F(Quests, AQuestWithoutADesignerRecordIsLoadedAndSkipped) {
    LogCapture log;
    DataQuests loaded;
    const ValueDict file = Json(R"({"items": [{"id": "0", "refId": "quests.gone", "type": 112,
        "amount": 4.0, "lastAmount": 0.0, "level": 1, "state": 0}]})");
    loaded.Load(&file);
    // Progress for a quest the designer no longer lists is kept with its amount of 4. It can be
    // read but not collected, and the missing quest is logged as an error.
    ASSERT_NE(loaded.GetItem<DataQuest>("quests.gone"), nullptr);
    EXPECT_EQ(loaded.GetItem<DataQuest>("quests.gone")->Amount(), 4.0);
    EXPECT_FALSE(loaded.GetItem<DataQuest>("quests.gone")->Collect(payer));
    EXPECT_TRUE(log.Contains("with id 'quests.gone' was not found!", LogLevel::Error));
}

// ---- roulettes ----

constexpr const char* RouletteFields = R"({
    "id": "roulettes.main", "type": 110,
    "price": {"id": "prices.spin", "resourceId": "resources.gold", "amount": 50.0, "category": "roulette"},
    "adsPrice": {"id": "prices.spinAds", "placementId": "spin", "resourceId": "resources.gold"},
    "rewards": {"items": [{"id": "sector.small", "resourceId": "resources.gems", "amount": 1.0, "weight": 3},
                          {"id": "sector.big", "resourceId": "resources.gems", "amount": 9.0, "weight": 1}]},
    "resourceTimer": {"id": "roulettes.main.timer", "timeResource": "resources.cooldown", "seconds": 100}
})";

// Puts one roulette in place with a paid spin at 50 gold, an ad spin that is stored up by a timer
// of 100 seconds, and two prizes of weights 3 and 1.
class RouletteWorld : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        roulette = FromFields<ReferenceRoulette>(RouletteFields);
        designer.SetList({roulette});
        container->collections[ReferenceType::Roulettes] = &designer;
        payer->collections[ReferenceType::Roulettes] = &roulettes;
        roulettes.Init();
        record = roulettes.GetItem<DataRoulette>("roulettes.main");
        ASSERT_NE(record, nullptr);
        At(10000.0);
    }

    void At(double seconds) {
        clock.Set(seconds);
        world.Step(Frame);
    }
    /// The timer restarted `periods` periods ago.
    void TimerPassed(double periods) { Resource("resources.cooldown").SetValue(clock.Now() - periods * 100.0); }

    // The tests set the timer back by at most 10 periods, 1000 seconds, so from 10000 the stamp
    // stays well above zero.
    Engine::ManualClock clock{10000.0};
    std::shared_ptr<ReferenceRoulette> roulette;
    ReferenceRoulettes designer;
    DataRoulettes roulettes;
    DataRoulette* record = nullptr;
};

using Roulettes = RouletteWorld;

TEST_F(Roulettes, AdSpinsGrowWithTheTimerRoundedAndHeldAtTheMaximum) {
    EXPECT_EQ(roulette->MaxADS(), 3.0);
    struct Case {
        double count;
        double periods;
        double result;
        bool timerRestarts;
    };
    // Unfinished periods add no spin: 1.4 with half a period gives 1, while 1.4 with 1.6 periods
    // gives 3. Ten periods stop at the maximum of 3, but a count already above it, 3.5, is left
    // alone. The timer restarts where at least one whole period has passed and the count was below
    // the maximum. It restarts at the present time, so the half period left over from 2.5 is lost.
    for (const Case& c : {Case{1.4, 1.6, 3.0, true}, Case{1.4, 0.5, 1.0, false}, Case{2.5, 0.2, 2.0, false},
                          Case{3.5, 0.2, 3.5, false}, Case{0.0, 10.0, 3.0, true}, Case{0.0, 2.5, 2.0, true},
                          Case{3.0, 5.0, 3.0, false}}) {
        record->SetCountADS(c.count);
        TimerPassed(c.periods);
        const double stamp = Resource("resources.cooldown").Value();
        // GetCount does more than read: it adds the spins earned since the stamp, stores the
        // result in the record and may restart the timer.
        EXPECT_DOUBLE_EQ(record->GetCount(payer), c.result) << c.count << " + " << c.periods;
        EXPECT_DOUBLE_EQ(record->CountADS(), c.result);
        EXPECT_EQ(Resource("resources.cooldown").Value(), c.timerRestarts ? clock.Now() : stamp)
            << c.count << " + " << c.periods;
    }
}

TEST_F(Roulettes, AdSpinsCountUpOverTimeAndTheGainIsSaved) {
    TimerPassed(0.0);
    roulettes.SetChanged(false);
    std::vector<double> counts;
    for (int step = 0; step < 5; ++step) {
        counts.push_back(record->GetCount(payer));
        // 101 seconds is just over one period, so each pass earns one spin and restarts the timer
        // until the count is held at 3.
        At(clock.Now() + 101.0);
    }
    EXPECT_EQ(counts, (std::vector<double>{0.0, 1.0, 2.0, 3.0, 3.0}));
    EXPECT_TRUE(roulettes.Changed());

    roulettes.SetChanged(false);
    record->GetCount(payer);
    EXPECT_FALSE(roulettes.Changed()) << "an unchanged count announces nothing";
}

TEST_F(Roulettes, PaidSpinsCountPerPrice) {
    // 120 gold pays for two spins at 50 and leaves 20. The refused third spin takes no gold and is
    // not counted under its price id.
    Resource("resources.gold").SetValue(120.0);
    EXPECT_TRUE(record->Buy(payer, false, nullptr));
    EXPECT_TRUE(record->Buy(payer, false, nullptr));
    EXPECT_FALSE(record->Buy(payer, false, nullptr)) << "20 gold is not enough";
    EXPECT_EQ(Resource("resources.gold").Value(), 20.0);
    EXPECT_EQ(record->Boughts(), (std::map<std::string, int64_t>{{"prices.spin", 2}}));
}

TEST_F(Roulettes, AnAdSpinNeedsASpinInStoreAndTakesItOnlyWhenWatched) {
    std::vector<bool> outcomes;
    auto heard = [&outcomes](bool watched) { outcomes.push_back(watched); };
    record->SetCountADS(0.0);
    // With the timer just restarted no spin can be earned during Buy, so the empty store is what
    // refuses the ad.
    TimerPassed(0.0);
    EXPECT_FALSE(record->Buy(payer, true, heard));
    EXPECT_TRUE(ads->shown.empty());

    record->SetCountADS(2.0);
    // True means here that the ad was started, not that the spin was earned; the result arrives
    // later through the callback.
    EXPECT_TRUE(record->Buy(payer, true, heard));
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"spin"}));
    EXPECT_EQ(record->CountADS(), 2.0) << "nothing is taken before the ad ends";
    ads->Finish(false);
    EXPECT_EQ(record->CountADS(), 2.0);
    EXPECT_TRUE(record->Boughts().empty());

    EXPECT_TRUE(record->Buy(payer, true, heard));
    ads->Finish(true);
    EXPECT_EQ(record->CountADS(), 1.0);
    EXPECT_EQ(record->Boughts(), (std::map<std::string, int64_t>{{"prices.spinAds", 1}}));
    // Two entries for three calls: the refused Buy never reaches the callback, the ad broken off
    // reports false and the watched one reports true.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(Roulettes, AnAdAnsweringAfterTheRecordIsGoneTouchesNothing) {
    std::vector<bool> outcomes;
    {
        DataRoulettes shortLived;
        payer->collections[ReferenceType::Roulettes] = &shortLived;
        shortLived.Init();
        DataRoulette* gone = shortLived.GetItem<DataRoulette>("roulettes.main");
        // One stored spin is enough to start the ad, which is still running when the block ends
        // and the list is destroyed with its record.
        gone->SetCountADS(1.0);
        TimerPassed(0.0);
        EXPECT_TRUE(gone->Buy(payer, true, [&outcomes](bool watched) { outcomes.push_back(watched); }));
    }
    // The fixture's list is put back before the ad finishes, so payer no longer refers to the
    // destroyed one.
    payer->collections[ReferenceType::Roulettes] = &roulettes;
    EXPECT_TRUE(ads->Finish(true));
    // The caller's callback is dropped together with the record. Running the answer without this
    // check would reach into a record that has been freed.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(Roulettes, TheRecordWritesItsCountsAndReadsAFileWithoutThem) {
    record->SetCountADS(2.0);
    record->AddBoughts("prices.spin");
    record->AddBoughts("prices.spin");
    record->AddBoughts("prices.spinAds");
    ValueDict json = record->Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "refId", "type", "boughts", "count"}));
    EXPECT_EQ(json.Find("boughts")->AsDict()->Find("prices.spin")->LongOr(0), 2);
    // The count is saved as a floating-point number even when it is whole, since the spins in
    // store can be fractional.
    EXPECT_TRUE(json.Find("count")->IsDouble());
    auto read = MakeData<DataRoulette>(json);
    EXPECT_EQ(read->Boughts(), record->Boughts());
    EXPECT_EQ(read->CountADS(), 2.0);

    LogCapture log;
    auto old = MakeData<DataRoulette>(Json(R"({"id": "0", "refId": "roulettes.main", "type": 110, "count": 1.0})"));
    EXPECT_TRUE(old->Boughts().empty());
    EXPECT_EQ(old->CountADS(), 1.0);
    // A record read without the boughts key starts from an empty map, and its first purchase
    // creates the entry with a count of 1.
    old->AddBoughts("prices.spin");
    EXPECT_EQ(old->Boughts().at("prices.spin"), 1);
}

TEST_F(Roulettes, ThePrizeIsPickedByWeight) {
    // The weights 3 and 1 are laid end to end in list order: a draw below 3 picks the small
    // sector, and one from there up to 4 the big one. So 2.5 gives the small prize and 3.5 the big
    // one, and swapping the sectors would change the result.
    ScriptedRandom random({2.5f, 3.5f});
    LogCapture quiet;
    EXPECT_EQ(record->GetReward()->Id(), "sector.small");
    EXPECT_EQ(record->GetReward()->Id(), "sector.big");
}

// ---- leaderboards ----

class TopWorld : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        top = FromFields<ReferenceTop>(R"({"id": "tops.earnings", "type": 10, "entered": true})");
        designer.SetList({top});
        container->collections[ReferenceType::Tops] = &designer;
        payer->collections[ReferenceType::Tops] = &tops;
        tops.Init();
        record = tops.GetItem<DataTop>("tops.earnings");
        ASSERT_NE(record, nullptr);
    }

    // Members are added in the order of the calls, which decides who counts as the first one
    // marked as the player.
    DataMember* Member(const std::string& id, int64_t place, bool isMe) {
        DataMember* member = AddRecord<DataMember>(record->Members(), id);
        member->SetPlayerId(id);
        member->SetPlace(place);
        member->SetIsMe(isMe);
        return member;
    }

    std::shared_ptr<ReferenceTop> top;
    ReferenceTops designer;
    DataTops tops;
    DataTop* record = nullptr;
};

using Tops = TopWorld;

TEST_F(Tops, ThePlaceIsThatOfTheFirstMemberWhoIsThePlayer) {
    // The place is -1 while no member is the player, both for an empty list and for one that holds
    // only others.
    EXPECT_EQ(record->Place(), -1);
    Member("p1", 1, false);
    EXPECT_EQ(record->Place(), -1);
    Member("p2", 7, true);
    Member("p3", 9, true);
    EXPECT_EQ(record->Place(), 7);
    EXPECT_EQ(record->Members().Me()->PlayerId(), "p2");
}

TEST_F(Tops, TheDeltaCountsFromTheSavedPlace) {
    DataMember* me = Member("me", 12, true);
    struct Case {
        int64_t place;
        bool save;
        int64_t delta;
    };
    // Nothing saved yet: no delta, whatever the place.
    for (const Case& c : {Case{12, false, 0}, Case{3, false, 0}, Case{12, true, 0}, Case{9, false, -3},
                          Case{15, false, 3}}) {
        me->SetPlace(c.place);
        if (c.save) record->SaveLastPlace();
        EXPECT_EQ(record->Delta(), c.delta) << "place " << c.place;
    }
    // Moving to 9 and 15 has not touched the saved place; it changes when SaveLastPlace is called.
    EXPECT_EQ(record->LastPlace(), 12);
}

TEST_F(Tops, ANewTopStartsAsTheDesignerSaysAndEnteringIsSaved) {
    EXPECT_TRUE(record->Entered());
    tops.SetChanged(false);
    // The top is already entered, yet entering it again still marks the list as changed so that it
    // gets saved.
    record->Enter();
    EXPECT_TRUE(tops.Changed());
    ValueDict json = record->Serialize();
    // The members and the score are not among the saved keys; just the entry and the last place
    // outlive a restart.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "refId", "type", "entered", "lastPlace"}));

    DataTops loaded;
    LogCapture quiet;
    const ValueDict file = Json(R"({"items": [{"id": "0", "refId": "tops.earnings", "type": 10,
        "entered": false, "lastPlace": 4}]})");
    loaded.Load(&file);
    DataTop* read = loaded.GetItem<DataTop>("tops.earnings");
    ASSERT_NE(read, nullptr);
    // The designer's value applies to a new record only. A saved false wins over the designer's
    // true.
    EXPECT_FALSE(read->Entered());
    EXPECT_EQ(read->LastPlace(), 4);
}

TEST_F(Tops, TheScoreFollowsTheScoreRecordAndMembersCountAsChanges) {
    DataResource& gold = Resource("resources.gold");
    gold.Increment(40.0);
    gold.Increment(-15.0);
    // The balance is 25 after spending 15, but the score adds up gains alone and stays at 40; the
    // next 10 raise it to 50.
    EXPECT_EQ(record->Score(), 40.0) << "a resource scores all it ever earned";
    tops.SetChanged(false);
    gold.Increment(10.0);
    EXPECT_EQ(record->Score(), 50.0);
    EXPECT_TRUE(tops.Changed());

    tops.SetChanged(false);
    record->Members().Add(std::make_unique<DataMember>());
    record->Members().Send();
    EXPECT_TRUE(tops.Changed());
}

TEST_F(Tops, AScoreRecordOutlivingItsTopCallsNothing) {
    {
        DataTops shortLived;
        payer->collections[ReferenceType::Tops] = &shortLived;
        shortLived.Init();
        ASSERT_NE(shortLived.GetItem<DataTop>("tops.earnings"), nullptr);
    }
    payer->collections[ReferenceType::Tops] = &tops;
    // The destroyed top was listening to this resource and must have stopped, or the increment
    // would call into freed memory. The fixture's own top still hears it and scores 5.
    Resource("resources.gold").Increment(5.0);
    EXPECT_EQ(record->Score(), 5.0);
}

TEST(Members, AMemberReadsItsPlayerIdAsItsRecordId) {
    DataMember member;
    member.SetId("3");
    member.SetReferenceId("members.any");
    member.SetPlayerId("p7");
    member.SetNick("Seven");
    member.SetScore(120.0);
    member.SetPlace(2);
    member.SetIsMe(true);
    ValueDict json = member.Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "refId", "type", "nick", "score", "isMe", "place", "isDead"}));
    // The id key carries the player id, so the record id 3 set above is not written, and after
    // reading both ids are p7.
    EXPECT_EQ(json.Find("id")->TextOr(""), "p7");
    auto read = MakeData<DataMember>(json);
    EXPECT_EQ(read->Id(), "p7");
    EXPECT_EQ(read->PlayerId(), "p7");
    EXPECT_EQ(read->Nick(), "Seven");
    EXPECT_EQ(read->Score(), 120.0);
    EXPECT_EQ(read->Place(), 2);
    EXPECT_TRUE(read->IsMe());
    EXPECT_FALSE(read->IsDead());
}

// ---- tutorials ----

// Steps 0 (one action), 1 (three actions), 2 (one action, resume at step 2 after a restart), 3.
constexpr const char* TutorialFields = R"({"id": "tutorials.main", "type": 14, "steps": {"items": [
    {"order": 0}, {"order": 1, "count": 3}, {"order": 2, "stepToSave": 2}, {"order": 3}]}})";

class TutorialWorld : public PriceWorld {
protected:
    void SetUp() override {
        PriceWorld::SetUp();
        designer.SetList({FromFields<ReferenceTutorial>(TutorialFields)});
        container->collections[ReferenceType::Tutorials] = &designer;
        payer->collections[ReferenceType::Tutorials] = &tutorials;
        tutorials.Init();
        record = tutorials.GetItem<DataTutorial>("tutorials.main");
        ASSERT_NE(record, nullptr);
    }

    /// The record as the next run reads it from the file.
    std::unique_ptr<DataTutorial> Restarted() const { return MakeData<DataTutorial>(record->Serialize()); }

    ReferenceTutorials designer;
    DataTutorials tutorials;
    DataTutorial* record = nullptr;
};

using Tutorials = TutorialWorld;

TEST_F(Tutorials, StepsAdvanceAfterTheirCountOfActions) {
    struct Expect {
        int64_t step;
        int64_t amount;
        int64_t stepToSave;
    };
    std::vector<Expect> seen;
    for (int action = 0; action < 6; ++action) {
        record->IncrementAmount();
        seen.push_back({record->Step(), record->Amount(), record->StepToSave()});
    }
    // Step 1 needs three actions, so its amount goes 1, 2 and back to 0 as step 2 begins.
    // Finishing step 2 keeps the saved step at 2, and finishing step 3 lifts it to 4. Step 4 is
    // one past the last and means completed.
    const std::vector<Expect> expected{{1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 0, 2}, {3, 0, 2}, {4, 0, 4}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].step, expected[i].step) << "action " << i;
        EXPECT_EQ(seen[i].amount, expected[i].amount) << "action " << i;
        EXPECT_EQ(seen[i].stepToSave, expected[i].stepToSave) << "action " << i;
    }
    EXPECT_TRUE(record->IsCompleted());
    EXPECT_EQ(record->CurrentStep(), nullptr);
    // Past the end there is no current step, so both calls have to do nothing instead of counting
    // on.
    record->IncrementAmount();
    record->IncrementStep();
    EXPECT_EQ(record->Step(), 4) << "a completed tutorial stays at its end";
}

TEST_F(Tutorials, ARestartResumesFromTheStepToSave) {
    record->IncrementStep();
    record->IncrementStep();
    record->IncrementStep();
    ASSERT_EQ(record->Step(), 3);
    ValueDict json = record->Serialize();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"id", "refId", "type", "step", "amount"}));
    // The step key holds the step to resume from, not the current one: the player is on step 3,
    // but a restart goes back to step 2.
    EXPECT_EQ(json.Find("step")->LongOr(-1), 2);
    EXPECT_EQ(Restarted()->Step(), 2);
    EXPECT_EQ(Restarted()->StepToSave(), 2);
}

TEST_F(Tutorials, EveryStepAnnouncesItsChange) {
    Announcements seen(*record);
    // The first action moves to step 1 and the other two merely raise its amount to 1 and 2. Each
    // is announced once, whether or not the step changes.
    record->IncrementAmount();
    record->IncrementAmount();
    record->IncrementAmount();
    EXPECT_EQ(seen.count, 3);
}

TEST_F(Tutorials, AForcedCompletionIsSavedAndSurvivesARestart) {
    record->IncrementStep();
    tutorials.SetChanged(false);
    // The call completes the tutorial even when it is given false. It jumps from step 1 to the end
    // at 4, and that end is also what gets saved, so a restart does not bring the tutorial back.
    record->SetIsCompleted(false);
    EXPECT_TRUE(record->IsCompleted());
    EXPECT_EQ(record->Step(), 4);
    EXPECT_TRUE(tutorials.Changed());
    EXPECT_EQ(Restarted()->Step(), 4);
    EXPECT_TRUE(Restarted()->IsCompleted());

    tutorials.SetChanged(false);
    record->SetIsCompleted(true);
    EXPECT_FALSE(tutorials.Changed()) << "completing a completed tutorial changes nothing";
}

} // namespace
