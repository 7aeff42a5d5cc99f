// The box generator: usual boxes on a timer once the tutorial allows them, golden boxes on demand,
// all placed from a queue on the first free slot.

#include "tests/editions/idle_merge/EditionFixture.h"
#include "tests/data/PriceDoubles.h"

#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/CaseGenerator.h"
#include "editions/idle_merge/CaseItemGenerationSettings.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/ICaseGenerator.h"
#include "editions/idle_merge/player/RandomBonusType.h"
#include "editions/idle_merge/reference/ReferenceRandomBonus.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevels.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "engine/LogLevel.h"
#include "engine/DebugLines.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using namespace QorvPriceTest;
using namespace QorvEditionTest;
using Engine::LogLevel;
using Engine::ValueDict;

namespace {

// The tables in these tests hold at most one row, so the weight never has to decide between ships
// and the level of the next box is known in advance.
std::shared_ptr<CaseItemGenerationSettings> Row(int64_t level, int64_t weight) {
    auto row = std::make_shared<CaseItemGenerationSettings>();
    row->SetLevel(level);
    row->SetWeight(weight);
    return row;
}

// Three ship kinds, a board of 4 slots, the main tutorial, and one level-settings record (the
// fallback of every level): a usual box every 20 s holding a level-1 ship, golden boxes holding a
// level-3 ship. The generator has started but the profile has not announced itself yet.
class BoxWorld : public ::testing::Test {
protected:
    // The generator is made last, when the collections, the level settings and the tutorial it
    // reads are in place. Tutorial step 6 is enough for usual boxes without changing the
    // generator's threshold. Tests that want no usual boxes in the way set the step to 0.
    void SetUp() override {
        // The store in use is taken out and kept for TearDown, so keys written by a test don't
        // leak into other tests, and theirs don't show up here.
        previousSettings = Engine::Settings::SetCurrent(nullptr);
        profile = world.CreateObject("Profile")->AddComponent<Payer>();
        container = world.CreateObject("Container")->AddComponent<Container>();
        container->collections[ReferenceType::Units] = &designerUnits;
        container->collections[ReferenceType::Slots] = &designerSlots;
        container->collections[ReferenceType::LevelSettings] = &levels;
        profile->collections[ReferenceType::Units] = &units;
        profile->collections[ReferenceType::Slots] = &slots;
        profile->collections[ReferenceType::Tutorials] = &tutorials;

        ValueDict ships = Json(R"({"items": [{"id": "units.ship001", "type": 101, "level": 1},
            {"id": "units.ship002", "type": 101, "level": 2}, {"id": "units.ship003", "type": 101, "level": 3}]})");
        designerUnits.Deserealize(&ships);
        ReadUsualSlots(designerSlots);
        settings = std::make_shared<ReferenceSettingsUnitLevel>();
        ResetSettings();
        levels.SetList({settings});

        LoadNoUnits(units);
        slots.Load(nullptr);
        tutorial = AddRecord<DataTutorial>(tutorials, "tutorials.main");
        SetTutorialStep(6);

