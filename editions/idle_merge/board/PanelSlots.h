#pragma once

#include "editions/idle_merge/track/TrackPanelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

class DataSlot;
class DataSlots;
class ItemSlotTessarks;
class ItemSlotsRowTessarks;

/// The board panel: one cell per slot of the player's board, in rows under root. The grid is
/// built when the panel starts and again whenever the number of slots changes (a change of a ship
/// redraws only its cell). While the board can still grow, one cell of room is kept in the
/// layout. Cells are square below 6 slots and take the whole room from 6 on.
///
/// It follows the board as the track's panels do (see TrackPanelBase), so a panel that started
/// before the player's board was read builds it on Message::ProfileLoaded.
///
/// Designer fields after UIBase's: "root" (the rectangle the rows are made in; its size sets the
/// cell size: the box landing area), "verticalLayoutGroup" (the layout of the rows; its spacing is
/// also put between the cells of a row).
class PanelSlots : public TrackPanelBase {
public:
    /// Most board slots when the designer slot collection is missing.
    static constexpr int64_t DefaultMaxSlots = 15;
    /// Below this many slots the cells are square.
    static constexpr size_t SquareBelow = 6;

    /// The cells of a board: how many rows and columns the layout counts and the size of a cell.
    struct Grid {
        int rows = 1;
        int columns = 1;
        int cellWidth = 0;
        int cellHeight = 0;
    };
    /// The grid of slotCount slots (maxSlots at most) in a room of width x height with spacing
    /// between rows and cells.
    static Grid ComputeGrid(size_t slotCount, int64_t maxSlots, float width, float height, float spacing);

    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> verticalLayoutGroup;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, root);
        QORV_FIELD(v, verticalLayoutGroup);
    }

    /// The cell of each slot shown now. Built at every read from the cells alive, so a slot that
    /// left the board (or a cell that went) is never in it.
    std::map<const Qorv::DataSlot*, ItemSlotTessarks*> Dictionary() const;
    /// The cells in slot order, and the rows.
    std::vector<ItemSlotTessarks*> Slots() const;
    std::vector<ItemSlotsRowTessarks*> SlotsRows() const;
    /// Builds the grid again when the number of slots changed (or a cell lost its slot).
    void UpdateSlots();
    /// A new row (named by its number) under root, or nullptr (logged).
    ItemSlotsRowTessarks* CreateRow();
    /// A new cell of the slot, width x height, in row, or nullptr (logged).
    ItemSlotTessarks* CreateSlot(ItemSlotsRowTessarks& row, Qorv::DataSlot& slot, int width, int height);

protected:
    const char* PanelName() const override { return "PanelSlots"; }
    /// UpdateSlots.
    void OnBoardChanged() override { UpdateSlots(); }

private:
    bool GridMatches(const Qorv::DataSlots& board) const;
    void Clear();

    std::vector<Engine::Ref<ItemSlotsRowTessarks>> slotsRows;
    std::vector<Engine::Ref<ItemSlotTessarks>> slots;
    int countInRow = 0;
};

} // namespace Qorv
