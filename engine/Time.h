#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// Time comparisons forgive this much rounding: sixty steps of 1/60 s must count as one second.
inline constexpr double TimeEpsilon = 1e-9;

/// Frame time of the running world. Values change only at the start of World::Step.
struct TimeState {
    /// Scaled seconds since the world started.
    double time = 0.0;
    /// Unscaled seconds since the world started.
    double unscaledTime = 0.0;
    /// Scaled seconds of this frame (dt * timeScale).
    double deltaTime = 0.0;
    /// Unscaled seconds of this frame.
    double unscaledDeltaTime = 0.0;
    /// Multiplier from unscaled to scaled time; 0 pauses scaled time.
    double timeScale = 1.0;
    /// Frames stepped so far; the first Step makes it 1.
    int64_t frameCount = 0;
};

namespace TimeDetail {
// Written by World only (see FrameStamp).
inline uint64_t frameStamp = 1;
} // namespace TimeDetail

/// Changes whenever what World::Current() and its frame count give may have changed: a world made
/// or destroyed, a frame of the current world begun. A per-frame cache compares this one number
/// instead of asking for the world and its frame; 0 is never a stamp.
inline uint64_t FrameStamp() { return TimeDetail::frameStamp; }

/// Read access to the current world's time from anywhere (a fresh world's values, zero times and
/// scale 1, when no world exists).
class Time {
public:
    static double Now();            ///< scaled time
    static double UnscaledNow();    ///< unscaled time
    static double DeltaTime();      ///< scaled delta
    static double UnscaledDeltaTime();
    static double TimeScale();
    /// Sets the time scale of the current world (negative values are taken as 0).
    static void SetTimeScale(double scale);
    static int64_t FrameCount();
};

} // namespace Engine
