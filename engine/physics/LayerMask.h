#pragma once

#include "engine/Fields.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of the 32 physics layers, one bit a layer, as queries and designer fields take it. A scene
/// object's layer (SceneObject::Layer, 0..31) is what a mask is tested against. Layer names are a
/// project setting shared by every world: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water" and 5 "UI" are named from the start, an edition names the rest with SetLayerName.
struct LayerMask {
    /// The bits (bit n: layer n). -1 is every layer, 0 none.
    int value = 0;

    LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    /// True when the layer (0..31) is in the mask; false for a layer out of range.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }

    /// The mask of the named layers. An unknown name is reported (warning) and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    /// Names a layer (an empty name unnames it). Refused with an error line for a layer out of
    /// 0..31 or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);

    /// Written {"value": bits}.
    void DeclareFields(FieldVisitor& v) { QORV_FIELD(v, value); }
};

} // namespace Engine
