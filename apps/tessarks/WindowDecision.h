#pragma once

#include <string>

namespace Qorv {

/// Whether a run opens a window, and why (for a person reading the log).
struct WindowDecision {
    bool window = false;
    std::string reason;
};

} // namespace Qorv
