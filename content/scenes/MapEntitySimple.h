#pragma once

#include "core/types/MapRecord.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// A map made from a scene name alone, for a scene that has no record: always a battle map.
/// Creating one logs the warning "Create map: {path}".
class MapEntitySimple : public Engine::Object, public MapRecord {
public:
    explicit MapEntitySimple(std::string path);

    std::string Name() const override { return name; }
    int32_t ID() const override { return id; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return UIItemType::ItemMap; }
    std::string IconSprite() const override { return iconSprite; }
    /// The picture as a resources path (`picture`).
    std::string PictureSprite() const override { return picture; }

    int32_t id = 0;
    std::string name;
    std::string icon;
    std::string iconSprite;
};

} // namespace Qorv
