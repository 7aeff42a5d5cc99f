// A frame of the follower round at the largest pool: the edition's own scene (a device of the
// reference memory or more: 1,000 pooled walkers, a cap of 330 free ones), the player's band and
// nine rival bands hunting, recruiting and stealing, after 20 s of play. The frame is World::Step at
// 1/60 s, measured over 30 s of the round. Beside it, in the same run, the bare reference: the same
// number of agents as a plain loop walking towards targets, each looking for neighbours within 2 m
// through a uniform grid. The pool's instantiation (the round start's one step) is measured apart.

#include "action/ActionComponents.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/DataComponents.h"
#include "data/DataLookups.h"
#include "editions/followers/FollowersComponents.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bots/AIDispatcherSingle.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/ILogSink.h"
#include "engine/Log.h"
#include "engine/LogEntry.h"
#include "engine/Random.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/effects/EffectComponents.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/DeviceMemory.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "ui/UIComponents.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using namespace Qorv;

constexpr double Frame = 1.0 / 60.0;

// Log lines are counted, not kept: a round logs a line per bot made.
class CountingLog : public Engine::ILogSink {
public:
    void Write(const Engine::LogEntry&) override { ++lines; }
    uint64_t lines = 0;
};

void RegisterAll() {
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Engine::RegisterCameraComponents();
    Engine::RegisterNavigationComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterRenderComponents();
    Engine::RegisterEffectComponents();
    RegisterCoreComponents();
    RegisterDataComponents();
    RegisterContentComponents();
    UI::RegisterUIComponents();
    RegisterActionComponents();
    MABBEX::RegisterFollowersComponents();
}

/// The scene, its profile loaded, on the base page, its navigation mesh baked.
class RoundWorld {
public:
    RoundWorld() {
        // One seed: every run plays the same round, so runs compare.
        Engine::Random::Seed(12345);
        Engine::Assets::SetRoot(std::string(QORV_SOURCE_DIR) + "/assets");
        RegisterAll();
        Engine::Platform::SetSystemMemoryMB(4096);
        world = std::make_unique<Engine::World>();
        auto load = Engine::SceneLoader::LoadSceneByNameNow(*world, "Mabbex");
        if (!load || !load->Succeeded()) return;
        Step(30);
        manager = MABBEX::GameManagerMabbex::Find();
        dispatcher = dynamic_cast<MABBEX::AIDispatcherSingle*>(
            ExtensionsBase::Instance<IAIDispacther>(StaticType::AIDispatcher));
        if (!manager || !dispatcher || !Engine::NavMesh::BakeWorld(*world)) return;
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Base));
        Step(2);
        ready = manager->Group().size() > 1;
    }
    ~RoundWorld() {
        if (ExtensionsBase::Exists(StaticType::ProfileCommon))
            if (auto* profile = dynamic_cast<MABBEX::ProfileMabbex*>(ExtensionsBase::Instance<IStatic>(StaticType::ProfileCommon)))
                profile->OnApplicationQuit();
        world.reset();
        Engine::Platform::SetSystemMemoryMB(-1);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(Frame);
    }
    /// The round started and played for some seconds; the player's band shielded, so that it lives.
    bool Play(double seconds) {
        ExtensionsBase::Reaction(StaticType::UI, Message::ToBattle, {});
        Step(3);
        const std::vector<ColliderInfo*> group = manager->Group();
        auto* band = group.empty() ? nullptr : group.front()->Owner()->GetComponent<MABBEX::PlayerMabbex>();
        if (!band) return false;
        band->StartBonus("shield", MessageParameters(float{130.0f}, int32_t{-1}));
        Step(static_cast<int>(seconds / Frame));
        return dispatcher->Bands().size() == 9;
    }
    /// Units on the ground: free walkers and the bands' leaders and members.
    int Units() const {
        int count = 0;
        for (int team = -1; team <= 9; ++team) count += dispatcher->TeamCount(team);
        return count + static_cast<int>(manager->Group().size());
    }

    CountingLog log;
    Engine::ILogSink* previousSink = Engine::Log::SetSink(&log);
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    MABBEX::GameManagerMabbex* manager = nullptr;
    MABBEX::AIDispatcherSingle* dispatcher = nullptr;
    bool ready = false;
};

// Units on the ground in the measured frames, for the reference to move as many.
int measuredUnits = 1330;

