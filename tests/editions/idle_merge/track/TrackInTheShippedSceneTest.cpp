// The track in the shipped start scene: the base page brings it beside the board, with a new
// player's two lanes, and a ship dragged onto it from the board sails and earns with the shipped
// designer data, without an error line.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "data/player/DataResource.h"
#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "editions/idle_merge/track/ItemUnitSpawnTessarks.h"
#include "editions/idle_merge/track/PanelSpawns.h"
#include "editions/idle_merge/track/PanelTrack.h"

namespace {

using namespace Qorv;

class TrackInTheShippedScene : public QorvShippedTest::ShippedScene {};

TEST_F(TrackInTheShippedScene, TheBasePageBringsTheTrackAndAShipSentThereEarns) {
    // The ships earn by the clock.
    clockFollowsFrames = true;
    ASSERT_NO_FATAL_FAILURE(Start());
    MainTutorial().SetIsCompleted(true);
    RequestPage(MessageParameters(Page::Base));
    Step(2);

    auto* track = FindActive<PanelTrack>();
    auto* spawns = FindActive<PanelSpawns>();
    auto* board = FindActive<PanelSlots>();
    ASSERT_NE(track, nullptr) << "the base part holds the track";
    ASSERT_NE(spawns, nullptr);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(track->Ways().size(), 2u);
    EXPECT_EQ(spawns->Spawns().size(), 2u);
    EXPECT_EQ(spawns->info->GetText(), "0/2");

    DataSlots& slots = profile->Slots();
    slots.Slot(0)->SetUnit("units.ship001", UnitAction::BoughtFast);
    Step();
    Drag(Centre(board->Dictionary().at(slots.Slot(0))->Owner()), Centre(track->TutorialArrow()));
    ASSERT_EQ(slots.Slot(0)->State(), UnitState::Busy);
    ItemUnitSpawnTessarks* ship = track->Unit(slots.Slot(0));
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(spawns->info->GetText(), "1/2");

    auto* gold = profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gold");
    const double before = gold->Value();
    const double sent = slots.Slot(0)->LastEarnedTS();
    const double earning = slots.Slot(0)->DataUnit()->CurrentEarning();
    Step(60 * 40);
    EXPECT_GT(slots.Slot(0)->LastEarnedTS(), sent) << "it reached the earning waypoint";
    EXPECT_NEAR(gold->Value() - before, (slots.Slot(0)->LastEarnedTS() - sent) * earning, 1e-6 * gold->Value());
}

} // namespace