        generator = NewGenerator();
    }

    void TearDown() override { Engine::Settings::SetCurrent(std::move(previousSettings)); }

    void ResetSettings() {
        settings->SetLevel(1);
        settings->SetUsualTimer(20);
        settings->SetGeneratorEnabled(true);
        settings->SetCasesUsual({Row(1, 1)});
        settings->SetCasesGold({Row(3, 1)});
    }

    // A generator on its own object, started (subscribed to the profile).
    CaseGenerator* NewGenerator() {
        auto* made = world.CreateObject("CaseGenerator")->AddComponent<CaseGenerator>();
        // This frame is what starts the generator. A profile announcement sent before it would
        // find nobody listening, so ProfileLoaded must always follow NewGenerator.
        world.Step(1.0 / 60.0);
        return made;
    }

    void SetTutorialStep(int64_t step) {
        ValueDict record = Json(R"({"id": "0", "refId": "tutorials.main", "type": 14, "amount": 0, "step": )" +
                                std::to_string(step) + "}");
        tutorial->Deserealize(&record);
    }

    // The profile announces that the player data is ready.
    void ProfileLoaded() { profile->Event(Message::ProfileLoaded, {}); }

    void RunFor(double seconds) {
        // Time here is counted in frames of a sixtieth of a second. The tiny subtraction keeps
        // rounding noise from adding a frame: 0.7 s is meant to be 42 frames, and a product a hair
        // above 42 would otherwise be rounded up to 43.
        const int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }

    DataSlot& Slot(size_t position) { return *slots.Slot(position); }
    // A level 2 ship is used because the usual table gives level 1 and the golden one level 3, so
    // a filler can't be mistaken for something the generator placed.
    void Fill(size_t position) { Slot(position).SetUnit(ShipId(2), UnitAction::Moved); }
    void Free(size_t position) { Slot(position).SetUnit(std::string(), UnitAction::Removed); }
    void EmptyBoard() {
        for (size_t i = 0; i < slots.Items().size(); ++i) Free(i);
    }
    // Slots holding a box (or a ship).
    int Boxes() {
        // Anything with a unit id counts, including the ships put down by Fill, so the number
        // means generated boxes only on a board that started empty.
        int count = 0;
        for (size_t i = 0; i < slots.Items().size(); ++i) count += Slot(i).UnitId().empty() ? 0 : 1;
        return count;
    }
    size_t LinesWith(const std::string& text) {
        size_t count = 0;
        for (const auto& entry : log.Entries()) count += entry.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The golden boxes waiting as the board's file will keep them.
    int64_t StoredGoldenBoxes() const { return slots.GoldenBoxes(); }

    Engine::LogCapture log;
    std::unique_ptr<Engine::ISettingsStore> previousSettings;
    ReferenceUnits designerUnits;
    ReferenceSlots designerSlots;
    ReferenceSettingsUnitLevels levels;
    std::shared_ptr<ReferenceSettingsUnitLevel> settings;
    DataUnits units;
    DataSlots slots;
    DataTutorials tutorials;
    DataTutorial* tutorial = nullptr;
    // Members are destroyed in reverse order, so the world and its components go before the
    // collections above, whose addresses they hold. Moving the world up would let components
    // outlive the data they point to.
    Engine::World world;
    Payer* profile = nullptr;
    Container* container = nullptr;
    CaseGenerator* generator = nullptr;
};

// ---- the usual-box timer ----

TEST_F(BoxWorld, UsualBoxesComeEveryTimerPeriodOnceTheTutorialReachesItsStep) {
    struct Case {
        int64_t step;
        int64_t minTutorialStep;
        int boxesIn70Seconds;
    };
    // With a period of 20 s, boxes fall due at about 20, 40 and 60 s and the next not before 80 s,
    // so 70 s gives 3. The board has 4 slots, so it never limits the result. The last case lowers
    // the threshold to 2, which shows that the step is compared with the setting and not with a
    // fixed 6.
    for (const Case& c : {Case{0, 6, 0}, Case{5, 6, 0}, Case{6, 6, 3}, Case{9, 6, 3}, Case{2, 2, 3}}) {
        SCOPED_TRACE("tutorial step " + std::to_string(c.step) + ", boxes from step " + std::to_string(c.minTutorialStep));
        // The old generator has to go before the new one starts, or both would place boxes on the
        // same board.
        world.DestroyImmediate(generator->Owner());
        EmptyBoard();
        SetTutorialStep(c.step);
        generator = NewGenerator();
        generator->SetMinTutorialStep(c.minTutorialStep);
        ProfileLoaded();
        RunFor(70.0);
        EXPECT_EQ(Boxes(), c.boxesIn70Seconds);
    }
}

// In total time, there is no box at 19.9 s and one at 20.7 s, although the period was cut to 5 s
// after the first second. A wait that has begun keeps its length. The following waits take 5 s
// each, so by 31.4 s there are 3 boxes.
TEST_F(BoxWorld, TheFirstUsualBoxLandsAfterTheTimerPlusAtMostOneTickAndTheTimerIsReadBeforeEachWait) {
    ProfileLoaded();
    RunFor(1.0);
    // The first wait has begun with 20 s; the next ones take the new period.
    settings->SetUsualTimer(5);
    RunFor(18.9);
    EXPECT_EQ(Boxes(), 0);
    RunFor(0.8);
    ASSERT_EQ(Boxes(), 1);
    EXPECT_EQ(Slot(0).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(0).State(), UnitState::Hidden);
    EXPECT_EQ(Slot(0).BoxType(), UnitBoxType::Usual);
    // The ship counts as owned as soon as its box lands, while it is still hidden.
    EXPECT_EQ(units.UnitOfLevel(1)->OwnNumber(), 1);
    // Boxes at about 25 and 30 s.
    RunFor(10.7);
    EXPECT_EQ(Boxes(), 3);
}

