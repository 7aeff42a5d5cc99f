#pragma once

#include "engine/ui/PointerButton.h"

#include <glm/glm.hpp>

namespace Engine::UI {

/// The pointer id of the mouse; touches count from 0.
inline constexpr int kMousePointerId = -1;

/// One change of a pointer, as the back end saw it. Screen pixels, origin bottom-left, y up.
struct PointerInput {
    enum class Kind { Move, Down, Up, Scroll };
    Kind kind = Kind::Move;
    /// kMousePointerId for the mouse, 0 and up for touches.
    int pointerId = 0;
    /// The pointer's position at this change.
    glm::vec2 position{0.0f};
    /// Down and Up: the button.
    PointerButton button = PointerButton::Left;
    /// Scroll: the wheel or two-finger movement.
    glm::vec2 scroll{0.0f};
};

} // namespace Engine::UI
