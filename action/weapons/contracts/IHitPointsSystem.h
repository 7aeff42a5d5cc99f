#pragma once

#include "action/weapons/contracts/ICollider.h"
#include "action/weapons/contracts/ITeam.h"
#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"

namespace Engine {
class SceneObject;
}

namespace Qorv {

class Clamper;

/// A unit's hit points. Members in slot order.
class IHitPointsSystem : public virtual ISender,
                         public virtual ISubscriber,
                         public virtual ICollider,
                         public virtual ITeam {
public:
    ~IHitPointsSystem() override = default;

    virtual Clamper* HitPoints() = 0;
    virtual int ViewID() const = 0;
    virtual Engine::SceneObject* SceneObject() const = 0;
    /// True when the unit died of it.
    virtual bool Damage(int performerId, int colliderType, float damage) = 0;
};

} // namespace Qorv
