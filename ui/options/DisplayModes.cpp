#include "ui/options/DisplayModes.h"

#include <algorithm>

namespace Qorv::UI {

namespace {

IDisplayModes*& Installed() {
    static IDisplayModes* modes = nullptr;
    return modes;
}

} // namespace

std::string DisplayResolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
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

IDisplayModes& DisplayModes::Current() {
    if (IDisplayModes* modes = Installed()) return *modes;
    return Headless();
}

void DisplayModes::SetCurrent(IDisplayModes* modes) { Installed() = modes; }

HeadlessDisplayModes& DisplayModes::Headless() {
    static HeadlessDisplayModes headless;
    return headless;
}

} // namespace Qorv::UI
