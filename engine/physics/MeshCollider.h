#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

/// A triangle mesh given as vertices (local) and three indices a triangle. A static mesh collides
/// as its triangles; on a rigid body, or with convex set, it collides as the hull of its vertices.
/// Indices out of range are reported once per change and left out.
class MeshCollider : public Collider {
public:
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    /// Replaces the mesh.
    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles);
    bool Convex() const { return convex; }
    void SetConvex(bool value) { convex = value; }
    ColliderShape Shape() const override;
    void DeclareFields(FieldVisitor& v);

private:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    bool convex = false;
};

} // namespace Engine
