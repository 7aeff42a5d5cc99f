#pragma once

#include <string>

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

} // namespace Qorv::UI
