#pragma once

#include "core/contracts/IEntity.h"
#include "core/types/MapTheme.h"
#include "core/types/MapType.h"
#include "core/types/UIItemType.h"
#include "engine/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// The location key a map record shows when its data names none.
inline constexpr const char* DefaultMapLocation = "maps.location.default";

/// A map as the scene service announces it (LevelLoaded, ToBattle): what the loading window shows
/// of it and what the scene service draws battles from. The scene service's map records implement
/// it. Name and PictureSprite are all a view needs; the rest has neutral defaults so that a
/// stand-in record (a view's fixture) need not spell them out.
class IMapEntity : public virtual IEntity {
public:
    ~IMapEntity() override = default;

    /// Text key of the map's name; may be empty.
    std::string Name() const override = 0;
    /// Resources path of the map's picture; may be empty.
    virtual std::string PictureSprite() const = 0;

    int32_t ID() const override { return 0; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    UIItemType ItemType() const override { return UIItemType::ItemMap; }

    /// Only available maps are drawn for battle.
    virtual bool IsAvailable() const { return true; }
    virtual void SetIsAvailable(bool) {}
    virtual bool IsBattle() const { return false; }
    /// The scene's name as the scene loader takes it; the key of the map (matched in any case).
    virtual std::string Path() const { return {}; }
    /// Text key of the map's location.
    virtual std::string Location() const { return {}; }
    virtual std::vector<MapTheme> Themes() const { return {}; }
    virtual Qorv::MapType MapType() const { return Qorv::MapType::None; }
    /// Resources path of the map's icon; may be empty.
    virtual std::string IconSprite() const { return {}; }
};

} // namespace Qorv
