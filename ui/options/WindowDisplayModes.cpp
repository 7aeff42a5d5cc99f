/*
 * Reads and switches display modes through the desktop back end, looking the platform up afresh on
 * each call instead of keeping a pointer.
 */
#include "ui/options/WindowDisplayModes.h"

#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/DisplayMode.h"

namespace Qorv::UI {

namespace {

// The cast gives nullptr when the current platform is not the desktop one; the callers then do
// nothing, which leaves the mode list empty.
Engine::Desktop::DesktopPlatform* Window() {
    return dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current());
}

} // namespace

std::vector<DisplayResolution> WindowDisplayModes::Resolutions() const {
    std::vector<DisplayResolution> out;
    if (Engine::Desktop::DesktopPlatform* window = Window())
        for (const Engine::Desktop::DisplayMode& mode : window->DisplayModes())
            out.push_back({mode.width, mode.height, mode.refreshRate});
    return out;
}

std::vector<std::string> WindowDisplayModes::QualityLevels() const { return {"Default"}; }

void WindowDisplayModes::SetResolution(int width, int height, bool fullScreen) {
    if (Engine::Desktop::DesktopPlatform* window = Window()) window->SetDisplayMode(width, height, fullScreen);
}

} // namespace Qorv::UI
