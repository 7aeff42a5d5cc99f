// Cost of navigation queries and bakes. The path query runs across a 200 x 200 m floor with a
// grid of 10 x 10 pillars (4 x 4 m, 20 m apart), so that paths bend round them: from one corner
// of the floor to the other, and over a fixed set of 64 random pairs of points taken in turn.
// The bakes: that large floor, and the small scene of the tests (a 20 x 20 m floor and a wall).
// The bare reference beside the path queries: Detour's own query of the same baked mesh (nearest
// polygons of both ends, the polygon path, the straight path) for the same pairs of points.

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSource.h"

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

const glm::mat4 kIdentity(1.0f);

Engine::NavMeshSource LargeFloor() {
    Engine::NavMeshSource source;
    source.AddBox(kIdentity, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            source.AddBox(kIdentity, {-90.0f + 20.0f * i, 1.5f, -90.0f + 20.0f * j}, {4.0f, 3.0f, 4.0f});
    return source;
}

Engine::NavMeshSource SmallScene() {
    Engine::NavMeshSource source;
    source.AddBox(kIdentity, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    source.AddBox(kIdentity, {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 12.0f});
    return source;
}

// The large mesh, baked once for every query benchmark.
const Engine::NavMeshData& LargeMesh() {
    static const std::unique_ptr<Engine::NavMeshData> mesh = Engine::NavMeshData::Bake(LargeFloor());
    return *mesh;
}

void BM_PathAcrossLargeMesh(benchmark::State& state) {
    const Engine::NavMeshData& mesh = LargeMesh();
    Engine::NavMeshPath path;
    for (auto _ : state) {
        mesh.CalculatePath({-98.0f, 0.0f, -98.0f}, {98.0f, 0.0f, 98.0f}, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.Corners().data());
    }
    state.counters["corners"] = static_cast<double>(path.Corners().size());
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_PathAcrossLargeMesh)->Unit(benchmark::kMicrosecond);

// The 64 pairs of random points of the large mesh that have a path.
const std::vector<std::pair<glm::vec3, glm::vec3>>& RandomPairs() {
    static const std::vector<std::pair<glm::vec3, glm::vec3>> pairs = [] {
        const Engine::NavMeshData& mesh = LargeMesh();
        std::mt19937 random(21);
        std::uniform_real_distribution<float> coordinate(-98.0f, 98.0f);
        std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
        while (pairs.size() < 64) {
            const glm::vec3 a(coordinate(random), 0.0f, coordinate(random));
            const glm::vec3 b(coordinate(random), 0.0f, coordinate(random));
            Engine::NavMeshPath probe;
            // Points inside a pillar have no mesh; only pairs that give a path are timed.
            if (mesh.CalculatePath(a, b, Engine::NavMesh::AllAreas, probe)) pairs.emplace_back(a, b);
        }
        return pairs;
    }();
    return pairs;
}

void BM_PathRandomPairsLargeMesh(benchmark::State& state) {
    const Engine::NavMeshData& mesh = LargeMesh();
    const auto& pairs = RandomPairs();
    Engine::NavMeshPath path;
    size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[next];
        next = (next + 1) % pairs.size();
        mesh.CalculatePath(a, b, Engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.Corners().data());
    }
}
BENCHMARK(BM_PathRandomPairsLargeMesh)->Unit(benchmark::kMicrosecond);

// Bare reference: Detour's own query of the same mesh for the same pairs, with the same search
// extents, node count and buffers, over every area.
void BM_DetourPathRandomPairsLargeMesh(benchmark::State& state) {
    const Engine::NavMeshData& mesh = LargeMesh();
    const auto& pairs = RandomPairs();
    dtNavMeshQuery query;
    if (dtStatusFailed(query.init(mesh.DetourMesh(), 4096))) return state.SkipWithError("no Detour query");
    dtQueryFilter filter;
    filter.setIncludeFlags(0xFFFF);
    const glm::vec3 extents = mesh.QueryExtents();
    std::vector<dtPolyRef> polys(2048);
    std::vector<float> corners(256 * 3);
    size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[next];
        next = (next + 1) % pairs.size();
        dtPolyRef startRef = 0, endRef = 0;
        glm::vec3 start{0.0f}, end{0.0f};
        query.findNearestPoly(&a.x, &extents.x, &filter, &startRef, &start.x);
        query.findNearestPoly(&b.x, &extents.x, &filter, &endRef, &end.x);
        int polyCount = 0, cornerCount = 0;
        query.findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &polyCount, 2048);
        query.findStraightPath(&start.x, &end.x, polys.data(), polyCount, corners.data(), nullptr, nullptr,
                               &cornerCount, 256);
        benchmark::DoNotOptimize(corners.data());
        benchmark::DoNotOptimize(cornerCount);
    }
}
BENCHMARK(BM_DetourPathRandomPairsLargeMesh)->Unit(benchmark::kMicrosecond);

void BM_SamplePositionLargeMesh(benchmark::State& state) {
    const Engine::NavMeshData& mesh = LargeMesh();
    Engine::NavMeshHit hit;
    for (auto _ : state) {
        mesh.SamplePosition({31.0f, 2.0f, -47.0f}, hit, 5.0f, Engine::NavMesh::AllAreas);
        benchmark::DoNotOptimize(hit.position);
    }
}
BENCHMARK(BM_SamplePositionLargeMesh)->Unit(benchmark::kMicrosecond);

void BM_Bake(benchmark::State& state, Engine::NavMeshSource (*scene)()) {
    const Engine::NavMeshSource source = scene();
    for (auto _ : state) {
        std::unique_ptr<Engine::NavMeshData> mesh = Engine::NavMeshData::Bake(source);
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK_CAPTURE(BM_Bake, SmallScene, &SmallScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bake, LargeFloor, &LargeFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
