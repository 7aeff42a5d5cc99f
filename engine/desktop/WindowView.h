#pragma once

#include <glm/glm.hpp>

namespace Engine::Desktop {

/// The window's two sizes: in its own units (event coordinates, points) and in painted pixels
/// (the screen). They differ on a high-density display.
struct WindowView {
    glm::ivec2 windowSize{1, 1};
    glm::ivec2 pixelSize{1, 1};

    /// A point in window coordinates (origin top-left, y down) as screen pixels (origin
    /// bottom-left, y up): the centre of the pixel it falls in.
    glm::vec2 ToScreen(float x, float y) const;
    /// A movement in window units (y down) as screen pixels (y up).
    glm::vec2 ToScreenDelta(float dx, float dy) const;
    /// A touch position given as fractions of the window (top-left origin) as screen pixels.
    glm::vec2 FractionToScreen(float x, float y) const;
};

} // namespace Engine::Desktop
