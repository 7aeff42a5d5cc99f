#pragma once

#include "action/weapons/contracts/IAttackSphere.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsHandlers.h"

namespace Qorv {
class IColliderInfoContainer;
class IUnitController;
} // namespace Qorv

namespace Qorv::MABBEX {

class Recruiter;

/// The attack sphere of a band unit: a child "AttackSphere" of the unit with a trigger sphere,
/// whose collider is the unit's record collider. It fights for the band of its recruiter (none
/// for a free walker, which attacks nobody): on contact it takes gifts (not a member's), bonuses
/// (a leader's only), damages crashables weaker than the band, and hands free walkers, members of
/// other bands and lone leaders to the recruiter. A unit that attacked or changed band waits
/// `time` seconds before its next contact counts.
class Attacker : public SceneBehaviourBase, public IAttackSphere, public Engine::ITouchHandler {
public:
    Engine::Collider* Collider() const override;
    void OnTouchEnter(Engine::Collider& other) override;

    Recruiter* GetRecruiter() const { return recruiter.Get(); }
    void SetRecruiter(Recruiter* value) { recruiter.Reset(value); }
    /// The band leader's controller, for a member; none for a leader and a walker.
    IUnitController* GetOwner() const { return owner.Get(); }
    void SetOwner(IUnitController* value) { owner.Reset(value); }
    float DelayTime() const { return delayTime; }
    void SetDelayTime(float value) { delayTime = value; }
    float Time() const { return time; }

protected:
    void OnStarted() override;

private:
    IUnitController* Controller();

    Engine::Ref<IColliderInfoContainer> container;
    Engine::Ref<IUnitController> pController;
    float time = 0.2f;
    float delayTime = 0.0f;
    Engine::Ref<Recruiter> recruiter;
    Engine::Ref<IUnitController> owner;
};

} // namespace Qorv::MABBEX
