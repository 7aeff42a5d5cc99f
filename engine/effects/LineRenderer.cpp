/*
 * Edits single line points and derives world positions and the box around them from the stored
 * list.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool LineRenderer::SetPosition(size_t index, glm::vec3 value) {
    if (index >= positions.size()) return false;
    positions[index] = value;
    return true;
}

glm::vec3 LineRenderer::WorldPosition(size_t index) const {
    const glm::vec3 point = GetPosition(index);
    // The w of 1 makes the object's translation apply to the point.
    return useWorldSpace ? point : glm::vec3(Owner()->LocalToWorld() * glm::vec4(point, 1.0f));
}

bool LineRenderer::WorldBounds(Bounds& out) const {
    if (positions.empty()) return false;
    Bounds box{WorldPosition(0), glm::vec3(0.0f)};
    for (size_t i = 1; i < positions.size(); ++i) box.Encapsulate(WorldPosition(i));
    // Widths 1 and -3 add 1.5 to each extent; a negative width still widens the box.
    box.extents += glm::vec3(std::max(std::abs(startWidth), std::abs(endWidth)) * 0.5f);
    out = box;
    return true;
}

} // namespace Engine
