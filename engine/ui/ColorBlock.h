#pragma once

#include "engine/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SelectionState.h"

namespace Engine::UI {

/// The tint of each selection state, multiplied into the target graphic's colour.
struct ColorBlock {
    Color normalColor{1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scales every tint (alpha included), clamped to [1, 5] when applied.
    float colorMultiplier = 1.0f;

    /// The tint of a state, multiplier applied.
    Color Tint(SelectionState state) const;
    /// Designer fields: normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, normalColor);
        QORV_FIELD(v, highlightedColor);
        QORV_FIELD(v, pressedColor);
        QORV_FIELD(v, disabledColor);
        QORV_FIELD(v, colorMultiplier);
    }
    bool operator==(const ColorBlock&) const = default;
};

} // namespace Engine::UI
