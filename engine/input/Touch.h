#pragma once

#include "engine/platform/TouchPhase.h"

#include <glm/glm.hpp>

namespace Engine::Input {

/// A touch of the frame, with its movement since the last frame.
struct Touch {
    /// The finger's id: 0 and up, the lowest free one when it touched.
    int fingerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    glm::vec2 position{0.0f};
    /// Movement since the last frame (0 in the frame it began).
    glm::vec2 deltaPosition{0.0f};
    Platform::TouchPhase phase = Platform::TouchPhase::Began;
};

} // namespace Engine::Input
