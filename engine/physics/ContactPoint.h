#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// One point of a contact between two colliders.
struct ContactPoint {
    /// The point in world space (midway between the two surfaces).
    glm::vec3 point{0.0f};
    /// Surface normal at the point, pointing away from the other collider toward the receiver.
    glm::vec3 normal{0.0f};
    /// Distance between the surfaces (negative while they overlap).
    float separation = 0.0f;
};

} // namespace Engine
