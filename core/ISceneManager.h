#pragma once

#include "core/IMapEntity.h"

namespace Qorv {

/// The scene service (StaticType::SceneManager), as the UI sees it. As a sender it broadcasts
/// LevelLoading [progress], LevelLoaded [map id, map path, battle map, map entity] and ToBattle.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    /// True when the current map (the first of the service's list while none is chosen) is a
    /// battle map.
    virtual bool InBattle() const = 0;
    /// The current map, or nullptr while there is none.
    virtual const IMapEntity* CurrentMap() const { return nullptr; }
};

} // namespace Qorv
