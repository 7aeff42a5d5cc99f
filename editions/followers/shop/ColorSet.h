#pragma once

#include "engine/Fields.h"
#include "engine/ui/Rect.h"

#include <string>

namespace Qorv::MABBEX {

/// A named pair of colours that colours a row or a day item by the kind of its skin: the back and
/// the gradient over it. Designer fields: "type" (empty), "gradient", "back" (white).
struct ColorSet {
    std::string type;
    Engine::UI::Color gradient{1.0f};
    Engine::UI::Color back{1.0f};

    const std::string& Type() const { return type; }
    Engine::UI::Color Gradient() const { return gradient; }
    Engine::UI::Color Back() const { return back; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, gradient);
        QORV_FIELD(v, back);
    }
};

} // namespace Qorv::MABBEX
