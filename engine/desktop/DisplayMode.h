#pragma once

namespace Engine::Desktop {

/// A screen mode the window's display offers.
struct DisplayMode {
    int width = 0;
    int height = 0;
    /// Hz; 0 when the display does not say.
    int refreshRate = 0;
};

} // namespace Engine::Desktop
