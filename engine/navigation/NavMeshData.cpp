/*
 * Bakes triangles into a single-tile navigation mesh with Recast and answers path and
 * nearest-point queries on it with Detour. Bake checks the settings, flattens the triangles,
 * voxelizes them, derives regions, contours and polygons, and packs those into data that the
 * Detour mesh takes over. A stage that fails logs an error and yields nullptr, so an object that
 * Bake returns has both its mesh and its query ready. The queries are const, yet they share one
 * Detour query object, and path searches also share two buffers, so they must not overlap in time.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourStatus.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// The header declares pathPolygons as unsigned int without including Detour, and CalculatePath
// binds it to a vector of dtPolyRef. That binding needs both to be the same type.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the path buffer of NavMeshData holds 32-bit polygon references");

namespace {

// Recast's area 0 means "not walkable", so area a is stored as a + 1 while baking.
constexpr unsigned char kRecastAreaOffset = 1;
// A polygon edge longer than this many metres is split (keeps long corridors from thin polygons).
constexpr float kMaxEdgeLength = 12.0f;
// How far (in voxels) a contour may stray from the voxel border when it is simplified.
constexpr float kMaxSimplificationError = 1.3f;
// Regions smaller than this (square metres) merge into a neighbour when they can.
constexpr float kMergeRegionArea = 20.0f;
// Sampling of the detail mesh that gives the polygons their true height: distance (in voxels) and
// greatest height error (in voxel heights).
constexpr float kDetailSampleDistance = 6.0f;
constexpr float kDetailSampleMaxError = 1.0f;

// Recast reports through a context; its errors become error lines of the bake.
class BakeContext final : public rcContext {
public:
    BakeContext() : rcContext(true) {}

protected:
    // Recast's warnings and progress messages are dropped; only its errors are passed on, and the
    // failing stage then adds its own line.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error(std::string("NavMesh bake: ") + msg);
    }
};

// Owners of Recast's intermediate objects: each is freed however the bake ends.
struct FreeHeightfield { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct FreeCompact { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct FreeContours { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct FreePolyMesh { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct FreeDetail { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Radius, climb, slope and region area may be zero, but the voxel sizes are divisors later and
// must be above it. At a slope of 90 degrees the cosine limit would be about zero and vertical
// walls would pass as walkable.
bool SettingsUsable(const NavMeshBuildSettings& s) {
    const float values[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope,
                            s.voxelSize, s.voxelHeight, s.minRegionArea};
    for (float v : values)
        if (!std::isfinite(v) || v < 0.0f) return false;
    return s.voxelSize > 0.0f && s.voxelHeight > 0.0f && s.agentHeight > 0.0f && s.agentSlope < 90.0f;
}

// The query filter of an area mask: Detour keeps one flag bit per area, so only 16 areas count.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    // Detour accepts a polygon when its flags share a bit with this mask. A mask of 5 (binary 101)
    // admits areas 0 and 2, -1 becomes 0xFFFF and admits each of the 16 flags, and 0 admits
    // nothing. Area costs keep Detour's default of 1, so no area is preferred over another.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    filter.setExcludeFlags(0);
    return filter;
}

std::unique_ptr<NavMeshData> Fail(const char* line) {
    Log::Error(line);
    return nullptr;
}

} // namespace

// The query refers to the mesh, so it goes first. Both calls accept null, which matters when Bake
// drops a half-built object. Freeing the mesh also frees the tile data it was given.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    if (!SettingsUsable(s)) {
        Log::Error("NavMesh bake: unusable settings (sizes must be positive and finite, the slope below 90 degrees)");
        return nullptr;
    }
    // Takes the smaller of the two counts so that neither array is read past its end. With 10
    // corners and 5 areas, 10 / 3 gives 3 triangles; the tenth corner and the last two areas are
    // ignored.
    const size_t triangles = std::min(source.areas.size(), source.vertices.size() / 3);
    if (source.areas.size() != source.vertices.size() / 3 || source.vertices.size() % 3 != 0)
        Log::Warning("NavMesh bake: the source's corners and areas do not match; only whole triangles with an area are baked");

    // Flat arrays for Recast; triangles with a corner that is not finite are left out.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    verts.reserve(triangles * 9);
    tris.reserve(triangles * 3);
    areas.reserve(triangles);
    // The slope limit becomes a lower limit on the vertical part of a unit normal: 45 degrees
    // gives about 0.707.
    const float walkableCos = std::cos(glm::radians(s.agentSlope));
    size_t dropped = 0;
    for (size_t t = 0; t < triangles; ++t) {
        const glm::vec3 a = source.vertices[t * 3], b = source.vertices[t * 3 + 1], c = source.vertices[t * 3 + 2];
        if (!Finite(a) || !Finite(b) || !Finite(c)) {
            ++dropped;
            continue;
        }
        const int area = source.areas[t];
        // Starting from the null area keeps unwalkable, steep and degenerate triangles in the bake
        // as solid geometry, so they still block the agent instead of vanishing.
        unsigned char recastArea = RC_NULL_AREA;
        if (area >= 0 && area < NavMesh::MaxAreas && area != NavMesh::NotWalkable) {
            // Walkable by slope alone, whichever way the triangle is wound.
            const glm::vec3 n = glm::cross(b - a, c - a);
            const float len = glm::length(n);
            // A triangle without surface has a zero cross product; testing len first avoids the
            // division and leaves it unwalkable. Under the 45 degree limit a 30 degree ramp
            // (0.866) passes and a 60 degree one (0.5) does not.
            if (len > 0.0f && std::abs(n.y) / len >= walkableCos)
                recastArea = static_cast<unsigned char>(area + kRecastAreaOffset);
        } else if (area != NavMesh::NotWalkable) {
            // NotWalkable is a legitimate request and stays silent. The warning comes once per
            // triangle, so a box with a bad area logs it twelve times.
            Log::Warning("NavMesh bake: area " + std::to_string(area) + " is out of range 0.." +
                         std::to_string(NavMesh::MaxAreas - 1) + "; its triangle is baked as not walkable");
        }
        // Taken from the vertices kept so far, not from t, so dropped triangles leave no gap in
        // the indices. Corners are not shared: the third kept triangle gets base 6 and indices 6,
        // 7 and 8.
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& v : {a, b, c}) verts.insert(verts.end(), {v.x, v.y, v.z});
        tris.insert(tris.end(), {base, base + 1, base + 2});
        areas.push_back(recastArea);
    }
    if (dropped > 0)
        Log::Warning("NavMesh bake: " + std::to_string(dropped) + " triangle(s) with corners that are not finite left out");
    // rcCalcBounds reads the first vertex unconditionally, so an empty list has to stop here.
    // Geometry that is present but nowhere walkable gets past this and ends at the polygon count
    // check.
    if (areas.empty()) {
        Log::Error("NavMesh bake: no geometry to bake");
        return nullptr;
    }

    BakeContext ctx;
    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the grid never grants the agent more
    // than its settings do. The defaults give 20 voxels of height, 7 of climb (7.5 rounded down)
    // and 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    // Region limits are counted in grid cells, hence the division by the area of one cell: 2
    // square metres is about 72 cells at the default voxel size.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(kMergeRegionArea / (cfg.cs * cfg.cs));
    // Detour's own limit; dtCreateNavMeshData refuses polygons with more corners.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Unlike the voxel counts above, these two are world lengths. The defaults give a sample about
    // every metre and a height error of 0.1 m.
    cfg.detailSampleDist = kDetailSampleDistance * cfg.cs;
    cfg.detailSampleMaxError = kDetailSampleMaxError * cfg.ch;
    const int vertexCount = static_cast<int>(verts.size() / 3);
    const int triangleCount = static_cast<int>(areas.size());
    rcCalcBounds(verts.data(), vertexCount, cfg.bmin, cfg.bmax);
    // The grid lies in x and z, so height here is its extent along z. A floor of 100 by 100 m at
    // the default voxel size gives 600 x 600 cells.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The grid of one tile; beyond this the voxel data alone would take gigabytes.
    constexpr long long kMaxCells = 64ll * 1024 * 1024;
    // The product is formed in 64 bits because two int sides can overflow an int. The limit equals
    // a grid of 8192 x 8192. A side can also be 0, when the geometry spans less than half a voxel
    // along x or z, like a lone flat wall.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells || cfg.width <= 0 || cfg.height <= 0) {
        Log::Error("NavMesh bake: a grid of " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                   " voxels is too large; use a larger voxel size");
        return nullptr;
    }

    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("NavMesh bake: could not make the voxel grid");
    // When overlapping spans merge and their tops lie within walkableClimb voxels, Recast keeps
    // the higher area number, so a walkable area wins over the null area there.
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), areas.data(), triangleCount, *solid,
                              cfg.walkableClimb))
        return Fail("NavMesh bake: could not rasterize the geometry");
    // Makes low obstacles such as kerbs and stairs walkable when they rise at most walkableClimb
    // above a walkable span. It has to come before the ledge filter, or it could bring back spans
    // that filter has ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail("NavMesh bake: could not compact the voxel grid");
    // The compact field replaces the solid one from here on, so releasing it now lowers the peak
    // memory of the later stages.
    solid.reset();
    // Erosion comes first because distances and regions are computed on what it leaves walkable;
    // it is what keeps the mesh an agent radius from walls and edges. rcBuildRegions needs the
    // distance field. The border size is 0 because a single tile has no neighbours.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("NavMesh bake: could not build the walkable regions");

    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Fail("NavMesh bake: could not trace the region contours");
    std::unique_ptr<rcPolyMesh, FreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh))
        return Fail("NavMesh bake: could not build the polygons");
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
    // The detail mesh samples its heights from chf, so the compact field must live until this call
    // is done.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail("NavMesh bake: could not build the detail mesh");
    chf.reset();
    contours.reset();

    // Reached, for example, when erosion removes everything: a plank 0.8 m wide leaves nothing for
    // a radius of 0.5 m.
    if (pmesh->npolys == 0) {
        Log::Error("NavMesh bake: nothing is walkable for an agent of radius " + std::to_string(s.agentRadius) +
                   " and height " + std::to_string(s.agentHeight));
        return nullptr;
    }
    // Detour's vertex indices are 16 bits wide; the largest count that passes is 65,534.
    if (pmesh->nverts >= 0xffff) {
        Log::Error("NavMesh bake: " + std::to_string(pmesh->nverts) +
                   " vertices do not fit one tile (65,535); use a larger voxel size");
        return nullptr;
    }
    // Detour areas are the areas of the scene again, and each area is its own filter flag.
    std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys));
    // Polygons come only from walkable regions, so the stored area is at least 1 and the
    // subtraction cannot go below 0. Scene area 2 was baked as 3; it becomes 2 again and gets flag
    // 4.
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = pmesh->areas[i] - kRecastAreaOffset;
        pmesh->areas[i] = static_cast<unsigned char>(area);
        flags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << area);
    }

    // Zeroing the struct leaves the tile at position 0, 0 and without off-mesh connections.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    // Recast gives a flat surface the top of the voxel above it, so a floor at 0 would come out at
    // one voxel height. Lowering the whole mesh by that voxel puts flat surfaces where they are
    // (a slope ends up less than a voxel height below its surface instead of above it).
    params.bmin[1] -= cfg.ch;
    params.bmax[1] -= cfg.ch;
    // Detail vertices hold world coordinates and need their own shift. Polygon vertices are voxel
    // steps from bmin and move along with it.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets nearest-polygon searches skip most of the tile instead of testing each
    // polygon.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    // Packs copies of everything into one block, which belongs to this function until the mesh has
    // opened it.
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail("NavMesh bake: could not pack the mesh for queries");

    // The constructor is private, so std::make_unique cannot be used. From here on, the destructor
    // cleans up the mesh and query on an early return.
    std::unique_ptr<NavMeshData> baked(new NavMeshData());
    baked->settings = s;
    baked->boundsMin = glm::vec3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]);
    baked->boundsMax = glm::vec3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]);
    baked->mesh = dtAllocNavMesh();
    if (!baked->mesh) {
        dtFree(data);
        return Fail("NavMesh bake: out of memory");
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once it opened it, not before.
    if (dtStatusFailed(baked->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Fail("NavMesh bake: could not open the packed mesh");
    }
    baked->query = dtAllocNavMeshQuery();
    if (!baked->query || dtStatusFailed(baked->query->init(baked->mesh, kMaxSearchNodes)))
        return Fail("NavMesh bake: could not make the path search");
    return baked;
}

glm::vec3 NavMeshData::QueryExtents() const {
    // Two voxels are the lower limit, so an agent of radius 0 still searches some width. The
    // defaults give 1 m across and 2 m up and down.
    const float across = std::max(settings.agentRadius * 2.0f, settings.voxelSize * 2.0f);
    return {across, settings.agentHeight, across};
}

int NavMeshData::PolygonCount() const {
    // The const pointer selects Detour's public getTile; the non-const overload is private. Tile
    // slots without a header are empty.
    const dtNavMesh* m = mesh;
    int count = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// Snaps both ends to the mesh, finds a corridor of polygons between them and pulls a line of
// corners through it. The path is emptied first, so every false return leaves it invalid.
bool NavMeshData::CalculatePath(glm::vec3 source, glm::vec3 target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    if (!Finite(source) || !Finite(target)) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const glm::vec3 extents = QueryExtents();
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start{0.0f}, end{0.0f};
    // Detour reports success with a reference of 0 when no accepted polygon lies in the box, so
    // both are tested. Passing &source.x relies on the three floats of a glm::vec3 lying side by
    // side.
    if (dtStatusFailed(query->findNearestPoly(&source.x, &extents.x, &filter, &startRef, &start.x)) || !startRef)
        return false;
    if (dtStatusFailed(query->findNearestPoly(&target.x, &extents.x, &filter, &endRef, &end.x)) || !endRef)
        return false;

    std::vector<dtPolyRef>& polys = pathPolygons;
    polys.resize(kMaxPathPolygons);
    int polyCount = 0;
    const dtStatus found =
        query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // findPath also succeeds when it only gets part of the way. Comparing the last polygon catches
    // both an unreachable target and a corridor cut off at kMaxPathPolygons.
    bool complete = polys[static_cast<size_t>(polyCount - 1)] == endRef;
    if (!complete) {
        // The target's island is out of reach: go as near to it as the last polygon allows.
        glm::vec3 nearest = end;
        if (dtStatusFailed(query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], &end.x,
                                                     &nearest.x, nullptr)))
            return false;
        end = nearest;
    }

    std::vector<float>& corners = pathCorners;
    corners.resize(kMaxCorners * 3);
    int cornerCount = 0;
    const dtStatus straight = query->findStraightPath(&start.x, &end.x, polys.data(), polyCount, corners.data(),
                                                      nullptr, nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) return false;
    // A full corner buffer still counts as success in Detour. The first 256 corners are kept, but
    // they may stop short of the end, so the path is reported as partial.
    if (dtStatusDetail(straight, DT_BUFFER_TOO_SMALL)) complete = false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[static_cast<size_t>(i) * 3], corners[static_cast<size_t>(i) * 3 + 1],
                                  corners[static_cast<size_t>(i) * 3 + 2]);
    path.pathStatus = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMeshData::SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    // Resetting first means a failed search leaves an empty hit. The normal keeps its default of
    // straight up, as nothing below sets it.
    hit = NavMeshHit{};
    if (!Finite(point) || !std::isfinite(maxDistance) || maxDistance < 0.0f) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const glm::vec3 extents(maxDistance);
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, &nearest.x)) || !ref) return false;
    // The search box is wider than the sphere of maxDistance in its corners.
    const float distance = glm::length(nearest - point);
    // With maxDistance 1, a point offset by 0.9 in both x and z lies inside the box but about 1.27
    // away, and is refused.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // This variant skips validating the reference, which fits here because ref has just come from
    // a query on the same mesh.
    mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = 1 << poly->getArea();
    hit.hit = true;
    return true;
}

// Has no distance test, unlike SamplePosition: a point found within the box counts. onMesh is left
// untouched when the result is false.
bool NavMeshData::FindClosestPoint(glm::vec3 point, glm::vec3& onMesh) const {
    if (!Finite(point)) return false;
    const dtQueryFilter filter = FilterOf(NavMesh::AllAreas);
    const glm::vec3 extents = QueryExtents();
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, &nearest.x)) || !ref) return false;
    onMesh = nearest;
    return true;
}

} // namespace Engine
