/*
 * Answers path queries from the navigation mesh. Both way methods go through Query, which picks a
 * path object with PathFor, calculates into it and reports whether it has corners. The path
 * objects are overwritten by later queries, so callers get copies of the corners.
 */
#include "action/units/navigation/NavigationSystemNavMesh.h"

#include "action/units/contracts/IAI.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>

namespace Qorv {

namespace {

constexpr float kPointSearch = 5.0f;

} // namespace

glm::vec3 NavigationSystemNavMesh::NearestWalkable(glm::vec3 point) {
    Engine::NavMeshHit hit;
    const int walkable = Engine::NavMesh::GetAreaFromName("Walkable");
    // The area index becomes a bit mask: index 3 gives mask 8. A negative index means the area is
    // unknown and must be ruled out before the shift.
    if (walkable >= 0 && Engine::NavMesh::SamplePosition(point, hit, kPointSearch, 1 << walkable)) return hit.position;
    return point;
}

Engine::NavMeshPath& NavigationSystemNavMesh::PathFor(IAI* ai) {
    if (!ai) return shared;
    // Expired entries go before the keys are compared, because a new brain may be allocated at a
    // destroyed one's address and would otherwise inherit its path.
    std::erase_if(pathes, [](const Entry& e) { return !e.brain; });
    for (Entry& e : pathes)
        if (e.key == ai) return e.path;
    Entry entry;
    entry.key = ai;
    entry.brain.Reset(ai);
    if (!entry.brain) return shared; // a brain we cannot watch gets no entry to outlive it
    pathes.push_back(std::move(entry));
    // This reference lasts only until pathes next changes, since growth or erasure moves the
    // entries.
    return pathes.back().path;
}

bool NavigationSystemNavMesh::Query(glm::vec3 origin, glm::vec3 point, IAI* ai, Engine::NavMeshPath*& path) {
    path = &PathFor(ai);
    return Engine::NavMesh::CalculatePath(origin, point, Engine::NavMesh::AllAreas, *path) &&
           !path->Corners().empty();
}

std::vector<glm::vec3> NavigationSystemNavMesh::GetWay(glm::vec3 origin, glm::vec3 point, IAI* ai) {
    Engine::NavMeshPath* path = nullptr;
    if (!Query(origin, point, ai, path)) return {};
    return path->Corners();
}

int NavigationSystemNavMesh::GetWayNonAlloc(glm::vec3 origin, glm::vec3 point, IAI* ai, std::span<glm::vec3> way) {
    Engine::NavMeshPath* path = nullptr;
    if (!Query(origin, point, ai, path)) return 0;
    return path->GetCornersNonAlloc(way.data(), static_cast<int>(way.size()));
}

glm::vec3 NavigationSystemNavMesh::GetPoint(glm::vec3 point) { return NearestWalkable(point); }

int NavigationSystemNavMesh::PathCount() const {
    return static_cast<int>(std::count_if(pathes.begin(), pathes.end(), [](const Entry& e) { return bool(e.brain); }));
}

const Engine::NavMeshPath* NavigationSystemNavMesh::PathOf(const IAI* ai) const {
    // The key alone is not enough: a destroyed brain's entry stays until the next query made for a
    // brain.
    for (const Entry& e : pathes)
        if (e.key == ai && e.brain) return &e.path;
    return nullptr;
}

} // namespace Qorv
