/*
 * Loads an animation controller once and hands out the same shared pointer afterwards.
 */
#include "action/weapons/data/WeaponAnimatorController.h"

#include "engine/animation/AnimatorController.h"

namespace Qorv {

std::shared_ptr<const Engine::AnimatorController> WeaponAnimatorController::AnimatorController() {
    // A failed load is not repeated, while an empty path leaves tried unset, so a path filled in
    // later still loads.
    if (!tried && !animatorController.empty()) {
        tried = true;
        loaded = Engine::AnimatorController::Load(animatorController);
    }
    return loaded;
}

} // namespace Qorv
