#pragma once

#include "engine/Fields.h"
#include "editions/kids/drag/ItemsSet.h"
#include "editions/kids/LevelType.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// The puzzle level's asset: the piece template (loaded, not made) and sets (kept, not read: the
/// pieces are the panel's own).
struct LevelObjectPuzzle {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string draggableObjectTemplate;
    std::vector<ItemsSet> sets;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, sets);
    }
};

} // namespace Qorv::ZIVIDA
