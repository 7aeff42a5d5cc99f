#pragma once

#include "content/Resource.h"
#include "core/types/MapTheme.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qorv {

/// The size of a hiding place, and of the prop that fits it.
QORV_ENUM(HideoutSize, int32_t, Small = 0, Medium = 1, Big = 2)

/// A cover prop: a resource row with its size and the map theme it belongs to.
/// Designer fields: "resource", "id", "size", "theme".
class Hideout : public Resource {
public:
    HideoutSize size = HideoutSize::Small;
    MapTheme theme = MapTheme::Military;

    void DeclareFields(Engine::FieldVisitor& v) {
        Resource::DeclareFields(v);
        QORV_FIELD(v, size);
        QORV_FIELD(v, theme);
    }
};

} // namespace Qorv
