#pragma once

#include "core/IStatic.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class Spawn;

/// The respawn-point service of the shooter matches (StaticType::RespawnController): the spawn
/// points of each team. The members have neutral defaults, for stand-ins that only register.
class IRespawnController : public virtual IStatic {
public:
    ~IRespawnController() override = default;

    /// A spawn point of the team with no unit within checkDistance, or nullptr.
    virtual Engine::SceneObject* GetPoint(int /*team*/, float /*checkDistance*/) { return nullptr; }
    /// Adds a spawn point to the list of its team.
    virtual void Register(Spawn* /*spawn*/) {}
    /// Removes a spawn point; a team without a list is ignored.
    virtual void UnRegister(Spawn* /*spawn*/) {}
};

} // namespace Qorv
