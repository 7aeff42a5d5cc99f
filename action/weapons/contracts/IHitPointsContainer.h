#pragma once

#include "core/registry/IStatic.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Qorv {

class IHitPointsSystem;

/// The hit points systems by view id (StaticType::HitPointsContainer). Members in slot order.
class IHitPointsContainer : public virtual IStatic {
public:
    ~IHitPointsContainer() override = default;

    virtual void Register(IHitPointsSystem* system) = 0;
    virtual void UnRegister(IHitPointsSystem* system) = 0;
    /// Raises NetEvent::Damage to the peers.
    virtual void Damage(int viewId, float damage, int performerId, int colliderType) = 0;
    /// Raises NetEvent::Respawn to the peers.
    virtual void Respawn(int viewId, glm::vec3 position, glm::quat rotation) = 0;
};

} // namespace Qorv
