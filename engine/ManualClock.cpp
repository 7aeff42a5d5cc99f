/*
 * Captures this object in the WallClock source, so nested clocks must be destroyed in reverse
 * order of creation.
 */
#include "engine/ManualClock.h"

#include "engine/WallClock.h"

#include <utility>

namespace Engine {

ManualClock::ManualClock(double start) : now(start), previous(WallClock::Source()) {
    WallClock::SetSource([this] { return now; });
}

ManualClock::~ManualClock() { WallClock::SetSource(std::move(previous)); }

} // namespace Engine
