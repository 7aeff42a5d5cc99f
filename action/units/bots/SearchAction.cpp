/*
 * Holds off the brain's Search until the delay has passed, then repeats it on each Process call
 * until it succeeds.
 */
#include "action/units/bots/SearchAction.h"

#include "action/units/bots/AI.h"

namespace Qorv::BOTS {

void SearchAction::Process() {
    AIActionBase::Process();
    AI* brain = owner.Get();
    if (!brain) return;
    if (Elapsed() >= time && brain->Search(enemy)) End();
}

} // namespace Qorv::BOTS
