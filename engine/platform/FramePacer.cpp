/*
 * Sleeps off the time left before a running due time and returns the time measured between calls,
 * sleep included.
 */
#include "engine/platform/FramePacer.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Engine::Platform {

FramePacer::FramePacer(double seconds, Clock clockSource, Sleep sleeper)
    : clock(std::move(clockSource)), sleep(std::move(sleeper)) {
    SetInterval(seconds);
    if (!clock)
        clock = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    if (!sleep) sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
}

void FramePacer::SetInterval(double seconds) { interval = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

double FramePacer::Wait() {
    double now = clock();
    if (!started) {
        started = true;
        last = now;
        due = now + interval;
        return 0.0;
    }
    if (interval > 0.0 && now < due) {
        sleep(due - now);
        now = clock();
    }
    const double elapsed = now - last;
    last = now;
    // Counted from the old due time so that oversleeping does not add up: at an interval of 0.1,
    // due at 1.0 and woken at 1.03, the next frame is due at 1.1, not 1.13.
    due += interval;
    // Late by a whole frame or more (a stall, a dragged window): start again from now.
    if (due <= now) due = now + interval;
    // A clock that steps back gives 0, not a negative time.
    return elapsed > 0.0 ? elapsed : 0.0;
}

} // namespace Engine::Platform
