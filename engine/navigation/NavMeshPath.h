#pragma once

#include "engine/EnumNames.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

/// How far a computed path gets: to the target, only to the reachable point nearest to it, or not
/// at all (no path).
QORV_ENUM(NavMeshPathStatus, int, PathComplete = 0, PathPartial = 1, PathInvalid = 2)

/// A path over the navigation mesh: its corners from the start to the end (or to the reachable
/// point nearest to the target for a partial path) and its status. Reused by the caller from query
/// to query.
class NavMeshPath {
public:
    /// The corners, the first at the start and the last at the end; empty for an invalid path.
    const std::vector<glm::vec3>& Corners() const { return corners; }
    /// Copies up to size corners into out and gives how many it copied.
    int GetCornersNonAlloc(glm::vec3* out, int size) const;
    /// Complete, partial or invalid.
    NavMeshPathStatus status() const { return pathStatus; }
    /// Empties the path (status invalid).
    void ClearCorners();
    /// Length of the polyline through the corners.
    float Length() const;

private:
    friend class NavMeshData;
    std::vector<glm::vec3> corners;
    NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
