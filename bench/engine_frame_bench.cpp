// Cost of the frame step: behaviours with a per-frame hook, behaviours without one, and routines
// that wait one frame. "per_item" is the time of one Step divided by the number of behaviours or
// routines in the world. Behaviours without hooks should cost nothing per frame: their figure is
// the whole Step, beside an empty world's (Arg 0), not a share per behaviour. The bare references beside them: a plain loop of virtual calls over as
// many heap objects, and as many bare C++ coroutines resumed in a loop.

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 60.0;

class Ticker : public Engine::Behaviour {
public:
    uint64_t ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

class Quiet : public Engine::Behaviour {};

Engine::Routine EveryFrame(uint64_t* resumes) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*resumes;
    }
}

void PerItem(benchmark::State& state, int64_t items) {
    if (items <= 0) return; // the empty world is the baseline: a whole Step, nothing to divide
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StepBehavioursWithOnFrame(benchmark::State& state) {
    const int64_t count = state.range(0);
    Engine::World world;
    for (int64_t i = 0; i < count; ++i) world.CreateObject("T")->AddComponent<Ticker>();
    world.Step(kDt); // starts them
    for (auto _ : state) world.Step(kDt);
    PerItem(state, count);
}
BENCHMARK(BM_StepBehavioursWithOnFrame)->Arg(10000);

// Behaviours without per-frame hooks drop out of the frame lists after their first frame.
void BM_StepBehavioursWithoutFrameHooks(benchmark::State& state) {
    const int64_t count = state.range(0);
    Engine::World world;
    for (int64_t i = 0; i < count; ++i) world.CreateObject("Q")->AddComponent<Quiet>();
    world.Step(kDt);
    world.Step(kDt);
    for (auto _ : state) world.Step(kDt);
    state.counters["behaviours"] = static_cast<double>(count);
}
BENCHMARK(BM_StepBehavioursWithoutFrameHooks)->Arg(0)->Arg(10000);

void BM_StepRoutinesWaitingOneFrame(benchmark::State& state) {
    const int64_t count = state.range(0);
    Engine::World world;
    auto* host = world.CreateObject("Host")->AddComponent<Quiet>();
    uint64_t resumes = 0;
    for (int64_t i = 0; i < count; ++i) host->StartRoutine(EveryFrame(&resumes));
    world.Step(kDt);
    for (auto _ : state) world.Step(kDt);
    benchmark::DoNotOptimize(resumes);
    PerItem(state, count);
}
BENCHMARK(BM_StepRoutinesWaitingOneFrame)->Arg(100)->Arg(10000);

// Bare reference of the behaviours' frame: one virtual call per object, nothing else.
class PlainTicker {
public:
    virtual ~PlainTicker() = default;
    virtual void Tick() { ++ticks; }
    uint64_t ticks = 0;
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::vector<std::unique_ptr<PlainTicker>> objects;
    for (int64_t i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(objects.data());
        for (auto& object : objects) object->Tick();
    }
    PerItem(state, count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

// Bare reference of the routines: a coroutine that suspends forever in a loop, resumed by hand.
struct PlainCoroutine {
    struct promise_type {
        PlainCoroutine get_return_object() {
            return PlainCoroutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    explicit PlainCoroutine(std::coroutine_handle<promise_type> h) : handle(h) {}
    PlainCoroutine(PlainCoroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    PlainCoroutine(const PlainCoroutine&) = delete;
    PlainCoroutine& operator=(const PlainCoroutine&) = delete;
    PlainCoroutine& operator=(PlainCoroutine&&) = delete;
    ~PlainCoroutine() {
        if (handle) handle.destroy();
    }
    std::coroutine_handle<promise_type> handle;
};

PlainCoroutine PlainEveryFrame(uint64_t* resumes) {
    for (;;) {
        co_await std::suspend_always{};
        ++*resumes;
    }
}

void BM_PlainCoroutineResume(benchmark::State& state) {
    const int64_t count = state.range(0);
    uint64_t resumes = 0;
    std::vector<PlainCoroutine> routines;
    routines.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) routines.push_back(PlainEveryFrame(&resumes));
    for (auto _ : state)
        for (auto& routine : routines) routine.handle.resume();
    benchmark::DoNotOptimize(resumes);
    PerItem(state, count);
}
BENCHMARK(BM_PlainCoroutineResume)->Arg(100)->Arg(10000);

} // namespace
