/*
 * Dresses a blood mark and moulds it to the ground each time it is enabled. OnEnabled picks the
 * textures, then Place casts a ray from every mesh vertex and moves the vertex to just above the
 * hit. Place also saves the vertices it started from, which is what Reset writes back.
 */
#include "action/weapons/marks/Blood.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Qorv {

void Blood::OnEnabled() {
    if (Engine::Renderer* drawn = renderer.Get(); drawn && !variants.empty()) {
        TextureVariant& variant =
            variants[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(variants.size())))];
        if (std::shared_ptr<Engine::Material> material = drawn->Material()) variant.Apply(*material);
    }
    Place();
}

void Blood::Place() {
    Engine::MeshFilter* filter = meshFilter.Get();
    if (!filter) return;
    // The copy is made on the first placement, and again if the filter was given another mesh
    // since; otherwise the earlier copy is reused.
    if (!mesh || filter->SharedMesh().get() != mesh.get()) {
        std::shared_ptr<const Engine::Mesh> shared = filter->SharedMesh();
        if (!shared) return;
        mesh = std::make_shared<Engine::Mesh>(*shared);
        filter->SetSharedMesh(mesh);
    }
    defaultVertices = mesh->Vertices();
    Engine::SceneObject* object = filter->Owner();
    // Rays are cast in world space but mesh vertices are local to the filter's object, hence the
    // matrix and its inverse. The ray direction comes from the mark's own object, which may be a
    // different one.
    const glm::mat4 toWorld = object->LocalToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 up = glm::normalize(Owner()->Rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
    std::vector<glm::vec3> placed(defaultVertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i < defaultVertices.size(); ++i) {
        const glm::vec3 origin = glm::vec3(toWorld * glm::vec4(defaultVertices[i], 1.0f));
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(origin, -up, hit, distance, mask)) {
            // No ground under this corner: the mark would hang in the air.
            GetWorld()->Destroy(Owner());
            Engine::Log::Warning("Hit is null!", this);
            break;
        }
        // Lifting the point along up keeps the mark off the surface: with up along y and height
        // 0.03, a hit at y = 2 puts the vertex at world y = 2.03, which is then turned back into
        // local space.
        placed[i] = glm::vec3(toLocal * glm::vec4(hit.point + up * height, 1.0f));
    }
    mesh->SetVertices(std::move(placed));
}

void Blood::Reset() {
    if (!meshFilter || !mesh || defaultVertices.empty()) return;
    mesh->SetVertices(defaultVertices);
}

} // namespace Qorv
