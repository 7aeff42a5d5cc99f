#pragma once

#include "action/weapons/contracts/ICollidersContainer.h"

namespace Qorv {

class ColliderInfo;

/// The collider-information registry of the follower edition, under the same key.
class IColliderInfoContainer : public virtual ICollidersContainer {
public:
    ~IColliderInfoContainer() override = default;

    virtual void Register(ColliderInfo* info) = 0;
    virtual void UnRegister(ColliderInfo* info) = 0;
    /// The record of a collider, or nullptr.
    virtual ColliderInfo* GetInfo(Engine::Collider* collider) = 0;
};

} // namespace Qorv
