#pragma once

#include "action/weapons/contracts/IAttackSphere.h"
#include "core/SceneBehaviourBase.h"
#include "engine/Object.h"

namespace Qorv::MABBEX {

class Recruiter;

/// The attack sphere of a band unit: a child "AttackSphere" of the unit with a trigger sphere,
/// whose collider is the unit's record collider. It knows the recruiter of the band it fights for
/// (none for a neutral walker).
class Attacker : public SceneBehaviourBase, public IAttackSphere {
public:
    Engine::Collider* Collider() const override;
    Recruiter* GetRecruiter() const { return recruiter.Get(); }
    void SetRecruiter(Recruiter* value) { recruiter.Reset(value); }

private:
    Engine::Ref<Recruiter> recruiter;
};

} // namespace Qorv::MABBEX
