#pragma once

#include <functional>

namespace Engine::Platform {

/// Keeps frames at a steady interval (the display's refresh) without drifting: each frame is due
/// one interval after the one before, and a frame that comes late starts a new cadence instead of
/// hurrying to catch up. A presentation that already waits for the display (vsync) simply finds
/// its frame due.
class FramePacer {
public:
    /// Seconds of a monotonic clock.
    using Clock = std::function<double()>;
    /// Sleeps the given seconds.
    using Sleep = std::function<void(double)>;

    /// A pacer at an interval in seconds (0 or less, or not finite: no waiting). Without a clock or
    /// a sleep the system's steady clock and sleep are used.
    explicit FramePacer(double interval, Clock clock = {}, Sleep sleep = {});

    /// Waits until the next frame is due and gives the seconds since the previous call (0 for the
    /// first).
    double Wait();
    /// Seconds between frames.
    double Interval() const { return interval; }
    void SetInterval(double seconds);

private:
    double interval = 0.0;
    Clock clock;
    Sleep sleep;
    bool started = false;
    double last = 0.0;
    double due = 0.0;
};

} // namespace Engine::Platform
