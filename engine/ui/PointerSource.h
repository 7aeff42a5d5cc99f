#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace Engine::UI {

/// The pointer id of the mouse; touches count from 0.
inline constexpr int kMousePointerId = -1;

/// Which button of a pointer.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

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

/// Where pointer changes come from: the window back end, or the headless driver of tests. The
/// event system takes every change queued since the last frame, in order, in the frame's input
/// step, so a press and release within one frame is still a click.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    /// Appends the changes queued since the last call, oldest first, and forgets them.
    virtual void TakePointerInput(std::vector<PointerInput>& out) = 0;
};

} // namespace Engine::UI
