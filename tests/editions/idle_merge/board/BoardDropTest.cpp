// Dragging a ship with the pointer across the board screen: what a drop onto another ship, a box,
// a sailing ship, its own cell or an empty cell does to the board, and the sounds the board plays.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "ui/dragdrop/DragAndDropController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QorvBoardTest {

namespace {

// Runs one drag per table row on a freshly opened board and compares the whole result, not just
// the two cells involved. Each row gives the board before, the cells dragged from and to, whether
// the main tutorial is done, and the board and sounds expected afterwards. The test opens the
// board, notes how many sounds have been played, drags, waits, then checks the slot data and the
// tiles drawn for it. A refused drop is a row whose board is the same before and after, with no
// sounds.
struct DropCase {
    const char* name;
    std::vector<Holds> board;
    size_t from;
    size_t to;
    bool tutorialCompleted;
    std::vector<Holds> after;
    std::vector<int> sounds;
};

// Turns a cell into text such as "box 1", so that a failed comparison can be read. Level 0 is
// "free" whatever the state, and a state other than Hidden or Busy counts as a standing ship.
std::string Describe(Holds h) {
    if (h.level == 0) return "free";
    const char* state = h.state == UnitState::Hidden ? "box" : h.state == UnitState::Busy ? "sailing" : "ship";
    return std::string(state) + " " + std::to_string(h.level);
}

const std::vector<DropCase>& DropCases() {
    // In a merge the source cell is freed and the target takes the next level: dragging 2 onto 3
    // with two level 1 ships leaves 2 free and a level 2 ship in 3. The names become test names,
    // so they must be unique and contain only letters, digits or underscores.
    static const std::vector<DropCase> cases{
        {"ShipsOfTwoLevelsSwapSilently", {Ship(1), Ship(2), Free(), Free()}, 0, 1, true,
         {Ship(2), Ship(1), Free(), Free()}, {}},
        {"EqualShipsMergeIntoTheNextLevel", {Ship(1), Ship(1), Free(), Free()}, 0, 1, true,
         {Free(), Ship(2), Free(), Free()}, {1}},
        {"TheHighestShipsStayAsTheyAre", {Ship(5), Ship(5), Free(), Free()}, 0, 1, true,
         {Ship(5), Ship(5), Free(), Free()}, {}},
        {"ABoxTakesNoDrop", {Ship(1), Box(1), Free(), Free()}, 0, 1, true, {Ship(1), Box(1), Free(), Free()}, {}},
        {"ASailingShipTakesNoDrop", {Ship(1), Sailing(1), Free(), Free()}, 0, 1, true,
         {Ship(1), Sailing(1), Free(), Free()}, {}},
        {"ABoxIsNotDragged", {Box(1), Ship(1), Free(), Free()}, 0, 1, true, {Box(1), Ship(1), Free(), Free()}, {}},
        {"ASailingShipIsNotDragged", {Sailing(1), Ship(1), Free(), Free()}, 0, 1, true,
         {Sailing(1), Ship(1), Free(), Free()}, {}},
        {"AShipDroppedOnItsOwnCellStays", {Ship(2), Ship(2), Free(), Free()}, 0, 0, true,
         {Ship(2), Ship(2), Free(), Free()}, {}},
        {"AShipMovesIntoAnEmptyCell", {Ship(3), Free(), Free(), Free()}, 0, 2, true,
         {Free(), Free(), Ship(3), Free()}, {13}},
        {"NoMoveIntoAnEmptyCellDuringTheTutorial", {Ship(3), Free(), Free(), Free()}, 0, 2, false,
         {Ship(3), Free(), Free(), Free()}, {}},
        {"AFullBoardSwaps", {Ship(1), Ship(2), Ship(3), Ship(4)}, 3, 0, true, {Ship(4), Ship(2), Ship(3), Ship(1)}, {}},
        {"AMergeOnAFullBoardFreesASlot", {Ship(3), Ship(2), Ship(1), Ship(1)}, 2, 3, true,
         {Ship(3), Ship(2), Free(), Ship(2)}, {1}},
    };
    return cases;
}

class BoardDrop : public BoardScreen, public ::testing::WithParamInterface<DropCase> {};

} // namespace

TEST_P(BoardDrop, TheDropRulesHold) {
    const DropCase& c = GetParam();
    Open(c.board, c.tutorialCompleted);
    // The count is taken after opening, so sounds from building the board are not put down to the
    // drop.
    const size_t soundsBefore = Played().size();
    Drag(c.from, c.to);
    // Long enough for a merge to be shown, short of a box's landing.
    StepFor(0.5);

    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(Describe(At(i)), Describe(c.after[i])) << "position " << i;
        // The tile is looked up after the drop, since a swap, move or merge can change which tile
        // stands in a cell.
        ItemUnitTessarks* tile = Tile(i);
        // A free slot must have no tile at all, and the loop moves on before the checks that would
        // dereference it.
        if (c.after[i].level == 0) {
            EXPECT_EQ(tile, nullptr) << "position " << i;
            continue;
        }
        ASSERT_NE(tile, nullptr) << "position " << i;
        EXPECT_EQ(tile->CurrentLevel(), c.after[i].level) << "position " << i;
        EXPECT_FALSE(tile->IsMerging());
        // Sailing ships are drawn at their own alpha, so the expected value depends on the state
        // after the drop.
        const float alpha = c.after[i].state == UnitState::Busy ? ItemUnitTessarks::BusyAlpha : 1.0f;
        EXPECT_EQ(tile->canvasGroup->Alpha(), alpha) << "position " << i << ": a dragged tile gets its look back";
    }
    const std::vector<int> played = Played();
    // Only the sounds added since the drag are compared, in order and number, so an empty list
    // demands silence.
    EXPECT_EQ(std::vector<int>(played.begin() + static_cast<std::ptrdiff_t>(soundsBefore), played.end()), c.sounds);
    auto* controller = ExtensionsBase::Instance<UI::DragAndDropController>(StaticType::DragAndDropController);
    ASSERT_NE(controller, nullptr);
    // This holds for refused drops and for cells that cannot be dragged too: no object may stay
    // held by the controller.
    EXPECT_EQ(controller->DraggableObject(), nullptr) << "the drag ended";
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardDrop, ::testing::ValuesIn(DropCases()),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

} // namespace QorvBoardTest