// Three periods pass with no free slot, yet the queue holds a single 0, because a usual box isn't
// added while something is waiting. Once two slots are free, the box takes the first of them. The
// other stays empty, since the next period ends only at about 80 s.
TEST_F(BoxWorld, AFullBoardKeepsExactlyOneUsualBoxWaiting) {
    for (size_t i = 0; i < 4; ++i) Fill(i);
    ProfileLoaded();
    RunFor(65.0);
    EXPECT_EQ(generator->UnitsQueue(), std::vector<int>{0});
    Free(1);
    Free(2);
    RunFor(1.0);
    EXPECT_EQ(Slot(1).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(2).UnitId(), "");
    EXPECT_TRUE(generator->UnitsQueue().empty());
}

// Generate without arguments places a box at once and bypasses both the queue and the timer, so it
// works before the profile is ready. The 45 s afterwards add nothing, because the tutorial step
// still holds the timer back.
TEST_F(BoxWorld, TheTutorialHandsOutBoxesBeforeItsStepAndBeforeTheProfileLoads) {
    SetTutorialStep(0);
    generator->Generate();
    EXPECT_EQ(Slot(0).UnitId(), ShipId(1));
    EXPECT_EQ(Slot(0).BoxType(), UnitBoxType::Usual);
    EXPECT_TRUE(generator->UnitsQueue().empty());
    ProfileLoaded();
    RunFor(45.0);
    EXPECT_EQ(Boxes(), 1);
}

// ---- the queue ----

TEST_F(BoxWorld, GoldenBoxesAllQueueAndLandOnePerTickAsSlotsFree) {
    SetTutorialStep(0);
    Fill(0);
    Fill(1);
    ProfileLoaded();
    // Three golden boxes, as a golden-box bonus of Count 3 gives them.
    ReferenceRandomBonus bonus;
    bonus.SetBonusType(RandomBonusType::GoldBox);
    bonus.Settings()->Set(SettingName::Count, std::make_shared<Clamper>(3.0f));
    bonus.Activate();
    generator->AddToQueue(0);
    generator->AddToQueue(7);
    EXPECT_EQ(generator->UnitsQueue(), (std::vector<int>{1, 1, 1}));

    RunFor(0.7);
    EXPECT_EQ(Slot(2).UnitId(), ShipId(3));
    EXPECT_EQ(Slot(2).BoxType(), UnitBoxType::Gold);
    EXPECT_EQ(Slot(3).UnitId(), "");
    RunFor(0.7);
    EXPECT_EQ(Slot(3).UnitId(), ShipId(3));
    EXPECT_EQ(Slot(3).BoxType(), UnitBoxType::Gold);
    RunFor(5.0);
    EXPECT_EQ(generator->UnitsQueue(), std::vector<int>{1});
    Free(0);
    RunFor(0.7);
    EXPECT_EQ(Slot(0).BoxType(), UnitBoxType::Gold);
    EXPECT_TRUE(generator->UnitsQueue().empty());
    // With nothing waiting a usual box may queue again.
    generator->AddToQueue(0);
    EXPECT_EQ(generator->UnitsQueue(), std::vector<int>{0});
}

// The result tells the queue whether to drop the box, not whether one was placed. True covers a
// placed box and also an empty table, where trying again can't help. False means the box should
// stay: generation may be switched on, a slot may be freed, or the level's ship may appear.
TEST_F(BoxWorld, GenerateSaysWhetherTheAttemptIsOver) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool golden;
        bool over;
        std::string placed;
        bool caseIsNull;
    };
    const std::vector<Case> cases{
        {"a usual box", [] {}, false, true, ShipId(1), false},
        {"a golden box", [] {}, true, true, ShipId(3), false},
        {"generation off", [this] { settings->SetGeneratorEnabled(false); }, false, false, "", false},
        {"an empty table", [this] { settings->SetCasesGold({}); }, true, true, "", true},
        {"a full board", [this] { for (size_t i = 0; i < 4; ++i) Fill(i); }, false, false, "", false},
        {"a level without a ship", [this] { settings->SetCasesUsual({Row(9, 1)}); }, false, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSettings();
        EmptyBoard();
        log.Clear();
        c.arrange();
        // This is read after the case is arranged, because on the full board slot 0 already holds
        // a ship, and unchanged then means that ship and not an empty slot.
        const std::string before = Slot(0).UnitId();
        EXPECT_EQ(generator->Generate(designerUnits.ItemsByLevel(), c.golden), c.over);
        if (!c.placed.empty()) EXPECT_EQ(Slot(0).UnitId(), c.placed);
        else EXPECT_EQ(Slot(0).UnitId(), before);
        EXPECT_EQ(log.Contains("Case is null!", LogLevel::Error), c.caseIsNull);
    }
}

