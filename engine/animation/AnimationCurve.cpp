/*
 * Finds the first key at or after the time by a linear scan and interpolates from its predecessor.
 */
#include "engine/animation/AnimationCurve.h"

#include <cstddef>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const glm::vec2 a = keys[i - 1];
        const glm::vec2 b = keys[i];
        if (time > b.x) continue;
        // Keys (0, 1) and (2, 5) at time 0.5 give 1 + 4 * 0.5 / 2 = 2.
        return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

} // namespace Engine
