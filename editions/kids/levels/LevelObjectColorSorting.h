#pragma once

#include "editions/kids/LevelType.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/drag/ItemsSet.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Colour sorting: the item template, the sets and the picture and kind of each drop space.
struct LevelObjectColorSorting {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string draggableObjectTemplate;
    std::vector<ItemsSet> sets;
    std::vector<TypedItem> droppableObjects;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, sets);
        QORV_FIELD(v, droppableObjects);
    }
};

} // namespace Qorv::ZIVIDA
