/*
 * Gives a bot its opening orders from designer fields: an endless follow filed under Aggression
 * and a patrol under Calmness, either of which may be absent. Both ways of choosing a route end in
 * SetWay(Way*), which files nothing if the way or the brain is missing.
 */
#include "action/units/bots/AISettings.h"

#include "action/units/IWays.h"
#include "action/units/Way.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/contracts/IUnitController.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"

namespace Qorv::BOTS {

namespace {

IWays* WaysService() {
    return ExtensionsBase::Exists(StaticType::Ways) ? ExtensionsBase::Instance<IWays>(StaticType::Ways) : nullptr;
}

} // namespace

void AISettings::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, wayIndex);
    QORV_FIELD(v, target);
}

// A failed lookup is not remembered, so the brain is searched for again on the next call.
Qorv::BOTS::AI* AISettings::AI() {
    if (Qorv::BOTS::AI* cached = ai.Get()) return cached;
    IUnitController* controller = Owner() ? Owner()->GetComponent<IUnitController>() : nullptr;
    ai.Reset(controller ? dynamic_cast<Qorv::BOTS::AI*>(controller->AI()) : nullptr);
    return ai.Get();
}

void AISettings::OnStarted() {
    Qorv::BOTS::AI* brain = AI();
    // The negative time makes the follow endless.
    if (Engine::SceneObject* followed = target.Get(); followed && brain)
        brain->AddAction(AIStatus::Aggression, ActionsFactory::CreateFollow(followed, brain, -1.0f));
    // A negative index means no patrol at start.
    if (wayIndex >= 0) SetWay(wayIndex);
}

void AISettings::SetWay(int index) {
    wayIndex = index;
    IWays* ways = WaysService();
    SetWay(ways ? ways->GetByIndex(index) : nullptr);
}

void AISettings::SetRandomWay() {
    IWays* ways = WaysService();
    SetWay(ways ? ways->GetRandom() : nullptr);
}

// Starts a forward pass at the waypoint index nearest the unit. Patrols filed earlier are not
// removed.
void AISettings::SetWay(Way* way) {
    Qorv::BOTS::AI* brain = AI();
    if (!way || !brain) return;
    brain->AddAction(AIStatus::Calmness,
                     ActionsFactory::CreateAction({AIAction::Patrol, way, brain, way->GetNearIndex(Owner()->Position()), false}));
}

} // namespace Qorv::BOTS
