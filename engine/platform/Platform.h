#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/IPlatform.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine::Platform {

/// The one platform of the program: the headless one until a back end is installed.
class Platform {
public:
    /// The current platform (never null).
    static IPlatform& Current();
    /// Installs a platform (not owned) together with its screen and input, as the canvas's current
    /// ones; nullptr goes back to the headless platform and the UI's headless screen and input.
    static void SetCurrent(IPlatform* platform);
    /// The built-in headless platform.
    static HeadlessPlatform& Headless();
};

/// True when a display server is named: DISPLAY (X11) or WAYLAND_DISPLAY set and not empty.
bool HasDisplay(const char* display, const char* waylandDisplay);
/// The same for this process's environment.
bool HasDisplay();

} // namespace Engine::Platform
