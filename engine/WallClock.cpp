/*
 * Answers with Unix seconds from an installed source function, or from the system clock when none
 * is set. A source that throws is logged and stays installed: that one call falls back, and the
 * next call tries it again.
 */
#include "engine/WallClock.h"

#include "engine/Log.h"

#include <chrono>

namespace Engine {

namespace {

std::function<double()>& ClockSource() {
    static std::function<double()> source;
    return source;
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

double WallClock::Now() {
    if (const auto& source = ClockSource()) {
        try {
            return source();
        } catch (...) {
            Log::Error("The wall clock source threw; using the system clock");
        }
    }
    return SystemNow();
}

void WallClock::SetSource(std::function<double()> source) { ClockSource() = std::move(source); }

std::function<double()> WallClock::Source() { return ClockSource(); }

} // namespace Engine
