/*
 * Takes a mesh over by move and lends it to the physics world by pointer, without checking indices
 * here.
 */
#include "engine/physics/MeshCollider.h"


#include <utility>

namespace Engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.center = Center();
    // These point into this collider's own vectors, so the shape must not outlive it.
    s.vertices = &vertices;
    s.triangles = &triangles;
    s.convex = convex;
    return s;
}

void MeshCollider::DeclareFields(FieldVisitor& v) {
    Collider::DeclareFields(v);
    QORV_FIELD(v, vertices);
    QORV_FIELD(v, triangles);
    QORV_FIELD(v, convex);
}

} // namespace Engine
