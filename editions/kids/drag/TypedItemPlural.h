#pragma once

#include "editions/kids/drag/TargettedItem.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// A composite item: a TypedItem with its parts ("targettedChildren").
struct TypedItemPlural : TypedItem {
    std::vector<TargettedItem> targettedChildren;

    void DeclareFields(Engine::FieldVisitor& v) {
        TypedItem::DeclareFields(v);
        QORV_FIELD(v, targettedChildren);
    }
};

} // namespace Qorv::ZIVIDA
