#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Qorv {

/// A stored whole number as a card's int: a hand-edited file may hold one beyond the range, which
/// is held at its ends rather than wrapped.
inline int32_t CardNumber(int64_t stored) {
    return static_cast<int32_t>(std::clamp<int64_t>(stored, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace Qorv
