#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSource.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// One baked navigation mesh (Recast builds it, Detour answers its queries) and the queries on it.
/// Owns its Detour objects; main thread only (the queries share one search state).
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Bakes a mesh from the triangles of source. Gives nullptr after an error line when there is
    /// nothing walkable, the settings are unusable, or the mesh is too large for one tile
    /// (65,535 vertices).
    static std::unique_ptr<NavMeshData> Bake(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});

    /// Computes a path from source to target over the areas of areaMask into path. Source and target
    /// are taken to the mesh within QueryExtents(); when either has no mesh there the path is
    /// invalid and the result false. A target that cannot be reached gives a partial path to the
    /// reachable point nearest to it (true).
    bool CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path) const;
    /// The point of the mesh (in areaMask) nearest to point within maxDistance; false (and an
    /// empty hit) when there is none.
    bool SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    /// The point of the mesh nearest to point within QueryExtents(), over every area.
    bool FindClosestPoint(glm::vec3 point, glm::vec3& onMesh) const;

    /// Half size of the box around a point in which a path end or an agent looks for the mesh:
    /// two agent radii across, one agent height up and down.
    glm::vec3 QueryExtents() const;
    /// The settings the mesh was baked with.
    const NavMeshBuildSettings& Settings() const { return settings; }
    /// Number of polygons of the mesh.
    int PolygonCount() const;
    /// Corners of the box that holds the source triangles.
    glm::vec3 BoundsMin() const { return boundsMin; }
    glm::vec3 BoundsMax() const { return boundsMax; }
    /// The Detour mesh it holds (read only): for the benchmark that times Detour's own query of it.
    const dtNavMesh* DetourMesh() const { return mesh; }

private:
    NavMeshData() = default;
    // Polygons a path crosses at most (a longer path is cut and partial), corners it keeps at most,
    // and search nodes of the query (enough for a path of that many polygons).
    static constexpr int kMaxPathPolygons = 2048;
    static constexpr int kMaxCorners = 256;
    static constexpr int kMaxSearchNodes = 4096;

    NavMeshBuildSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // Buffers of the path query, kept so that a query does not allocate.
    mutable std::vector<unsigned int> pathPolygons;
    mutable std::vector<float> pathCorners;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

} // namespace Engine
