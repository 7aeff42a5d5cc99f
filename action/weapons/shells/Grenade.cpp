/*
 * Steers through the trajectory points in order, beginning at index 1, and once they are used up
 * passes Steer the current forward, so the heading holds and the thrust continues.
 */
#include "action/weapons/shells/Grenade.h"

#include "action/weapons/WeaponMath.h"
#include "engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv {

void Grenade::OnPhysicsStep(float stepSeconds) {
    Engine::SceneObject* own = transform.Get();
    if (!own) return;
    if (currentPoint < static_cast<int>(trajectory.size())) {
        direction = trajectory[static_cast<size_t>(currentPoint)] - own->Position();
        // Closer than 2 units counts as reached; this step still steers at the old point.
        if (glm::length(direction) < 2.0f) ++currentPoint;
    } else {
        direction = WeaponMath::Forward(own);
    }
    Steer(direction, stepSeconds);
}

} // namespace Qorv
