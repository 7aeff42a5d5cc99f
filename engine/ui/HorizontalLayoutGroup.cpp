/*
 * Lays children out in a row by passing isVertical as false to the shared axis code, with axis 0
 * for widths and 1 for heights.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Engine::UI {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

} // namespace Engine::UI
