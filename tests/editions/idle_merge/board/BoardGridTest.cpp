// The board's grid: its rows and cell size follow the number of slots, one cell of room kept while
// the board can grow; it is built again only when the slots change, not when a ship does.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "editions/idle_merge/board/ItemSlotsRowTessarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QorvBoardTest {

namespace {

std::vector<Holds> FreeSlots(size_t count) { return std::vector<Holds>(count, Free()); }

} // namespace

using BoardGrid = BoardScreen;

// The shipped board's grid is 960 x 860 with 20 between rows and cells.
TEST_F(BoardGrid, RowsAndCellSizeFollowTheSlotCount) {
    struct Case {
        size_t slots;
        int64_t maxSlots;
        std::vector<size_t> cellsPerRow;
        float width;
        float height;
    };
    const std::vector<Case> cases{
        // 5 laid out: 3 rows of 2, square cells; two rows filled.
        {4, 15, {2, 2}, 273.0f, 273.0f},
        {5, 15, {2, 2, 1}, 273.0f, 273.0f},
        {6, 15, {3, 3}, 306.0f, 273.0f},
        // 10 laid out: 4 rows of 3; from 6 slots the cells take the room they get.
        {9, 15, {3, 3, 3}, 306.0f, 200.0f},
        // A board at its limit keeps no room: 9 laid out, 3 rows of 3.
        {9, 9, {3, 3, 3}, 306.0f, 273.0f},
        {15, 15, {4, 4, 4, 3}, 225.0f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slots " + std::to_string(c.slots) + " of " + std::to_string(c.maxSlots));
        designerSlots.SetMaxSlots(c.maxSlots);
        Open(FreeSlots(c.slots));
        const std::vector<ItemSlotsRowTessarks*> rows = panel->SlotsRows();
        ASSERT_EQ(rows.size(), c.cellsPerRow.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]->Owner()->Name(), "Row[" + std::to_string(r) + "]");
            EXPECT_EQ(rows[r]->Owner()->ChildCount(), c.cellsPerRow[r]) << "row " << r;
        }
        const std::vector<ItemSlotTessarks*> cells = panel->Slots();
        ASSERT_EQ(cells.size(), c.slots);
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->DataSlot(), &Slot(i));
            EXPECT_EQ(cells[i]->Owner()->Name(), "Slot[" + Slot(i).Id() + "]");
            const Engine::UI::Rect laidOut = Engine::UI::RectTransform::Of(cells[i]->Owner())->GetRect();
            EXPECT_EQ(laidOut.width, c.width) << "cell " << i;
            EXPECT_EQ(laidOut.height, c.height) << "cell " << i;
        }
        world.Destroy(canvas);
        Step();
    }
}

TEST_F(BoardGrid, TheGridIsBuiltAgainWhenTheSlotsChangeNotWhenAShipDoes) {
    Open({Ship(1), Free(), Free(), Free()});
    const std::vector<ItemSlotTessarks*> before = panel->Slots();
    ItemUnitTessarks* tile = Tile(0);
    ASSERT_NE(tile, nullptr);

    // A ship moved in and another out: the same cells, and the first cell's tile stays.
    Place(1, Ship(3));
    Place(2, Ship(2));
    Place(2, Free());
    Step();
    EXPECT_EQ(panel->Slots(), before);
    EXPECT_EQ(Tile(0), tile);
    ASSERT_NE(Tile(1), nullptr);
    EXPECT_EQ(Tile(1)->CurrentLevel(), 3);
    EXPECT_EQ(Tile(2), nullptr);

    // One slot more: every cell is new, and the ships are drawn again.
    slots.IncrementSlots(1);
    Step();
    const std::vector<ItemSlotTessarks*> grown = panel->Slots();
    ASSERT_EQ(grown.size(), 5u);
    for (ItemSlotTessarks* cell : grown)
        for (ItemSlotTessarks* old : before) EXPECT_NE(cell, old);
    ASSERT_NE(Tile(0), nullptr);
    EXPECT_EQ(Tile(0)->CurrentLevel(), 1);
    EXPECT_EQ(Tile(1)->CurrentLevel(), 3);

    // The last slot goes: its cell with it, and no cell is left for it.
    slots.IncrementSlots(-1);
    Step();
    EXPECT_EQ(panel->Slots().size(), 4u);
    for (const auto& [slot, cell] : panel->Dictionary()) {
        EXPECT_NE(cell, nullptr);
        EXPECT_NE(slot, nullptr);
    }
    EXPECT_EQ(panel->Dictionary().size(), 4u);
}

TEST_F(BoardGrid, APanelThatStartedBeforeTheBoardWasReadBuildsItWhenTheProfileHasLoaded) {
    // The screen is up before the profile has read the board.
    OpenScreen();
    EXPECT_TRUE(panel->Slots().empty());
    Engine::ValueDict saved = QorvPriceTest::Json(R"({"items": [
        {"id": "0", "refId": "slots.usual", "type": 102, "unitId": "units.ship002", "state": 1, "lastEarnedTS": 0.0},
        {"id": "1", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "2", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "3", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "4", "refId": "slots.usual", "type": 102, "unitId": "", "state": 0, "lastEarnedTS": 0.0},
        {"id": "5", "refId": "slots.usual", "type": 102, "unitId": "units.ship001", "state": 1, "lastEarnedTS": 0.0}],
        "spawns": 2, "offlineEarned": 0.0})");
    slots.Load(&saved);
    ASSERT_EQ(slots.Items().size(), 6u);
    Step();
    // The profile's announcement, which reaches the screen through the UI service.
    ExtensionsBase::Reaction(StaticType::UI, Message::ProfileLoaded, {});
    Step();
    EXPECT_EQ(panel->Slots().size(), 6u);
    ASSERT_NE(Tile(5), nullptr);
    EXPECT_EQ(Tile(5)->CurrentLevel(), 1);
}

} // namespace QorvBoardTest
