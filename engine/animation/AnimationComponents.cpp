/*
 * Enters Animator and Animation in ComponentRegistry, each under the string equal to its class
 * name.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
}

} // namespace Engine
