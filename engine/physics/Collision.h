#pragma once

#include "engine/physics/ContactPoint.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

/// A contact of two solid colliders, as the receiver sees it: the other side and the points.
struct Collision {
    /// The other collider (alive for the duration of the call).
    Collider* collider = nullptr;
    /// The other collider's rigid body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The receiver's velocity minus the other's at the time of the contact.
    glm::vec3 relativeVelocity{0.0f};
    /// Sum of the impulses the solver applied at the points in the last step, along the normals.
    glm::vec3 impulse{0.0f};
    /// The contact points (at least one for enter and stay; none for exit).
    std::vector<ContactPoint> contacts;
};

} // namespace Engine
