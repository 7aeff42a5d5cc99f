/*
 * Raises an animator bool for a limited time through a routine.
 */
#include "action/units/animator/AnimatorPulse.h"

#include "engine/animation/Animator.h"

namespace Qorv {

Engine::Routine BoolPulse(Engine::Ref<Engine::Animator> animator, std::string parameter, float seconds) {
    if (auto* a = animator.Get()) a->SetBool(parameter, true);
    co_await Engine::WaitSeconds{seconds};
    // Looked up again, since the animator may have gone during the wait.
    if (auto* a = animator.Get()) a->SetBool(parameter, false);
}

} // namespace Qorv
