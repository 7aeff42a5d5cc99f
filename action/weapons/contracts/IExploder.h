#pragma once

#include "core/registry/IStatic.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// The exploder service (StaticType::Exploder; an outside component).
class IExploder : public virtual IStatic {
public:
    ~IExploder() override = default;

    virtual void ExplodeObjects(const std::vector<Engine::SceneObject*>& objects) = 0;
};

} // namespace Qorv
