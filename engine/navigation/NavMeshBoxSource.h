#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/navigation/INavGeometry.h"

#include <glm/glm.hpp>

namespace Engine {

/// A box of navigation geometry on its object: a floor slab, a wall or an obstacle, baked with
/// the object's world transform (position, rotation and scale) as the bake finds it.
class NavMeshBoxSource : public Component, public INavGeometry {
public:
    /// Centre and size in the object's own space.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    /// Navigation area of the box's faces (NavMesh::Walkable, NotWalkable, Jump, ...).
    int area = 0;

    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, center);
        QORV_FIELD(v, size);
        QORV_FIELD(v, area);
    }

    void AppendTriangles(std::vector<glm::vec3>& triangles) const override;
    int NavArea() const override { return area; }
};

} // namespace Engine
