#pragma once

#include "action/weapons/contracts/ColliderType.h"
#include "action/weapons/contracts/IHPSystemProcessor.h"

#include <memory>
#include <utility>

namespace Engine {
class Collider;
}

namespace Qorv {

class Clamper;
class HitPointsSystem;
class INetPlayer;
class Settings;

/// Base of the hit processors: the system, whether the unit is dead, and its hit points.
class HPSystemProcessor : public IHPSystemProcessor {
public:
    /// Marks the unit dead and lets the system die.
    virtual void Die(int performerId, INetPlayer* performer, ColliderType colliderType);
    void Init(IHitPointsSystem* system) override;
    /// The base step: the error line "Process!".
    void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) override;
    /// Alive again with full hit points, then the system's RespawnComplete.
    void Respawn() override;
    bool IsDestroyed() const { return isDestroyed; }

protected:
    /// The Damage range's random value (truncated when asked) and, with a collider, its multiplier
    /// and type (Head for a sphere collider, else Body); without one the error "{0} collider is null!".
    std::pair<float, ColliderType> Hit(Engine::Collider* collider, Settings* parameters, bool truncate) const;

    HitPointsSystem* hpSystem = nullptr;
    bool isDestroyed = false;
    Clamper* hitPoints = nullptr;
};

} // namespace Qorv
