#pragma once

#include "engine/Fields.h"
#include "editions/kids/drag/TypedItemPlural.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// Composite items shown and sorted together. Designer field: "items".
struct ItemsPluralSet {
    std::vector<TypedItemPlural> items;
    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, items); }
};

} // namespace Qorv::ZIVIDA
