#pragma once

#include <algorithm>
#include <limits>

namespace Qorv {

/// A span of clock time (seconds since 1970, as ExtensionsBase::CurrentTime), both ends included;
/// all time by default. A figure that follows the clock keeps its value through such a span.
struct ClockSpan {
    double from = -std::numeric_limits<double>::infinity();
    double until = std::numeric_limits<double>::infinity();

    /// Whether the time lies in the span (a NaN time lies in none).
    bool Holds(double time) const { return time >= from && time <= until; }
    /// The time both spans hold.
    ClockSpan Within(const ClockSpan& other) const {
        return {std::max(from, other.from), std::min(until, other.until)};
    }
};

} // namespace Qorv
