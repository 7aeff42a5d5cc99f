/*
 * Refills the frame's clock cache when its stamp is stale.
 */
#include "core/program/CurrentTime.h"

#include "engine/WallClock.h"
#include "engine/World.h"

namespace Qorv::ExtensionsBase::ClockDetail {

double ReadWallClock() {
    // Without a world, the cache is left untouched.
    if (!Engine::World::Current()) return Engine::WallClock::Now();
    cache.value = Engine::WallClock::Now();
    cache.stamp = Engine::FrameStamp();
    return cache.value;
}

} // namespace Qorv::ExtensionsBase::ClockDetail
