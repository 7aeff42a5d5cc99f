#pragma once

#include "engine/ContentLimits.h"
#include "engine/desktop/WindowSettings.h"

#include <string>

namespace Engine::Desktop {

/// How the window opens.
struct WindowOptions {
    /// The window's title.
    std::string title = "Qorv";
    /// Size, position, full screen and display (usually read from the stored settings).
    WindowSettings settings;
    /// Presentation waits for the display's refresh where the renderer can.
    bool vsync = true;
    /// Widest and tallest picture the window decodes, in pixels (Painter::SetPictureLimit).
    int pictureLimit = ContentLimits::MaxPictureSide;
};

} // namespace Engine::Desktop
