#pragma once

#include "action/weapons/contracts/IAttackSphere.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Object.h"
#include "engine/physics/PhysicsHandlers.h"

namespace Qorv::MABBEX {

class Recruiter;

/// The attack sphere of a band unit: a child "AttackSphere" of the unit with a trigger sphere,
/// whose collider is the unit's record collider. It knows the recruiter of the band it fights for
/// (none for a neutral walker). A band leader's sphere takes the bonuses and gifts it touches.
class Attacker : public SceneBehaviourBase, public IAttackSphere, public Engine::ITouchHandler {
public:
    Engine::Collider* Collider() const override;
    /// A bonus or gift touched by a band leader's sphere is taken.
    void OnTouchEnter(Engine::Collider& other) override;
    Recruiter* GetRecruiter() const { return recruiter.Get(); }
    void SetRecruiter(Recruiter* value) { recruiter.Reset(value); }

private:
    Engine::Ref<Recruiter> recruiter;
};

} // namespace Qorv::MABBEX
