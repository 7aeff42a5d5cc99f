#pragma once

#include "ui/options/DisplayResolution.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// What the options service applies its video options to: the display's resolutions and quality
/// levels, and the calls that switch them. The window back end installs its own; until then the
/// headless one stands in.
class IDisplayModes {
public:
    virtual ~IDisplayModes() = default;
    /// The resolutions in the order the display reports them (repeats included).
    virtual std::vector<DisplayResolution> Resolutions() const = 0;
    /// The names of the quality levels, lowest first.
    virtual std::vector<std::string> QualityLevels() const = 0;
    /// Switches to a quality level (an index of QualityLevels).
    virtual void SetQualityLevel(int level) = 0;
    /// Switches the screen to width x height, full screen or windowed.
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

} // namespace Qorv::UI
