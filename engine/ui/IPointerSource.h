#pragma once

#include "engine/ui/PointerInput.h"

#include <vector>

namespace Engine::UI {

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
