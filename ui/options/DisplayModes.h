#pragma once

#include <string>
#include <vector>

namespace Qorv::UI {

/// A screen mode the display offers: width and height in pixels and the refresh rate in Hz.
struct DisplayResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    /// "1920 x 1080 @ 60Hz": the text a list of resolutions shows ("1920 x 1080" when the rate is
    /// not known, 0).
    std::string ToString() const;
    bool operator==(const DisplayResolution&) const = default;
};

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

/// The display modes of the program: those installed, else the window's while the program runs
/// in one (the desktop back end is the current platform), else the headless ones.
class DisplayModes {
public:
    /// The display modes in use (never null).
    static IDisplayModes& Current();
    /// Installs display modes (not owned); nullptr goes back to the headless ones.
    static void SetCurrent(IDisplayModes* modes);
    /// The built-in headless display modes.
    static HeadlessDisplayModes& Headless();
};

} // namespace Qorv::UI
