/*
 * Switches on state keeping for its object's animator once, at creation; an object without an
 * animator is left alone.
 */
#include "ui/behaviours/KeepAnimatorStateOnDisable.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Qorv::UI {

void KeepAnimatorStateOnDisable::OnCreated() {
    Engine::SceneObject* object = Owner();
    if (auto* animator = object ? object->GetComponent<Engine::Animator>() : nullptr)
        animator->SetKeepAnimatorStateOnDisable(true);
}

} // namespace Qorv::UI
