/*
 * Sorts each contact of a unit's attack sphere by what was touched. The collider is looked up in
 * the shared container; gifts, bonuses and crashables are dealt with here, while units go to
 * Recruiter::SetMine, which decides on the kill or the theft. Recruiter writes back the recruiter,
 * owner and delay fields, so a unit that changes band fights for the new one.
 */
#include "editions/followers/units/Attacker.h"

#include "action/units/bots/AI.h"
#include "action/weapons/contracts/ICrashable.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace Qorv::MABBEX {

namespace {

BOTS::AI* BrainOf(IUnitController* controller) { return controller ? dynamic_cast<BOTS::AI*>(controller->AI()) : nullptr; }

} // namespace

Engine::Collider* Attacker::Collider() const { return Owner() ? Owner()->GetComponent<Engine::Collider>() : nullptr; }

void Attacker::OnStarted() {
    if (ExtensionsBase::Exists(StaticType::CollidersContainer))
        container.Reset(ExtensionsBase::Instance<IColliderInfoContainer>(StaticType::CollidersContainer));
    Controller();
}

IUnitController* Attacker::Controller() {
    // Looked up until found, then kept; the controller sits on the parent, as this component's
    // owner is the sphere's child object.
    if (!pController.Get() && Owner())
        if (Engine::SceneObject* unit = Owner()->Parent()) pController.Reset(unit->GetComponent<IUnitController>());
    return pController.Get();
}

void Attacker::OnTouchEnter(Engine::Collider& other) {
    Recruiter* own = recruiter.Get();
    // With time at 0.2, a contact at 10.1 s after a delayTime of 10.0 is dropped; one at 10.3 s
    // counts.
    if (!own || Engine::Time::Now() - delayTime < time) return;
    // Tries the lookup again when the container was not yet registered at the start.
    if (!container.Get()) OnStarted();
    IColliderInfoContainer* infos = container.Get();
    ColliderInfo* touched = infos ? infos->GetInfo(&other) : nullptr;
    if (!touched) return;
    IUnitController* controller = Controller();
    BOTS::AI* brain = BrainOf(controller);
    const bool leader = !brain || brain->Main();
    PlayerMabbex* band = own->Player();
    if (band && band->IsDead()) return;

    if (touched->IsGift()) {
        if (!leader) return;
        if (auto* gift = dynamic_cast<UnitGift*>(touched->Gift())) {
            gift->Get(controller && controller->IsMine());
            if (band) band->IncrementStat("gift", 1.0);
        }
        return;
    }
    if (touched->IsBonus()) {
        if (!leader) return;
        Engine::SceneObject* leaderObject = own->PController() ? own->PController()->Transform() : nullptr;
        ColliderInfo* leaderInfo = leaderObject ? leaderObject->GetComponent<ColliderInfo>() : nullptr;
        if (auto* bonus = dynamic_cast<BonusMabbex*>(touched->Bonus())) bonus->Get(leaderInfo);
        return;
    }
    if (touched->IsCrash()) {
        ICrashable* crashable = touched->Crashable();
        Clamper* hp = crashable ? crashable->HP() : nullptr;
        // The band must be strictly stronger: a count of 6 against 5 HP deals 0.5, while a count
        // of 5 deals nothing.
        if (hp && band && hp->current < static_cast<float>(band->Count()))
            crashable->GetDamage(-1, hp->current / 10.0f, Owner()->Position());
        return;
    }
    IUnitController* unit = touched->PController();
    if (!unit || unit == own->PController()) return;
    BOTS::AI* unitBrain = BrainOf(unit);
    // Members of one band share an owner, so they skip each other here.
    if (unitBrain && unitBrain->Owner() == owner.Get()) return;
    auto* unitBand = dynamic_cast<PlayerMabbex*>(touched->Player());
    if (unitBand && unitBand->Count() > 1) return;
    // The pause starts even when SetMine then refuses the unit.
    delayTime = static_cast<float>(Engine::Time::Now());
    own->SetMine(touched, true);
}

} // namespace Qorv::MABBEX
