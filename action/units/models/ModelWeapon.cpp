/*
 * Looks up the weapon's animator on its owner when first asked and caches it, searching again
 * whenever the cached reference is empty.
 */
#include "action/units/models/ModelWeapon.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv {

Engine::Animator* ModelWeapon::Animator() const {
    if (!animator.Get() && Owner()) animator.Reset(Owner()->GetComponent<Engine::Animator>());
    return animator.Get();
}

} // namespace Qorv
