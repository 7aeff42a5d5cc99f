#pragma once

#include "core/registry/IStatic.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qorv {

class IHideoutSpawner;

/// The cover-prop service.
class IHideouts : public virtual IStatic {
public:
    virtual void AddSpawnerToGroup(IHideoutSpawner* spawner) = 0;
    /// A prop for the spawn point, or nullptr.
    virtual Engine::SceneObject* Instantiate(IHideoutSpawner* spawner) = 0;
};

} // namespace Qorv
