#pragma once

#include "core/registry/IStatic.h"

#include <glm/glm.hpp>

#include <vector>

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
    /// Spawn points of the team nearer than radius to position, in registration order, at most
    /// count of them (at least the first is looked at).
    virtual std::vector<Engine::SceneObject*> GetNear(int /*team*/, glm::vec3 /*position*/, float /*radius*/,
                                                      int /*count*/) {
        return {};
    }
};

} // namespace Qorv
