/*
 * Answers with fixed lists and records what it is switched to, touching no display.
 */
#include "ui/options/HeadlessDisplayModes.h"

#include <algorithm>

namespace Qorv::UI {

std::vector<DisplayResolution> HeadlessDisplayModes::Resolutions() const {
    return {{720, 1280, 60}, {1080, 1920, 60}, {1440, 2560, 60}};
}

std::vector<std::string> HeadlessDisplayModes::QualityLevels() const { return {"Low", "Medium", "High"}; }

void HeadlessDisplayModes::SetQualityLevel(int level) {
    // Three levels make last 2, so a level of 5 becomes 2 and -1 becomes 0.
    const int last = static_cast<int>(QualityLevels().size()) - 1;
    qualityLevel = std::clamp(level, 0, std::max(last, 0));
}

void HeadlessDisplayModes::SetResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
}

// Assigning a fresh object restores the member defaults, so a field added later is covered too.
void HeadlessDisplayModes::Reset() { *this = HeadlessDisplayModes(); }

} // namespace Qorv::UI
