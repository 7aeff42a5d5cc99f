/*
 * Gathers the triangles of a world's navigation geometry into one flat list with an area per
 * triangle. FromWorld walks the object tree from each root and asks every eligible component for
 * its triangles. The add methods keep three vertices per area, which the bake relies on to pair
 * them.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/navigation/INavGeometry.h"

namespace Engine {

namespace {

void Collect(const SceneObject& object, NavMeshSource& source, std::vector<glm::vec3>& scratch) {
    // Returning here skips the object's children as well.
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    for (Component* component : object.Components()) {
        auto* geometry = dynamic_cast<INavGeometry*>(component);
        if (!geometry || component->IsDestroying() || !geometry->InNavBake()) continue;
        // Only a Behaviour can be disabled; other components pass this test.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->Enabled()) continue;
        // Emptied for each component because its triangles all get that component's area; the
        // capacity is reused.
        scratch.clear();
        geometry->AppendTriangles(scratch);
        source.AddTriangles(scratch, geometry->NavArea());
    }
    for (const SceneObject* child : object.Children()) Collect(*child, source, scratch);
}

} // namespace

void NavMeshSource::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, int area) {
    vertices.insert(vertices.end(), {a, b, c});
    areas.push_back(area);
}

void NavMeshSource::AddTriangles(const std::vector<glm::vec3>& corners, int area) {
    // Integer division drops the remainder: 10 corners give 9, so three triangles and three areas.
    const size_t whole = corners.size() / 3 * 3;
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(whole));
    areas.insert(areas.end(), whole / 3, area);
}

void NavMeshSource::AddBox(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 size, int area) {
    std::vector<glm::vec3> corners;
    AppendBoxTriangles(toWorld, centre, size, corners);
    AddTriangles(corners, area);
}

NavMeshSource NavMeshSource::FromWorld(const World& world) {
    NavMeshSource source;
    std::vector<glm::vec3> scratch;
    for (const SceneObject* root : world.Roots()) Collect(*root, source, scratch);
    return source;
}

void AppendBoxTriangles(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 size, std::vector<glm::vec3>& triangles) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a side on one axis: corner 5 (binary 101) is at +x, -y, +z.
        const glm::vec3 local = centre + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        c[i] = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    }
    // Two triangles a face, wound so that their normals point out of the box.
    static constexpr int faces[6][4] = {
        {0, 4, 6, 2}, // -x
        {1, 3, 7, 5}, // +x
        {0, 1, 5, 4}, // -y
        {2, 6, 7, 3}, // +y
        {0, 2, 3, 1}, // -z
        {4, 5, 7, 6}, // +z
    };
    // Each face splits along its first and third corner: 0, 4, 6, 2 becomes 0-4-6 and 0-6-2. A
    // mirroring transform flips the winding, which the bake's slope test ignores.
    for (const auto& f : faces)
        triangles.insert(triangles.end(), {c[f[0]], c[f[1]], c[f[2]], c[f[0]], c[f[2]], c[f[3]]});
}

} // namespace Engine
