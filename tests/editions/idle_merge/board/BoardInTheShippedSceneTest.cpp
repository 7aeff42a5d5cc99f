// The board screen in the shipped start scene: the base page brings it with its UI part, and it
// draws a new player's board from the shipped designer data, with boxes and a merge through the
// pointer, without an error line.

#include "tests/editions/idle_merge/ShippedSceneFixture.h"

#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemUnitTessarks.h"
#include "editions/idle_merge/board/PanelSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"

namespace {

using namespace Qorv;

class BoardInTheShippedScene : public QorvShippedTest::ShippedScene {};

TEST_F(BoardInTheShippedScene, TheBasePageBringsTheBoardOfANewPlayer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    MainTutorial().SetIsCompleted(true);

    RequestPage(MessageParameters(Page::Base));
    Step(2);
    PanelSlots* panel = FindActive<PanelSlots>();
    ASSERT_NE(panel, nullptr) << "the base part holds the board";
    DataSlots& board = profile->Slots();
    ASSERT_EQ(panel->Slots().size(), board.Items().size());

    // Two boxes of the first ship land, open, and merge under the pointer.
    board.Slot(0)->SetUnit("units.ship001", UnitAction::Generated);
    board.Slot(1)->SetUnit("units.ship001", UnitAction::Generated);
    Step(60 * 7);
    ASSERT_EQ(board.Slot(0)->State(), UnitState::Normal);
    ASSERT_EQ(board.Slot(1)->State(), UnitState::Normal);
    auto centre = [&](size_t position) { return Centre(panel->Dictionary().at(board.Slot(position))->Owner()); };
    Drag(centre(0), centre(1));
    Step(29);
    EXPECT_EQ(board.Slot(0)->UnitId(), "");
    EXPECT_EQ(board.Slot(1)->UnitId(), "units.ship002");
    ItemUnitTessarks* merged = panel->Dictionary().at(board.Slot(1))->Unit();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->CurrentLevel(), 2);
}

} // namespace
