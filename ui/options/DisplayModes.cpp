#include "ui/options/DisplayModes.h"

#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Qorv::UI {

namespace {

Engine::Desktop::DesktopPlatform* Window() {
    return dynamic_cast<Engine::Desktop::DesktopPlatform*>(&Engine::Platform::Platform::Current());
}

IDisplayModes*& Installed() {
    static IDisplayModes* modes = nullptr;
    return modes;
}

} // namespace

std::string DisplayResolution::ToString() const {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // A display that does not report its rate (a virtual one gives 0) shows the size alone.
    return refreshRate > 0 ? size + " @ " + std::to_string(refreshRate) + "Hz" : size;
}

std::vector<DisplayResolution> HeadlessDisplayModes::Resolutions() const {
    return {{720, 1280, 60}, {1080, 1920, 60}, {1440, 2560, 60}};
}

std::vector<std::string> HeadlessDisplayModes::QualityLevels() const { return {"Low", "Medium", "High"}; }

void HeadlessDisplayModes::SetQualityLevel(int level) {
    const int last = static_cast<int>(QualityLevels().size()) - 1;
    qualityLevel = std::clamp(level, 0, std::max(last, 0));
}

void HeadlessDisplayModes::SetResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
}

void HeadlessDisplayModes::Reset() { *this = HeadlessDisplayModes(); }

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

IDisplayModes& DisplayModes::Current() {
    if (IDisplayModes* modes = Installed()) return *modes;
    if (Window()) {
        static WindowDisplayModes windowModes;
        return windowModes;
    }
    return Headless();
}

void DisplayModes::SetCurrent(IDisplayModes* modes) { Installed() = modes; }

HeadlessDisplayModes& DisplayModes::Headless() {
    static HeadlessDisplayModes headless;
    return headless;
}

} // namespace Qorv::UI
