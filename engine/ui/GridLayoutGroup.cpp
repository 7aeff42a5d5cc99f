/*
 * Works out how many columns and rows of equal cells a list of children needs, then puts each
 * child in its cell. The horizontal input pass depends on the child count and constraint, while
 * the vertical one also reads the current width when the constraint is flexible, so the width must
 * be settled before it runs. Both layout passes share SetCellsAlongAxis: axis 0 only sizes the
 * children, axis 1 positions them on both axes. The setters call Changed only when a value really
 * differs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

namespace {

// Whole cells that fit in a length; the tolerance keeps an exact fit from losing a cell to rounding.
int CellsThatFit(float length, float cell, float space) {
    if (cell + space <= 0.0f) return INT_MAX;
    // N cells have N - 1 gaps, so one extra space is added to the length before dividing: 320 with
    // cells of 100 and space 10 gives 330 / 110 = 3. At least 1 is returned even when no cell
    // fits, which keeps the later divisions and modulos valid.
    return std::max(1, static_cast<int>(std::floor((length + space + 0.001f) / (cell + space))));
}

// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3.
int CeilDiv(int n, int d) { return d <= 0 ? n : (n + d - 1) / d; }

} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 value) {
    if (value == cellSize) return;
    cellSize = value;
    Changed();
}

void GridLayoutGroup::SetSpacing(glm::vec2 value) {
    if (value == spacing) return;
    spacing = value;
    Changed();
}

void GridLayoutGroup::SetStartCorner(GridCorner value) {
    if (value == startCorner) return;
    startCorner = value;
    Changed();
}

void GridLayoutGroup::SetStartAxis(GridAxis value) {
    if (value == startAxis) return;
    startAxis = value;
    Changed();
}

void GridLayoutGroup::SetConstraint(GridConstraint value) {
    if (value == constraint) return;
    constraint = value;
    Changed();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // Clamped before the comparison, so passing 0 while the count is already 1 is no change.
    value = std::max(1, value);
    if (value == constraintCount) return;
    constraintCount = value;
    Changed();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // give ceil(2.65) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(Padding().Horizontal());
    // Every column is counted with its spacing and the last one's is taken off again: 3 columns of
    // 100 with spacing 10 need 330 - 10 = 320 plus padding. The flexible size of -1 means "not
    // set".
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(Children().size());
    int minRows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const int columns = CellsThatFit(RectSize(0) - static_cast<float>(Padding().Horizontal()), cellSize.x, spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float space =
        static_cast<float>(Padding().Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred are equal because the row count is already decided at this point.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = Children();
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, once the rows are known.
        for (RectTransform* child : children) {
            SetChildSize(*child, 0, cellSize.x);
            SetChildSize(*child, 1, cellSize.y);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    // Without children the clamps below would have an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (n == 0) return;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = constraintCount;
        if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = CellsThatFit(RectSize(0) - static_cast<float>(Padding().Horizontal()), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(RectSize(1) - static_cast<float>(Padding().Vertical()), cellSize.y, spacing.y);
    }
    // The corner's value holds two flags: the remainder is 1 for the right side, the quotient is 1
    // for the lower side. LowerRight = 3 gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment works on the occupied block: 2 children in a
        // grid 5 columns wide give actualX = 2.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, CeilDiv(n, cellsPerMainAxis));
    }
    const glm::vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        if (startAxis == GridAxis::Horizontal) {
            // With 3 cells per row, child 4 lands at x = 1, y = 1; the vertical start axis swaps
            // the two formulas.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrored within the occupied block, not the full cell count, to match the offset
        // computed from it. With 3 columns in use, child 0 moves to column 2 and a short last row
        // lines up on the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace Engine::UI