void BM_FollowersRoundFrame(benchmark::State& state) {
    RoundWorld round;
    if (!round.ready || !round.Play(20.0)) {
        state.SkipWithError("the round did not start");
        Engine::Log::SetSink(round.previousSink);
        return;
    }
    const int before = round.Units();
    for (auto _ : state) round.Step();
    measuredUnits = (before + round.Units()) / 2;
    state.counters["units"] = measuredUnits;
    state.counters["bands"] = static_cast<double>(round.manager->GetPlayers().size());
    Engine::Log::SetSink(round.previousSink);
}
// 30 s of the round, after its first 20.
BENCHMARK(BM_FollowersRoundFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

// The bare reference: agents walking at 5 m/s towards targets that move on when reached, each
// counting its neighbours within 2 m through a uniform grid of 2 m cells rebuilt every frame.
void BM_BareCrowdFrame(benchmark::State& state) {
    const int count = measuredUnits;
    std::vector<glm::vec2> positions(static_cast<size_t>(count)), targets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2.399963f;
        const float r = 80.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        positions[static_cast<size_t>(i)] = glm::vec2(r * std::cos(a), r * std::sin(a));
        targets[static_cast<size_t>(i)] = -positions[static_cast<size_t>(i)] * 0.5f;
    }
    constexpr float Cell = 2.0f;
    const auto key = [](int x, int z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); };
    std::unordered_map<int64_t, std::vector<int>> grid;
    const float step = 5.0f * static_cast<float>(Frame);
    int64_t pairs = 0;
    for (auto _ : state) {
        for (auto& [cell, members] : grid) members.clear();
        for (int i = 0; i < count; ++i) {
            const glm::vec2 p = positions[static_cast<size_t>(i)];
            grid[key(static_cast<int>(std::floor(p.x / Cell)), static_cast<int>(std::floor(p.y / Cell)))].push_back(i);
        }
        for (int i = 0; i < count; ++i) {
            glm::vec2& p = positions[static_cast<size_t>(i)];
            const int cx = static_cast<int>(std::floor(p.x / Cell));
            const int cz = static_cast<int>(std::floor(p.y / Cell));
            for (int dx = -1; dx <= 1; ++dx)
                for (int dz = -1; dz <= 1; ++dz) {
                    auto it = grid.find(key(cx + dx, cz + dz));
                    if (it == grid.end()) continue;
                    for (int j : it->second) {
                        const glm::vec2 d = positions[static_cast<size_t>(j)] - p;
                        if (j != i && d.x * d.x + d.y * d.y < Cell * Cell) ++pairs;
                    }
                }
            glm::vec2& target = targets[static_cast<size_t>(i)];
            const glm::vec2 to = target - p;
            const float distance = std::sqrt(to.x * to.x + to.y * to.y);
            if (distance <= step) {
                p = target;
                target = -target;
            } else {
                p += to / distance * step;
            }
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(pairs);
        benchmark::ClobberMemory();
    }
    state.counters["units"] = count;
}
BENCHMARK(BM_BareCrowdFrame)->Unit(benchmark::kMillisecond);

// The pool of a round start: 1,000 walkers made from the unit template and dressed, at spawn points.
void BM_PoolInstantiation(benchmark::State& state) {
    RoundWorld round;
    auto* skins = ExtensionsBase::GetDatas<MABBEX::DataUnitsMabbex>(ReferenceType::Units);
    MABBEX::DataUnitMabbex* neutral = skins ? skins->Neutral() : nullptr;
    if (!round.ready || !neutral) {
        state.SkipWithError("the scene did not load");
        Engine::Log::SetSink(round.previousSink);
        return;
    }
    const int count = static_cast<int>(round.dispatcher->maxNeutralsCount.current);
    for (auto _ : state) {
        std::vector<Engine::SceneObject*> made;
        made.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            if (ColliderInfo* unit = round.dispatcher->InstantiateBotToPool(-1, neutral)) made.push_back(unit->Owner());
        state.PauseTiming();
        for (Engine::SceneObject* unit : made) round.world->Destroy(unit);
        round.Step();
        state.ResumeTiming();
    }
    state.counters["walkers"] = count;
    Engine::Log::SetSink(round.previousSink);
}
BENCHMARK(BM_PoolInstantiation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
