#include "ui/options/DisplayResolution.h"

namespace Qorv::UI {

std::string DisplayResolution::ToString() const {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // A display that does not report its rate (a virtual one gives 0) shows the size alone.
    return refreshRate > 0 ? size + " @ " + std::to_string(refreshRate) + "Hz" : size;
}

} // namespace Qorv::UI
