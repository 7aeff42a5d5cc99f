/*
 * Keeps one process-wide pointer to the installed platform, with a built-in headless one standing
 * in while it is null; installing a platform also switches the UI's screen, input and pointer
 * source to it.
 */
#include "engine/platform/Platform.h"

#include "engine/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/IPlatform.h"
#include "engine/ui/Input.h"

#include <cstdlib>

namespace Engine::Platform {

namespace {
IPlatform* installed = nullptr;
} // namespace

IPlatform& Platform::Current() { return installed ? *installed : Headless(); }

void Platform::SetCurrent(IPlatform* platform) {
    installed = platform;
    if (platform && platform != &Headless()) {
        UI::Screen::SetCurrent(&platform->Screen());
        UI::Input::SetCurrent(&platform->Input());
        UI::Input::SetPointers(&platform->Input());
    } else {
        // The headless platform's screen and input are the UI's own.
        UI::Screen::SetCurrent(nullptr);
        UI::Input::SetCurrent(nullptr);
        UI::Input::SetPointers(nullptr);
    }
}

HeadlessPlatform& Platform::Headless() {
    // Built on first use and the same object ever after, which the address comparison in
    // SetCurrent relies on.
    static HeadlessPlatform platform;
    return platform;
}

bool HasDisplay(const char* display, const char* waylandDisplay) {
    return (display && *display) || (waylandDisplay && *waylandDisplay);
}

bool HasDisplay() { return HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")); }

} // namespace Engine::Platform
