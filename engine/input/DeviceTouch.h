#pragma once

#include "engine/platform/TouchPhase.h"

#include <glm/glm.hpp>

namespace Engine::Input {

/// One finger as a device reports it: its id, where it is and where it is in its life. The input
/// system adds the movement since the last frame.
struct DeviceTouch {
    int fingerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    glm::vec2 position{0.0f};
    Platform::TouchPhase phase = Platform::TouchPhase::Began;
};

} // namespace Engine::Input
