#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// A half line: where it starts and the unit direction it runs in.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    /// The point `distance` units along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
