/*
 * Picks the tint of a selection state and scales it by the multiplier.
 */
#include "engine/ui/ColorBlock.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

Color ColorBlock::Tint(SelectionState state) const {
    Color c = normalColor;
    switch (state) {
    case SelectionState::Normal: c = normalColor; break;
    case SelectionState::Highlighted: c = highlightedColor; break;
    case SelectionState::Pressed: c = pressedColor; break;
    case SelectionState::Disabled: c = disabledColor; break;
    }
    // A multiplier that is not finite counts as 1, because clamp would let a NaN through; 0.5
    // becomes 1 and 8 becomes 5.
    const float m = std::isfinite(colorMultiplier) ? std::clamp(colorMultiplier, 1.0f, 5.0f) : 1.0f;
    return c * m;
}

} // namespace Engine::UI
