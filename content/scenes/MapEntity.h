#pragma once

#include "core/contracts/IMapEntity.h"
#include "core/types/MapRecord.h"
#include "engine/Object.h"
#include "engine/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// A map record read from a designer file (a JSON object in the maps folder, "Entities/Maps"):
///   {"title": "...", "id": 3, "type": -1, "description": "...", "icon": "desert", "picture": "desert_big",
///    "path": "Desert", "themes": [1, 2], "isBattle": true, "mapType": 4, "isAvailable": true,
///    "location": "..."}
/// Every key is optional: texts default to empty, "type" to -1, "isAvailable" to true and
/// "location" to DefaultMapLocation. The icon and picture are pictures under "Textures/UI/Maps/".
class MapEntity : public Engine::Object, public MapRecord {
public:
    /// Reads a record; a key of the wrong kind keeps its default and is reported with an error line
    /// naming file.
    static MapEntity FromValue(const Engine::ValueDict& data, const std::string& file);

    std::string Name() const override { return title; }
    int32_t ID() const override { return id; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return static_cast<UIItemType>(type); }
    std::string IconSprite() const override { return "Textures/UI/Maps/" + icon; }
    std::string PictureSprite() const override { return "Textures/UI/Maps/" + picture; }

    std::string title;
    int32_t id = 0;
    int32_t type = -1;
    std::string icon;
};

} // namespace Qorv
