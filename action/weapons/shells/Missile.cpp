/*
 * Recomputes the aim each physics step, so a moving target is followed, while a shell with no
 * target heads for the fixed point.
 */
#include "action/weapons/shells/Missile.h"

#include "engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv {

void Missile::OnPhysicsStep(float stepSeconds) {
    Engine::SceneObject* own = transform.Get();
    if (!own) return;
    const glm::vec3 aim = target ? target->Position() : point;
    direction = aim - own->Position();
    Steer(direction, stepSeconds);
}

} // namespace Qorv
