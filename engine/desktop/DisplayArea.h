#pragma once

#include <glm/glm.hpp>

namespace Engine::Desktop {

/// A display's usable area on the desktop (without panels and docks), in window units.
struct DisplayArea {
    glm::ivec2 position{0, 0};
    glm::ivec2 size{0, 0};
};

} // namespace Engine::Desktop
