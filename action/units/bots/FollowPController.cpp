/*
 * Keeps the brain walking towards the object of another unit's controller. The controller is held
 * through a reference and its object is asked for anew on each Process call, so the action ends
 * when either is gone.
 */
#include "action/units/bots/FollowPController.h"

#include "action/units/bots/AI.h"
#include "action/units/bots/FollowAction.h"
#include "action/units/contracts/IUnitController.h"
#include "engine/SceneObject.h"

namespace Qorv::BOTS {

FollowPController::FollowPController(AI* owner, IUnitController* target, float time)
    : AIActionBase(owner), time(time < 0.0f ? FollowAction::EndlessTime : time), infinity(time < 0.0f),
      target(target) {}

void FollowPController::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    IUnitController* followed = target.Get();
    Engine::SceneObject* unit = followed ? followed->Transform() : nullptr;
    // The order matters: the null tests guard the Follow call, and Follow runs before the time
    // test, so the brain still steers on the last call.
    if (!brain || !unit || brain->Follow(unit->Position()) || (!infinity && Elapsed() >= time)) End();
}

std::string FollowPController::ToString() const {
    IUnitController* followed = target.Get();
    return "{Action::Follow; Target::" + (followed ? followed->Name() : std::string("null")) + "}";
}

} // namespace Qorv::BOTS
