#pragma once

#include "engine/Fields.h"

namespace Engine::UI {

/// Inner margins in canvas units, as layout groups use them.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, left);
        QORV_FIELD(v, right);
        QORV_FIELD(v, top);
        QORV_FIELD(v, bottom);
    }
    bool operator==(const RectOffset&) const = default;
};

} // namespace Engine::UI
