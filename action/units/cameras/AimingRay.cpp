/*
 * Finds what a camera rig aims at by one physics ray, always leaving a usable point.
 */
#include "action/units/cameras/AimingRay.h"

#include "action/units/cameras/CameraMath.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

namespace Qorv {

AimingRay AimingRay::Cast(const Engine::SceneObject* start, int32_t mask) {
    AimingRay out;
    if (!start) {
        out.point = out.ray.GetPoint(Length);
        return out;
    }
    const glm::vec3 forward = CameraMath::Forward(start);
    // A local depth of 4 moves the origin 5 units back, so the ray reaches 495 units past the
    // start.
    out.ray.origin = start->Position() - forward * start->LocalPosition().z * 1.25f;
    out.ray.direction = forward;
    out.point = out.ray.GetPoint(Length);
    out.hitSomething = Engine::Physics::Raycast(out.ray.origin, out.ray.direction, out.hit, Length, mask);
    if (out.hitSomething) out.point = out.hit.point;
    return out;
}

} // namespace Qorv
