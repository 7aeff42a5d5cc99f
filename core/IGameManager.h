#pragma once

#include "core/IStatic.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class IUnitController;

/// The running edition's game manager (StaticType::GameManager), as far as the cameras read it:
/// the unit the player drives. Members in slot order; the manager's other members join when the
/// manager is built.
class IGameManager : public virtual IStatic {
public:
    ~IGameManager() override = default;

    /// The unit controller the player drives, or nullptr.
    virtual IUnitController* Current() const = 0;
    /// The object (transform) of Current, or nullptr without one.
    virtual Engine::SceneObject* CurrentTransform() const = 0;
};

} // namespace Qorv
