#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"

#include <memory>
#include <string_view>

namespace Engine {

class World;

/// The navigation mesh of a world and the queries on it: the front that agents and the game's
/// navigation service use. Each world has at most one active mesh (set by a bake, kept as long as
/// the world, freed with it); the functions without a world argument use the current world's.
///
/// Areas are numbered 0..15: 0 "Walkable", 1 "Not Walkable" (solid, never walked on), 2 "Jump";
/// an area mask has bit (1 << area) for each area a query may cross.
class NavMesh {
public:
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    static constexpr int Jump = 2;
    /// Number of areas a mesh tells apart.
    static constexpr int MaxAreas = 16;
    /// The mask of every area.
    static constexpr int AllAreas = -1;

    /// The number of a named area ("Walkable", "Not Walkable", "Jump"), or -1 for another name.
    static int GetAreaFromName(std::string_view name);

    /// Bakes a mesh from the INavGeometry components of the world's active objects and makes it the
    /// world's active mesh (replacing the one before). On failure (logged) the world keeps its old
    /// mesh and nullptr is given.
    static NavMeshData* BakeWorld(World& world, const NavMeshBuildSettings& settings = {});
    /// Makes mesh the world's active mesh (nullptr removes it).
    static void SetActive(World& world, std::shared_ptr<NavMeshData> mesh);
    /// The active mesh of a world, or nullptr.
    static NavMeshData* Active(const World& world);
    /// The active mesh of the current world, or nullptr.
    static NavMeshData* Active();

    /// NavMeshData::CalculatePath on the current world's mesh; without one the path is invalid.
    static bool CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path);
    /// NavMeshData::SamplePosition on the current world's mesh; without one nothing is found.
    static bool SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, int areaMask);
};

} // namespace Engine
