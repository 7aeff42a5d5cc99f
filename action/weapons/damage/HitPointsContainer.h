#pragma once

#include "action/weapons/contracts/IHitPointsContainer.h"
#include "core/registry/StaticBehaviour.h"

#include <map>

namespace Qorv {

class HitPointsSystem;
class IHitPointsSystem;

/// The hit points systems by view id (StaticType::HitPointsContainer): relays damage and respawns
/// to the other peers and applies theirs. A peer's damage is taken only from the peer that plays
/// its performer or from the match master, and only when it is finite and between 0 and the
/// target's maximum hit points; a peer's respawn only from the peer that plays the unit or from
/// the master, at a finite place. Systems are held weakly: one destroyed reads as absent.
class HitPointsContainer : public StaticBehaviour, public IHitPointsContainer {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::HitPointsContainer; }

    void Register(IHitPointsSystem* system) override;
    /// Removes the view id's entry while it is still that system's.
    void UnRegister(IHitPointsSystem* system) override;
    void Damage(int viewId, float damage, int performerId, int colliderType) override;
    void Respawn(int viewId, glm::vec3 position, glm::quat rotation) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The system of a view id, or nullptr.
    HitPointsSystem* Find(int viewId) const;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void DamageEvent(const MessageParameters& parameters);
    void RespawnEvent(const MessageParameters& parameters);

    std::map<int, Engine::Ref<IHitPointsSystem>> dictionary;
};

} // namespace Qorv
