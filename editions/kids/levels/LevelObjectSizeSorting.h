/*
 * Holds the data of a size sorting level, filled by ReadLevelAsset through DeclareFields.
 */
#pragma once

#include "editions/kids/LevelType.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/drag/ItemsSet.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Size sorting: templates, the spaces' records (kept, not read) and the sets.
struct LevelObjectSizeSorting {
    LevelType type = LevelType::None;
    std::string windowPath;
    // Unlike the colour and shape sorting assets, this one names a template for the drop spaces as
    // well as one for the dragged items.
    std::string droppableObjectTemplate;
    std::string draggableObjectTemplate;
    std::vector<TypedItem> droppableObjects;
    std::vector<ItemsSet> sets;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, droppableObjectTemplate);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, droppableObjects);
        QORV_FIELD(v, sets);
    }
};

} // namespace Qorv::ZIVIDA
