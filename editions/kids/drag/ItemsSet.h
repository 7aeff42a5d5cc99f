#pragma once

#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// Items shown and sorted together. Designer field: "items".
struct ItemsSet {
    std::vector<TypedItem> items;
    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, items); }
};

} // namespace Qorv::ZIVIDA
