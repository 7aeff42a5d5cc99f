#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Qorv::UI {

/// Sizes the square cells of a grid to the grid's width, once, one frame after it starts (when
/// the grid's rectangle has its layout). With W the rectangle's width, L and R the left and right
/// padding, n the constraint count (columns) and s the horizontal spacing, the cell side is
/// (W - 2 x (L + R)) / n - (s / n - 1).
///
/// Designer field: "gridLayout".
class GridAutoLayout : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::GridLayoutGroup> gridLayout;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, gridLayout); }

    /// Sets the cell size now; without a grid, or with fewer than one column, it logs an error and
    /// changes nothing.
    void SetCellSize();

protected:
    void OnStarted() override;

private:
    static Engine::Routine SizeNextFrame(Engine::Ref<GridAutoLayout> self);
};

} // namespace Qorv::UI
