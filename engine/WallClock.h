#pragma once

#include <functional>

namespace Engine {

/// The wall clock: Unix seconds as a double. Replaceable so tests can move it by hours.
class WallClock {
public:
    /// Current Unix time in seconds.
    static double Now();
    /// Replaces the source; an empty function restores the system clock.
    static void SetSource(std::function<double()> source);
    /// The replacing source, empty while the system clock is used.
    static std::function<double()> Source();
};

} // namespace Engine
