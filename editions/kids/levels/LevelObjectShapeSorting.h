#pragma once

#include "editions/kids/LevelType.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Shape sorting and type sorting: the item template and every item of the level.
struct LevelObjectShapeSorting {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string draggableObjectTemplate;
    std::vector<TypedItem> draggableObjects;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, draggableObjects);
    }
};

} // namespace Qorv::ZIVIDA
