#pragma once

#include "engine/Object.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/glm.hpp>

namespace Engine {

/// What a ray met: the surface's material, the point and the surface normal there (world space).
struct RaycastHit {
    /// The shared physics material of the collider hit; empty when it has none.
    Ref<PhysicsMaterial> sharedMaterial;
    /// Where the ray met the surface.
    glm::vec3 point{0.0f};
    /// The surface normal at the point (unit length, or zero when unknown).
    glm::vec3 normal{0.0f};
};

} // namespace Engine
