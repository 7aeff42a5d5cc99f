#pragma once

#include <functional>

namespace Engine {

/// A wall clock that tests set by hand; installs itself while it lives and puts the previous source
/// back when it goes.
class ManualClock {
public:
    explicit ManualClock(double start = 1'700'000'000.0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    /// Sets the time it reads.
    void Set(double seconds) { now = seconds; }
    /// Moves the time it reads.
    void Advance(double seconds) { now += seconds; }
    /// The time it reads.
    double Now() const { return now; }

private:
    double now;
    std::function<double()> previous;
};

} // namespace Engine
