#pragma once

#include "engine/Ref.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

/// What a ray or a swept sphere met: the collider and its material, the point and the surface
/// normal there (world space), and how far along the cast it lies.
struct RaycastHit {
    /// The shared physics material of the collider hit; empty when it has none.
    Ref<PhysicsMaterial> sharedMaterial;
    /// Where the ray met the surface.
    glm::vec3 point{0.0f};
    /// The surface normal at the point (unit length, or zero when unknown).
    glm::vec3 normal{0.0f};
    /// Distance from the cast's origin to the point (for a sphere cast: how far the centre went).
    float distance = 0.0f;
    /// The collider hit; empty once it is destroyed.
    Ref<Collider> collider;

    /// The rigid body the collider belongs to, or nullptr.
    Rigidbody* GetRigidbody() const;
    /// The scene object of the collider, or nullptr.
    SceneObject* GetObject() const;
};

} // namespace Engine
