#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>

namespace Qorv {

/// A data-parallel job: moves each position by its point times deltaTime. Each index touches only
/// its own elements, so indices may run in parallel. The arrays belong to the caller and must
/// outlive the run.
struct PointJob {
    std::span<const glm::vec3> point;
    std::span<glm::vec3> position;
    float deltaTime = 0.0f;

    void Execute(int i) const {
        // An index past either array is a scheduling fault; nothing to move.
        if (i < 0 || static_cast<size_t>(i) >= point.size() || static_cast<size_t>(i) >= position.size()) return;
        position[static_cast<size_t>(i)] += point[static_cast<size_t>(i)] * deltaTime;
    }
};

} // namespace Qorv
