#pragma once

#include "ui/options/DisplayResolution.h"
#include "ui/options/IDisplayModes.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The display modes of the program's window: the modes SDL lists for the window's display, one
/// quality level (the renderer has no others), and the window switched through the desktop back
/// end. Without a window it lists nothing and switches nothing.
class WindowDisplayModes final : public IDisplayModes {
public:
    std::vector<DisplayResolution> Resolutions() const override;
    std::vector<std::string> QualityLevels() const override;
    /// Nothing to switch: there is one level.
    void SetQualityLevel(int) override {}
    void SetResolution(int width, int height, bool fullScreen) override;
};

} // namespace Qorv::UI
