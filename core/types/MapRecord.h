#pragma once

#include "core/contracts/IMapEntity.h"
#include "core/types/MapTheme.h"

#include <string>
#include <vector>

namespace Qorv {

/// The map fields the scene service's records keep (a map file's record, a designer collection's
/// map, a map made from a scene name alone) and the map answers read from them. The kinds add
/// where their name, id, icon and pictures come from.
class MapRecord : public virtual IMapEntity {
public:
    std::string description;
    /// The picture, as the kind reads it (a name under the maps' pictures, or a resources path).
    std::string picture;
    std::string path;
    std::vector<MapTheme> themes;
    bool isBattle = false;
    Qorv::MapType mapType = Qorv::MapType::None;
    bool isAvailable = true;
    std::string location = DefaultMapLocation;

    std::string Description() const override { return description; }
    bool IsAvailable() const override { return isAvailable; }
    void SetIsAvailable(bool value) override { isAvailable = value; }
    bool IsBattle() const override { return isBattle; }
    std::string Path() const override { return path; }
    std::string Location() const override { return location; }
    std::vector<MapTheme> Themes() const override { return themes; }
    Qorv::MapType MapType() const override { return mapType; }
};

} // namespace Qorv
