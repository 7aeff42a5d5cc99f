/*
 * Holds the plain data of a colouring level; ReadLevelAsset fills a default-made instance through
 * DeclareFields, so a member left out of that method keeps its default whatever the asset says.
 */
#pragma once

#include "editions/kids/LevelType.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Fields.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// Colouring: the colour item template and the colours.
struct LevelObjectColoring {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string selectableObjectTemplate;
    std::vector<TypedItem> selectableObjects;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, selectableObjectTemplate);
        QORV_FIELD(v, selectableObjects);
    }
};

} // namespace Qorv::ZIVIDA
