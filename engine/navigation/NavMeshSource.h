#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

class World;

/// The input of a navigation bake: world-space triangles, each with its navigation area. Built by
/// the caller (FromWorld collects a scene's INavGeometry components). A triangle of area
/// NavMesh::NotWalkable is solid but never walked on; triangles steeper than the slope limit are
/// never walked on either.
struct NavMeshSource {
    /// Three corners per triangle.
    std::vector<glm::vec3> vertices;
    /// One area (0..NavMesh::MaxAreas-1) per triangle.
    std::vector<int> areas;

    /// Adds one triangle.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, int area = 0);
    /// Adds triangles given three corners each; a trailing incomplete triangle is left out.
    void AddTriangles(const std::vector<glm::vec3>& corners, int area = 0);
    /// Adds the twelve triangles of a box of the given centre and size in the space of toWorld.
    void AddBox(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 size, int area = 0);
    /// Number of triangles.
    size_t TriangleCount() const { return areas.size(); }

    /// Every triangle of the INavGeometry components of the world's active objects, in scene
    /// order (roots in order, each depth first).
    static NavMeshSource FromWorld(const World& world);
};

/// The twelve triangles (36 corners) of a box of the given centre and size in the space of toWorld.
void AppendBoxTriangles(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 size,
                        std::vector<glm::vec3>& triangles);

} // namespace Engine
