#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

/// The corner the first cell of a grid sits in.
QORV_ENUM(GridCorner, int, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3)
/// Along which axis a grid fills first.
QORV_ENUM(GridAxis, int, Horizontal = 0, Vertical = 1)
/// What fixes the grid's shape: the room it has, a number of columns, or a number of rows.
QORV_ENUM(GridConstraint, int, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

/// Places its children in cells of one size, row by row (or column by column) from a corner. With
/// a flexible constraint as many cells fit per row as the group's width allows.
class GridLayoutGroup final : public LayoutGroup {
public:
    /// Size of each cell (default 100 x 100).
    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value);
    /// Room between cells along each axis (default 0, 0).
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value);
    GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner value);
    GridAxis StartAxis() const { return startAxis; }
    void SetStartAxis(GridAxis value);
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value);
    /// Columns or rows of a fixed constraint (default 2); at least 1.
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Designer fields: padding, childAlignment, cellSize, spacing, startCorner, startAxis,
    /// constraint, constraintCount.
    void DeclareFields(FieldVisitor& v) {
        DeclareGroupFields(v);
        QORV_FIELD(v, cellSize);
        QORV_FIELD(v, spacing);
        QORV_FIELD(v, startCorner);
        QORV_FIELD(v, startAxis);
        QORV_FIELD(v, constraint);
        QORV_FIELD(v, constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine::UI
