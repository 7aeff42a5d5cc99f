#pragma once

#include "editions/kids/LoadingItem.h"
#include "engine/Fields.h"
#include "editions/kids/LevelType.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// The memory level's asset: the grid's size, the cell template, the cover picture, the treasure
/// pictures and what an opened cell shows.
struct LevelObjectMemorize {
    LevelType type = LevelType::None;
    std::string windowPath;
    LoadingItem loadingItem;
    int height = 5;
    int width = 10;
    std::string hiddenObjectTemplate;
    std::string blind;
    std::vector<std::string> treasures;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, loadingItem);
        QORV_FIELD(v, height);
        QORV_FIELD(v, width);
        QORV_FIELD(v, hiddenObjectTemplate);
        QORV_FIELD(v, blind);
        QORV_FIELD(v, treasures);
    }
};

} // namespace Qorv::ZIVIDA
