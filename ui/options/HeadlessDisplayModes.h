#pragma once

#include "ui/options/DisplayResolution.h"
#include "ui/options/IDisplayModes.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// The display modes without a display: a fixed list of portrait phone resolutions and three
/// quality levels. It keeps what it was switched to, for tests and the headless program.
class HeadlessDisplayModes final : public IDisplayModes {
public:
    std::vector<DisplayResolution> Resolutions() const override;
    std::vector<std::string> QualityLevels() const override;
    /// Holds the level to the listed ones.
    void SetQualityLevel(int level) override;
    void SetResolution(int width, int height, bool fullScreen) override;

    /// What it was switched to last (the first resolution, windowed, level 0 at first).
    int QualityLevel() const { return qualityLevel; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool FullScreen() const { return fullScreen; }
    /// Back to its first state.
    void Reset();

private:
    int qualityLevel = 0;
    int width = 720;
    int height = 1280;
    bool fullScreen = false;
};

} // namespace Qorv::UI