// A box refused because generation is off stays queued and lands soon after it is switched on.
// With an empty golden table the two boxes are dropped one per round, each with its own error
// line. The stored count drops to 0 with them, so the next run won't bring them back.
TEST_F(BoxWorld, TheQueueRetriesWhatMayYetBePlacedAndDropsABoxWithNoRow) {
    SetTutorialStep(0);
    ProfileLoaded();
    settings->SetGeneratorEnabled(false);
    generator->AddToQueue(1);
    RunFor(5.0);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(generator->UnitsQueue(), std::vector<int>{1});
    settings->SetGeneratorEnabled(true);
    RunFor(0.7);
    EXPECT_EQ(Slot(0).UnitId(), ShipId(3));

    settings->SetCasesGold({});
    generator->AddToQueue(1);
    generator->AddToQueue(1);
    RunFor(1.4);
    EXPECT_TRUE(generator->UnitsQueue().empty());
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(LinesWith("Case is null!"), 2u);
    EXPECT_EQ(StoredGoldenBoxes(), 0);
}

// ---- the service ----

TEST_F(BoxWorld, ASecondProfileLoadStartsNoSecondPairOfRoutines) {
    Engine::DebugLines debugLines;
    EXPECT_EQ(ExtensionsBase::Instance<ICaseGenerator>(StaticType::CaseGenerator), generator);
    EXPECT_EQ(generator->Description(), "[StaticPattern] CaseGenerator");
    SetTutorialStep(0);
    ProfileLoaded();
    ProfileLoaded();
    EXPECT_TRUE(generator->Inited());
    EXPECT_EQ(LinesWith("Case generator inited!"), 1u);
    generator->AddToQueue(1);
    generator->AddToQueue(1);
    RunFor(0.7);
    EXPECT_EQ(Boxes(), 1);
}

// The board keeps the number of waiting golden boxes, not the generator. Destroying the generator
// stands for quitting, and the new one rebuilds its queue from that number when the profile loads.
// The number falls as each box lands, 2, 1, 0, so a box is neither lost nor given twice.
TEST_F(BoxWorld, GoldenBoxesStillWaitingAtQuitAreGivenInTheNextRun) {
    SetTutorialStep(0);
    for (size_t i = 0; i < 4; ++i) Fill(i);
    ProfileLoaded();
    generator->AddToQueue(1);
    generator->AddToQueue(1);
    EXPECT_EQ(StoredGoldenBoxes(), 2);

    world.DestroyImmediate(generator->Owner());
    generator = NewGenerator();
    ProfileLoaded();
    EXPECT_EQ(generator->UnitsQueue(), (std::vector<int>{1, 1}));
    Free(0);
    RunFor(0.7);
    EXPECT_EQ(Slot(0).BoxType(), UnitBoxType::Gold);
    EXPECT_EQ(StoredGoldenBoxes(), 1);
    Free(1);
    RunFor(0.7);
    EXPECT_EQ(Slot(1).BoxType(), UnitBoxType::Gold);
    EXPECT_EQ(StoredGoldenBoxes(), 0);
}

// Older versions kept the count in the stored settings: it is taken over onto the board, and the
// old key goes only once a board file holding the count has been read (a kill before the first
// save of the board must not lose the boxes).
TEST_F(BoxWorld, GoldenBoxesOfAnOlderVersionAreTakenOverFromTheStoredSettings) {
    Engine::Settings::Current().SetInt(CaseGenerator::GoldenBoxesKey, 2);
    SetTutorialStep(0);
    for (size_t i = 0; i < 4; ++i) Fill(i);
    ProfileLoaded();
    EXPECT_EQ(generator->UnitsQueue(), (std::vector<int>{1, 1}));
    EXPECT_EQ(StoredGoldenBoxes(), 2);
    EXPECT_TRUE(Engine::Settings::Current().HasKey(CaseGenerator::GoldenBoxesKey)) << "the board is not saved yet";

    // The next run reads a board file of this version.
    ValueDict saved = slots.Serialize();
    ASSERT_NE(saved.Find("goldenBoxes"), nullptr);
    // The old generator is removed before the board is read again, so it can't act on the reloaded
    // state.
    world.DestroyImmediate(generator->Owner());
    slots.Load(&saved);
    EXPECT_TRUE(slots.GoldenBoxesStored());
    generator = NewGenerator();
    ProfileLoaded();
    // Both the board and the old key hold 2 at this point, yet the queue gets 2 entries and not 4.
    // Once the board was read with a count of its own, that count alone is used and the key is
    // removed.
    EXPECT_EQ(generator->UnitsQueue(), (std::vector<int>{1, 1}));
    EXPECT_FALSE(Engine::Settings::Current().HasKey(CaseGenerator::GoldenBoxesKey));
}

} // namespace
