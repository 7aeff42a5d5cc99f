/*
 * Converts window event coordinates to painted pixels with y up, using the ratio of the two sizes;
 * the sizes must be current before an event is converted.
 */
#include "engine/desktop/WindowView.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {

glm::vec2 WindowView::ToScreen(float x, float y) const {
    const glm::vec2 scale(static_cast<float>(pixelSize.x) / static_cast<float>(std::max(1, windowSize.x)),
                          static_cast<float>(pixelSize.y) / static_cast<float>(std::max(1, windowSize.y)));
    // The pixel a window point falls in, taken at its centre, with y turned upwards.
    const float px = std::floor(x * scale.x) + 0.5f;
    // With 540 x 960 points on 1080 x 1920 pixels, the point (10, 0) becomes (20.5, 1919.5).
    const float py = std::floor(y * scale.y) + 0.5f;
    return {px, static_cast<float>(pixelSize.y) - py};
}

glm::vec2 WindowView::ToScreenDelta(float dx, float dy) const {
    const glm::vec2 scale(static_cast<float>(pixelSize.x) / static_cast<float>(std::max(1, windowSize.x)),
                          static_cast<float>(pixelSize.y) / static_cast<float>(std::max(1, windowSize.y)));
    // A movement is not rounded to pixels, so slow motion below one pixel is kept.
    return {dx * scale.x, -dy * scale.y};
}

glm::vec2 WindowView::FractionToScreen(float x, float y) const {
    return {x * static_cast<float>(pixelSize.x), (1.0f - y) * static_cast<float>(pixelSize.y)};
}

} // namespace Engine::Desktop
