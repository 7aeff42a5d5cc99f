#include "engine/effects/LineRenderer.h"

namespace Engine {

bool LineRenderer::SetPosition(size_t index, glm::vec3 value) {
    if (index >= positions.size()) return false;
    positions[index] = value;
    return true;
}

} // namespace Engine
