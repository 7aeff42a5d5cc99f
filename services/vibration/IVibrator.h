#pragma once

#include <cstdint>
#include <vector>

namespace Qorv {

/// The device's vibrator (the system service "vibrator" of the Android activity): the calls a
/// platform binding fills.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    /// "vibrate" with one duration in milliseconds.
    virtual void Vibrate(int64_t milliseconds) = 0;
    /// "vibrate" with a pattern of off and on durations in milliseconds and the index the pattern
    /// repeats from (-1: once).
    virtual void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) = 0;
};

} // namespace Qorv
