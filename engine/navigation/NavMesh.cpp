/*
 * Keeps one navigation state per world in a static map and routes path queries and point sampling
 * to the mesh held there. BakeWorld and SetActive go through Of, which creates the state on first
 * use; the readers go through Find, which only looks. The map holds plain pointers, and a state's
 * destructor takes out its own entry, so no entry outlives what it points to.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <string>
#include <unordered_map>

namespace Engine {

namespace {

// The navigation state of one world. Owned by an end-of-frame hook of that world, so it goes (with
// its Detour objects) when the world goes; the map only points at it while it lives.
struct WorldNavigation {
    explicit WorldNavigation(const World& w) : world(&w) {}
    ~WorldNavigation();
    const World* world;
    std::shared_ptr<NavMeshData> active;
};

std::unordered_map<const World*, WorldNavigation*>& Worlds() {
    static std::unordered_map<const World*, WorldNavigation*> worlds;
    return worlds;
}

// Without the erase, a later world created at the same address would find a dangling pointer.
WorldNavigation::~WorldNavigation() { Worlds().erase(world); }

WorldNavigation* Find(const World& world) {
    auto& worlds = Worlds();
    auto it = worlds.find(&world);
    return it == worlds.end() ? nullptr : it->second;
}

WorldNavigation& Of(World& world) {
    if (WorldNavigation* found = Find(world)) return *found;
    auto owned = std::make_shared<WorldNavigation>(world);
    Worlds()[&world] = owned.get();
    // The hook does nothing when it runs. Its captured shared_ptr is what keeps the state alive
    // after this function returns.
    world.AddHook(World::Phase::EndOfFrame, [owned] {});
    return *owned;
}

} // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return Walkable;
    if (name == "Not Walkable") return NotWalkable;
    if (name == "Jump") return Jump;
    return -1;
}

NavMeshData* NavMesh::BakeWorld(World& world, const NavMeshBuildSettings& settings) {
    const NavMeshSource source = NavMeshSource::FromWorld(world);
    std::shared_ptr<NavMeshData> baked = NavMeshData::Bake(source, settings);
    if (!baked) {
        Log::Error("NavMesh: the scene's mesh was not baked (" + std::to_string(source.TriangleCount()) +
                   " triangles); the world keeps the mesh it had");
        return nullptr;
    }
    // Taken before the move below empties baked. The returned pointer does not keep the mesh
    // alive: the world's state does, until another mesh replaces it.
    NavMeshData* raw = baked.get();
    Of(world).active = std::move(baked);
    return raw;
}

void NavMesh::SetActive(World& world, std::shared_ptr<NavMeshData> mesh) { Of(world).active = std::move(mesh); }

NavMeshData* NavMesh::Active(const World& world) {
    const WorldNavigation* found = Find(world);
    return found ? found->active.get() : nullptr;
}

NavMeshData* NavMesh::Active() {
    const World* world = World::Current();
    return world ? Active(*world) : nullptr;
}

bool NavMesh::CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path) {
    if (NavMeshData* mesh = Active()) return mesh->CalculatePath(source, target, areaMask, path);
    // The caller's path may still hold corners from an earlier query, which must not pass for a
    // result.
    path.ClearCorners();
    return false;
}

bool NavMesh::SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
    if (NavMeshData* mesh = Active()) return mesh->SamplePosition(point, hit, maxDistance, areaMask);
    hit = NavMeshHit{};
    return false;
}

} // namespace Engine
