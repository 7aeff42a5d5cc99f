#pragma once

#include "core/contracts/IMapEntity.h"
#include "core/registry/IStatic.h"

#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// The scene service (StaticType::SceneManager). As a sender it broadcasts LevelLoading [progress],
/// LevelLoaded [map id, map path, battle map, map entity] and ToBattle [scene name, map entity].
/// Map pointers it hands out belong to the service: keep them no longer than the frame. Past
/// InBattle the members have neutral defaults (no maps), for stand-ins that only answer InBattle.
class ISceneManager : public virtual IStatic {
public:
    ~ISceneManager() override = default;
    /// True when the current map (the first of the service's list while none is chosen) is a
    /// battle map.
    virtual bool InBattle() const = 0;
    /// The current map, or nullptr when the service knows no map.
    virtual IMapEntity* CurrentMap() const { return nullptr; }
    /// Every map the service knows, in list order.
    virtual std::vector<IMapEntity*> Maps() const { return {}; }
    /// The scene name of a random available battle map, or none.
    virtual std::optional<std::string> GetRandomMap() { return std::nullopt; }
    /// The maps of that type, in list order.
    virtual std::vector<IMapEntity*> GetMapsByType(MapType type) const {
        std::vector<IMapEntity*> out;
        for (IMapEntity* map : Maps())
            if (map && map->MapType() == type) out.push_back(map);
        return out;
    }
};

} // namespace Qorv
