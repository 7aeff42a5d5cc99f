#include "core/CurrentTime.h"

#include "engine/Time.h"
#include "engine/World.h"

#include <cstdint>
#include <memory>

namespace Qorv::ExtensionsBase {

namespace {

struct ClockCache {
    bool computed = false;
    const Engine::World* world = nullptr;
    // Expires when that world is destroyed. Frame counters restart in every new world, and a new
    // world may well be built at the address of the old one (test fixtures do): without this
    // its first frames would be handed the old world's stamps.
    std::weak_ptr<const int> worldLife;
    int64_t frame = 0;
    double value = 0.0;
};

ClockCache& Cache() {
    static ClockCache cache;
    return cache;
}

} // namespace

double CurrentTime() {
    Engine::World* world = Engine::World::Current();
    if (!world) return Engine::WallClock::Now();

    ClockCache& cache = Cache();
    const int64_t frame = world->GetTime().frameCount;
    const bool sameWorld = cache.world == world && !cache.worldLife.expired();
    if (cache.computed && sameWorld && cache.frame == frame) return cache.value;

    if (!sameWorld) {
        // The hook does nothing; the world owns it, so the token dies with the world.
        auto token = std::make_shared<const int>(0);
        world->AddHook(Engine::World::Phase::EndOfFrame, [token] {});
        cache.world = world;
        cache.worldLife = token;
    }
    cache.frame = frame;
    cache.value = Engine::WallClock::Now();
    cache.computed = true;
    return cache.value;
}

} // namespace Qorv::ExtensionsBase
