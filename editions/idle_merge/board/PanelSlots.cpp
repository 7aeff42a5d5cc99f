/*
 * Turns the player's board into rows of cells and rebuilds them only when they no longer match.
 * UpdateSlots compares the live cells with the board, clears the old grid, sizes a new one with
 * ComputeGrid, then fills rows left to right through CreateRow and CreateSlot. The vectors slots
 * and slotsRows hold references that can go empty when an object dies, so every reader checks
 * them. Clearing must come before building, since row numbers are taken from the size of
 * slotsRows.
 */
#include "editions/idle_merge/board/PanelSlots.h"

#include "engine/ui/HorizontalLayoutGroup.h"

#include "editions/idle_merge/board/ItemSlotTessarks.h"
#include "editions/idle_merge/board/ItemSlotsRowTessarks.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

namespace {

// A length truncated toward zero into whole units; nothing for a negative or broken one.
int WholeUnits(float length) {
    if (!std::isfinite(length) || length <= 0.0f) return 0;
    // The cap keeps the conversion inside int range; converting a larger float would be undefined
    // behaviour.
    return length >= 1.0e9f ? 1000000000 : static_cast<int>(length);
}

} // namespace

PanelSlots::Grid PanelSlots::ComputeGrid(size_t slotCount, int64_t maxSlots, float width, float height,
                                         float spacing) {
    // One cell of room stays in the layout while the board can still grow; no cell is made for it.
    const int64_t slots = static_cast<int64_t>(slotCount);
    const int64_t laidOut = slots < maxSlots ? slots + 1 : slots;
    Grid grid;
    // Takes the smallest row count whose square holds the laid out cells, then rounds the columns
    // up. With 7 slots of 15, 8 cells are laid out: 3 rows and (8 + 2) / 3 = 3 columns. With 4
    // slots, 5 cells give 3 rows and 2 columns.
    int64_t rows = 1;
    while (rows * rows < laidOut) ++rows;
    grid.rows = static_cast<int>(rows);
    grid.columns = static_cast<int>(std::max<int64_t>((laidOut + rows - 1) / rows, 1));
    // Gaps lie only between cells, so there is one fewer than columns: a width of 620 with spacing
    // 10 and 3 columns gives (620 - 20) / 3 = 200.
    grid.cellWidth = WholeUnits((width - spacing * static_cast<float>(grid.columns - 1)) / static_cast<float>(grid.columns));
    grid.cellHeight = WholeUnits((height - spacing * static_cast<float>(grid.rows - 1)) / static_cast<float>(grid.rows));
    // The test uses the real slot count, not the laid out one, so 5 slots with room for a sixth
    // still get square cells.
    if (slotCount < SquareBelow) grid.cellWidth = grid.cellHeight = std::min(grid.cellWidth, grid.cellHeight);
    return grid;
}

// Compares slot identity by position as well as the count, so a replaced or reordered slot, or a
// dead cell, also forces a rebuild.
bool PanelSlots::GridMatches(const Qorv::DataSlots& board) const {
    if (slots.size() != board.Items().size()) return false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const ItemSlotTessarks* cell = slots[i].Get();
        if (!cell || cell->DataSlot() != board.Slot(i)) return false;
    }
    return true;
}

void PanelSlots::UpdateSlots() {
    Qorv::DataSlots* board = DataSlots();
    if (!board || Owner()->IsDestroying() || GridMatches(*board)) return;
    Clear();
    Engine::UI::RectTransform* area = root.Get();
    if (!area) {
        Engine::Log::Error(Description() + ": no root to build the board in", this);
        return;
    }
    const size_t count = board->Items().size();
    const ReferenceSlots* designer = board->Reference();
    const int64_t maxSlots = designer ? designer->MaxSlots() : DefaultMaxSlots;
    const float spacing = verticalLayoutGroup ? verticalLayoutGroup->Spacing() : 0.0f;
    const Engine::UI::Rect room = area->GetRect();
    const Grid grid = ComputeGrid(count, maxSlots, room.width, room.height, spacing);

    // countInRow belongs to the row being filled and restarts with each new row.
    countInRow = 0;
    ItemSlotsRowTessarks* row = CreateRow();
    for (size_t i = 0; i < count && row; ++i) {
        if (countInRow >= grid.columns) {
            row = CreateRow();
            countInRow = 0;
            if (!row) break;
        }
        // A slot removed by what a cell's drawing set off ends the pass; the next change builds anew.
        if (i >= board->Items().size()) break;
        if (ItemSlotTessarks* cell = CreateSlot(*row, *board->Slot(i), grid.cellWidth, grid.cellHeight))
            slots.emplace_back(cell);
        // Counted even when the cell could not be created, so its place in the row is used up. The
        // shorter slots list then fails GridMatches, and the next board change builds again.
        ++countInRow;
    }
}

void PanelSlots::Clear() {
    for (const auto& cell : slots)
        if (ItemSlotTessarks* live = cell.Get()) live->DestroySelf();
    slots.clear();
    for (const auto& row : slotsRows) {
        if (ItemSlotsRowTessarks* live = row.Get()) {
            // Out of the layout at once: the new grid is laid out without the old one in this frame.
            live->Owner()->SetActive(false);
            live->DestroySelf();
        }
    }
    slotsRows.clear();
}

ItemSlotsRowTessarks* PanelSlots::CreateRow() {
    Engine::UI::RectTransform* area = root.Get();
    if (!area) return nullptr;
    const int number = static_cast<int>(slotsRows.size());
    auto* row = ExtensionMethods::Create<ItemSlotsRowTessarks>(UIItemType::ItemSlotsRow, area->Owner(), MessageParameters(number));
    if (!row) return nullptr; // reported by the factory
    // Cells get the same gap as the rows because ComputeGrid subtracts one spacing for both
    // directions.
    if (auto* cells = row->Owner()->GetComponent<Engine::UI::HorizontalLayoutGroup>(); cells && verticalLayoutGroup)
        cells->SetSpacing(verticalLayoutGroup->Spacing());
    slotsRows.emplace_back(row);
    return row;
}

ItemSlotTessarks* PanelSlots::CreateSlot(ItemSlotsRowTessarks& row, Qorv::DataSlot& slot, int width, int height) {
    return ExtensionMethods::Create<ItemSlotTessarks>(UIItemType::ItemSlot, row.Owner(),
                                                      MessageParameters(&slot, width, height));
}

std::map<const Qorv::DataSlot*, ItemSlotTessarks*> PanelSlots::Dictionary() const {
    std::map<const Qorv::DataSlot*, ItemSlotTessarks*> cells;
    for (const auto& ref : slots) {
        ItemSlotTessarks* cell = ref.Get();
        // Skips cells already being destroyed, which Slots does not filter out.
        if (cell && !cell->Owner()->IsDestroying() && cell->DataSlot()) cells[cell->DataSlot()] = cell;
    }
    return cells;
}

std::vector<ItemSlotTessarks*> PanelSlots::Slots() const {
    std::vector<ItemSlotTessarks*> out;
    for (const auto& ref : slots)
        if (ItemSlotTessarks* cell = ref.Get()) out.push_back(cell);
    return out;
}

std::vector<ItemSlotsRowTessarks*> PanelSlots::SlotsRows() const {
    std::vector<ItemSlotsRowTessarks*> out;
    for (const auto& ref : slotsRows)
        if (ItemSlotsRowTessarks* row = ref.Get()) out.push_back(row);
    return out;
}

} // namespace Qorv
