#pragma once

#include "engine/platform/TouchPhase.h"

#include <glm/glm.hpp>

namespace Engine::Platform {

/// One finger on the screen.
struct Touch {
    /// The finger's pointer id: 0 and up, the lowest free one when it touched.
    int fingerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine::Platform
