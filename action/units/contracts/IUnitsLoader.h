#pragma once

#include "core/registry/IStatic.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class IAI;

/// The unit loader: makes units from their templates.
class IUnitsLoader : public virtual IStatic {
public:
    ~IUnitsLoader() override = default;

    /// The new unit object, or nullptr.
    virtual Engine::SceneObject* Create(int unitId, bool isMine, IAI* ai) = 0;
    /// A random spawn point object, or nullptr.
    virtual Engine::SceneObject* GetRandomSpawn() = 0;
};

} // namespace Qorv
