#pragma once

#include <functional>

namespace Qorv {

/// Handed by the ship shop to its ship rows: shows the no-free-slot caption.
struct ShowNoSlotCaptionDelegate {
    std::function<void()> call;
};

} // namespace Qorv
