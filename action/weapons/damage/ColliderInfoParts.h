#pragma once

// The follower edition's components that a collider record finds on its object and hands out.
// The edition itself is not part of the action core: these are the least of it that the record
// and the bot brain need, to be filled in by the edition.

#include "action/units/contracts/IUnitController.h"
#include "core/contracts/IPlayer.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Qorv::MABBEX {

/// A gift lying on the ground; only found and handed out.
class UnitGift : public Engine::Behaviour {};

/// A pick-up bonus of the edition; only found and handed out.
class BonusMabbex : public Engine::Behaviour {};

/// A band unit's dresser; only found and handed out.
class CustomizerMabbex : public Engine::Behaviour {};

/// The attack sphere of a band unit: a child whose trigger collider is the unit's record collider.
class Attacker : public Engine::Behaviour {
public:
    /// The collider of the attacker's own object, or nullptr.
    Engine::Collider* Collider() const;
};

/// A band: its leader and the member controllers it has recruited.
class PlayerMabbex : public Engine::Behaviour, public IPlayer {
public:
    /// The members still alive, plus 1 for the leader.
    int Count() const;
    /// Recruits a member (nullptr and one already in the band are ignored).
    void AddMember(IUnitController* member);
    void RemoveMember(IUnitController* member);

private:
    std::vector<Engine::Ref<IUnitController>> members;
};

} // namespace Qorv::MABBEX
