/*
 * Walks the brain to a fixed point by calling MoveToPoint on each Process call until it returns
 * true.
 */
#include "action/units/bots/MovementAction.h"

#include "action/units/bots/AI.h"
#include "core/bus/MessageParameters.h"

namespace Qorv::BOTS {

void MovementAction::Begin() {
    AIActionBase::Begin();
    if (AI* brain = owner.Get()) brain->ResetPathTimer();
}

void MovementAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    // Both values are public and read on each call, so changing them redirects a walk under way.
    if (brain && brain->MoveToPoint(point, stopDistance)) End();
}

std::string MovementAction::ToString() const {
    return "{Action::Movement; Point::" + ParameterDetail::ValueText(point) +
           "; Distance::" + ParameterDetail::NumberText(stopDistance) + "}";
}

} // namespace Qorv::BOTS
