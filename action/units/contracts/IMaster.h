#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class IHitPointsSystem;
class INetPlayer;

/// The match master of the network match service (StaticType::Master). Not part of this
/// program: callers look it up and skip their network step without it. Members in slot order.
class IMaster : public virtual IStatic {
public:
    ~IMaster() override = default;

    /// The identity of the player behind a performer id (an attacker), or nullptr.
    virtual INetPlayer* GetPlayerByOwnerID(int performerId) = 0;
    /// Whether team mates may damage each other.
    virtual bool TeamDamage() const = 0;
    /// Reports damage of a performer to the unit of a view, on a collider type (ColliderType).
    virtual void Damage(int performerId, int viewId, float damage, int colliderType) = 0;
    /// Forgets a hit points system that goes away.
    virtual void RemoveHPSystem(IHitPointsSystem* system) = 0;
    /// Whether a use of an interactive's reactor by a player, heard from the network, is valid and
    /// may be replayed here; none is unless the match service says so.
    virtual bool ValidateReactorUse(int /*reactorId*/, int /*playerId*/) { return false; }
};

} // namespace Qorv
