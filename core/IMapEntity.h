#pragma once

#include "core/MapTheme.h"

#include <string>
#include <vector>

namespace Qorv {

/// A map as the scene service announces it (LevelLoaded, ToBattle): what the loading window shows
/// of it. The scene service's map records implement it.
class IMapEntity {
public:
    virtual ~IMapEntity() = default;

    /// Text key of the map's name; may be empty.
    virtual std::string Name() const = 0;
    /// Resources path of the map's picture; may be empty.
    virtual std::string PictureSprite() const = 0;
    /// The map's themes (the cover props fit to it); none unless the record gives them.
    virtual std::vector<MapTheme> Themes() const { return {}; }
};

} // namespace Qorv
