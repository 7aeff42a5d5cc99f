#pragma once

#include "editions/kids/LevelType.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/drag/ItemsPluralSet.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Amount sorting: the item template, the spaces' records (kept, not read) and sets of composite items.
struct LevelObjectAmountSorting {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string draggableObjectTemplate;
    std::vector<TypedItem> droppableObjects;
    std::vector<ItemsPluralSet> sets;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, droppableObjects);
        QORV_FIELD(v, sets);
    }
};

} // namespace Qorv::ZIVIDA
