/*
 * Gives a grid square cells whose side follows from its width and column count. Starting the
 * behaviour launches a routine that waits one frame and then calls SetCellSize, which can also be
 * called directly.
 */
#include "ui/widgets/GridAutoLayout.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Qorv::UI {

void GridAutoLayout::OnStarted() { StartRoutine(SizeNextFrame(Engine::Ref<GridAutoLayout>(this))); }

Engine::Routine GridAutoLayout::SizeNextFrame(Engine::Ref<GridAutoLayout> self) {
    co_await Engine::NextFrame{};
    // The object may be gone after the wait, so the reference is read again before use.
    if (GridAutoLayout* live = self.Get()) live->SetCellSize();
}

void GridAutoLayout::SetCellSize() {
    Engine::UI::GridLayoutGroup* grid = gridLayout.Get();
    Engine::UI::RectTransform* rect = grid ? Engine::UI::RectTransform::Of(grid->Owner()) : nullptr;
    if (!rect) {
        Engine::Log::Error("[GridAutoLayout] " + Name() + ": no grid layout to size", this);
        return;
    }
    const int columns = grid->ConstraintCount();
    // Also keeps the divisions by n below from dividing by zero.
    if (columns < 1) {
        Engine::Log::Error(ExtensionMethods::Format("[GridAutoLayout] {0}: the grid has {1} columns", Name(), columns),
                           this);
        return;
    }
    // With width 400, paddings 10 and 10, 4 columns and spacing 8, margins is 20 and the side is
    // (400 - 40) / 4 - (8 / 4 - 1) = 89.
    const float width = rect->GetRect().width;
    const float n = static_cast<float>(columns);
    const float margins = static_cast<float>(grid->Padding().left + grid->Padding().right);
    const float spacing = grid->Spacing().x;
    // A grid narrower than its margins gets empty cells rather than cells of negative size.
    const float side = std::max(0.0f, (width - 2.0f * margins) / n - (spacing / n - 1.0f));
    grid->SetCellSize(glm::vec2(side, side));
}

} // namespace Qorv::UI
