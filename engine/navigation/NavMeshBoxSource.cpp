/*
 * Gives the navigation bake the box as twelve world-space triangles, placed by the owner's
 * transform at call time.
 */
#include "engine/navigation/NavMeshBoxSource.h"

#include "engine/SceneObject.h"
#include "engine/navigation/NavMeshSource.h"

namespace Engine {

void NavMeshBoxSource::AppendTriangles(std::vector<glm::vec3>& triangles) const {
    AppendBoxTriangles(Owner()->LocalToWorld(), center, size, triangles);
}

} // namespace Engine
