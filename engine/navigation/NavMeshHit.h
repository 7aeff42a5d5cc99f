#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// The result of a search for a point of the navigation mesh.
struct NavMeshHit {
    /// The point found on the mesh.
    glm::vec3 position{0.0f};
    /// The up direction of the mesh there.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Distance from the point asked for to the point found.
    float distance = 0.0f;
    /// The area bit (1 << area) of the polygon found; 0 with no hit.
    int mask = 0;
    /// True when a point was found.
    bool hit = false;
};

} // namespace Engine
