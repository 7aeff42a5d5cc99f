#pragma once

#include "engine/Fields.h"
#include "engine/ui/Rect.h"

#include <map>
#include <string>
#include <vector>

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

/// The colour sets of an item by type, read from its designer list on first use (a later set of a
/// type replaces an earlier one).
class ColorSets {
public:
    /// The set named type; failing that the first set of colors; nullptr without sets.
    const ColorSet* Pick(const std::vector<ColorSet>& colors, const std::string& type);

private:
    std::map<std::string, size_t> byType;
    bool built = false;
};

} // namespace Qorv::MABBEX
