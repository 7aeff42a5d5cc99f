#pragma once

#include "core/registry/IStatic.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Qorv {

class ICollider;

/// The colliders registry (StaticType::CollidersContainer): the hittable thing of each collider. Members in slot order.
class ICollidersContainer : public virtual IStatic {
public:
    ~ICollidersContainer() override = default;

    virtual void AddCollidable(const std::vector<Engine::Collider*>& colliders, ICollider* object) = 0;
    virtual void AddCollidable(Engine::Collider* collider, ICollider* object) = 0;
    virtual void RemoveCollidable(const std::vector<Engine::Collider*>& colliders) = 0;
    /// The hittable thing of a collider, or nullptr.
    virtual ICollider* GetCollider(Engine::Collider* collider) = 0;
};

} // namespace Qorv
