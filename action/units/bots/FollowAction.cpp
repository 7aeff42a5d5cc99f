/*
 * Steers the brain towards a scene object's current position on each Process call, so a moving
 * target is tracked without filing a new action.
 */
#include "action/units/bots/FollowAction.h"

#include "action/units/bots/AI.h"
#include "engine/SceneObject.h"

namespace Qorv::BOTS {

// Both tests read the parameter, not the member: -1 gives time 10 and infinity true, while 0 is a
// real limit.
FollowAction::FollowAction(AI* owner, Engine::SceneObject* target, float time)
    : AIActionBase(owner), time(time < 0.0f ? EndlessTime : time), infinity(time < 0.0f), target(target) {}

void FollowAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    Engine::SceneObject* followed = target.Get();
    // A target destroyed meanwhile leaves nothing to follow.
    if (!brain || !followed || brain->Follow(followed->Position()) || (!infinity && Elapsed() >= time)) End();
}

std::string FollowAction::ToString() const {
    Engine::SceneObject* followed = target.Get();
    return "{Action::Follow; Target::" + (followed ? followed->Name() : std::string("null")) + "}";
}

} // namespace Qorv::BOTS
