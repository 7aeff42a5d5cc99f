// Golden boxes in the shipped scene when the game is killed before its autosave: the gems that
// bought them, the queue they wait in and the board they go onto are one save, so a kill leaves
// all of them as the last save had them (no box for free, no box lost) and the save after it
// keeps all of them.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/CaseGenerator.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitBoxType.h"
#include "editions/idle_merge/player/UnitState.h"
#include "data/profile/ProfileBase.h"

#include <algorithm>

namespace {

using namespace Qorv;

class GoldenBoxesKilled : public QorvShippedTest::ShippedScene {
protected:
    void SetUp() override {
        ShippedScene::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
        MainTutorial().SetIsCompleted(true);
        // A full board: boxes wait in the queue until a slot is freed.
        DataSlots& board = profile->Slots();
        for (size_t i = 0; i < board.Items().size(); ++i)
            if (board.Slot(i)->UnitId().empty()) board.Slot(i)->SetUnit("units.ship001", UnitAction::Moved);
        Resource("resources.gems").SetValue(50.0);
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    /// The process dies: no quit save, the world simply goes.
    void Kill() {
        ExtensionsBase::RemoveSubscriber(StaticType::UI, &heard);
        world.reset();
        profile = nullptr;
    }
    static CaseGenerator& Generator() { return *ExtensionsBase::Instance<CaseGenerator>(StaticType::CaseGenerator); }
    static size_t Golden() {
        const std::vector<int>& queue = Generator().UnitsQueue();
        return static_cast<size_t>(std::count(queue.begin(), queue.end(), CaseGenerator::GoldenBox));
    }
    double Gems() { return Resource("resources.gems").Value(); }
    // The golden random bonus as the player buys it: 3 gems for 3 golden boxes.
    void BuyThreeGoldenBoxes() {
        Resource("resources.gems").SetValue(Gems() - 3.0);
        for (int i = 0; i < 3; ++i) Generator().AddToQueue(CaseGenerator::GoldenBox);
    }
    // Frames until the profile's next autosave has written what changed.
    void Autosave() {
        Step(FramesIn(ProfileBase::AutosaveSeconds + 0.5));
        ASSERT_FALSE(profile->Changed());
    }
};

TEST_F(GoldenBoxesKilled, BoughtBoxesAndTheirGemsAreOneSave) {
    // Killed before the autosave: neither the gems nor the boxes were saved.
    BuyThreeGoldenBoxes();
    Kill();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_DOUBLE_EQ(Gems(), 50.0);
    EXPECT_EQ(Golden(), 0u) << "no golden box without its gems";

    // Saved, then killed: both stay.
    BuyThreeGoldenBoxes();
    ASSERT_NO_FATAL_FAILURE(Autosave());
    Kill();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_DOUBLE_EQ(Gems(), 47.0);
    EXPECT_EQ(Golden(), 3u);
}

TEST_F(GoldenBoxesKilled, APlacedBoxAndTheQueueItLeftAreOneSave) {
    BuyThreeGoldenBoxes();
    ASSERT_NO_FATAL_FAILURE(Autosave());
    // A slot is freed and the head of the queue is placed on it; killed before the autosave.
    profile->Slots().Slot(0)->SetUnit(std::string(), UnitAction::Removed);
    for (int i = 0; i < FramesIn(1.0) && profile->Slots().Slot(0)->UnitId().empty(); ++i) Step();
    ASSERT_EQ(profile->Slots().Slot(0)->BoxType(), UnitBoxType::Gold);
    ASSERT_TRUE(profile->Changed()) << "placed after the last autosave";
    Kill();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Golden(), 3u) << "the box placed was not saved: it still waits";
    EXPECT_EQ(profile->Slots().Slot(0)->State(), UnitState::Normal) << "and the ship it replaced stands";

    // Placed and saved: one fewer waits, and it stands on the board.
    profile->Slots().Slot(0)->SetUnit(std::string(), UnitAction::Removed);
    for (int i = 0; i < FramesIn(1.0) && profile->Slots().Slot(0)->UnitId().empty(); ++i) Step();
    ASSERT_NO_FATAL_FAILURE(Autosave());
    Kill();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Golden(), 2u);
    // A closed box where the ship stood (the board file keeps the box closed, not its colour).
    EXPECT_EQ(profile->Slots().Slot(0)->State(), UnitState::Hidden);
}

} // namespace
