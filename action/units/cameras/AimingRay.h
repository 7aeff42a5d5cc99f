#pragma once

#include "engine/cameras/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// The aiming ray of the shooter cameras, cast every physics step from the ray start of the rig.
struct AimingRay {
    /// How far the ray reaches.
    static constexpr float Length = 500.0f;

    /// From the start's position, pulled back along its forward direction by its local depth x 1.25
    /// (so a start placed in front of the eye still starts behind the unit), along its forward.
    Engine::Ray ray;
    /// The hit point, or the ray's end when nothing within Length was met.
    glm::vec3 point{0.0f};
    /// What was met (empty collider when nothing was).
    Engine::RaycastHit hit;
    bool hitSomething = false;

    /// Casts from start against the layers of mask; without a start, a ray from the origin along
    /// +Z that meets nothing.
    static AimingRay Cast(const Engine::SceneObject* start, int32_t mask);
};

} // namespace Qorv
