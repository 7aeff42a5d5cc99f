#include "engine/animation/AnimationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationComponents() { ComponentRegistry::Register<Animator>("Animator"); }

} // namespace Engine
