/*
 * Ends a rest once its elapsed time reaches the limit, without calling the brain.
 */
#include "action/units/bots/RestAction.h"

namespace Qorv::BOTS {

void RestAction::Process() {
    AIActionBase::Process();
    if (Elapsed() >= time) End();
}

} // namespace Qorv::BOTS
