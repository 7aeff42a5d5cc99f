#pragma once

#include <glm/glm.hpp>

#include <string>

namespace Engine::Desktop {

/// Where a window of the settings opens among the displays there are now.
struct WindowPlacement {
    /// The display it opens on (0 when the stored one is gone).
    int display = 0;
    /// Top-left corner and size on the desktop.
    glm::ivec2 position{0, 0};
    glm::ivec2 size{0, 0};
    bool fullScreen = false;
    /// What had to change, for a log line (empty when the settings were taken as they are).
    std::string note;
};

} // namespace Engine::Desktop
