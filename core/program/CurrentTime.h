#pragma once

#include "engine/Time.h"

#include <cstdint>

namespace Qorv::ExtensionsBase {

namespace ClockDetail {
// The wall clock as read at the first call of a frame, and the frame stamp it was read under. A
// world made or destroyed changes the stamp too, so a new world (even one built at the address of
// the old) never gets the old one's reads.
struct Cache {
    uint64_t stamp = 0;
    double value = 0.0;
};
inline Cache cache;
// The first read of a frame: asks the wall clock and stamps the cache.
double ReadWallClock();
} // namespace ClockDetail

/// Seconds since 1970-01-01 00:00:00 UTC, with the fraction. Every call of one frame gives the
/// same value: the wall clock is read at the first call of a frame (counted by the world's frame
/// counter, so a time scale of 0 does not stop the clock) and cached for the rest of it. With no
/// world running there is no frame to share, and each call reads the wall clock.
inline double CurrentTime() {
    // Timer displays and price checks read the clock many times a frame: one comparison.
    if (ClockDetail::cache.stamp == Engine::FrameStamp()) return ClockDetail::cache.value;
    return ClockDetail::ReadWallClock();
}

} // namespace Qorv::ExtensionsBase

namespace Qorv::ExtensionMethods {

/// The same clock as ExtensionsBase::CurrentTime.
inline double CurrentTime() { return ExtensionsBase::CurrentTime(); }

} // namespace Qorv::ExtensionMethods
