/*
 * Copies out, clears and measures the corners of a path.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace Engine {

int NavMeshPath::GetCornersNonAlloc(glm::vec3* out, int size) const {
    // A null buffer or a size of 0 or less copies nothing.
    if (!out || size <= 0) return 0;
    const int count = std::min(size, static_cast<int>(corners.size()));
    std::copy_n(corners.begin(), count, out);
    return count;
}

void NavMeshPath::ClearCorners() {
    corners.clear();
    pathStatus = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Starts at the second corner, so an empty or single-corner path has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

} // namespace Engine
