// Cost of reading the per-frame clock. The first read of a frame asks the wall clock and stamps the
// cache; every later read of the same frame is a cached read.
//
// A first read needs a fresh frame, so it cannot be timed alone without timing the timer: pausing
// and resuming the benchmark's timer around each Step costs far more than the read. It is measured
// as a difference instead: BM_StepAndFirstRead (one Step of an empty world, then the read) minus
// BM_StepOnly (the same Step). The bare references beside them: the system clock read directly
// (what a first read must pay at least) and a plain call of a function that returns a stored value
// (what a cached read must pay at least).

#include "core/CurrentTime.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kDt = 1.0 / 60.0;

double stored = 1'700'000'000.0;

[[gnu::noinline]] double StoredValue() { return stored; }

void BM_CachedRead(benchmark::State& state) {
    Engine::World world;
    world.Step(kDt);
    benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
    for (auto _ : state) benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
}
BENCHMARK(BM_CachedRead);

// Bare reference of the cached read.
void BM_PlainCall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StoredValue());
}
BENCHMARK(BM_PlainCall);

void BM_StepOnly(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) world.Step(kDt);
}
BENCHMARK(BM_StepOnly);

// Minus BM_StepOnly: the first read of a frame.
void BM_StepAndFirstRead(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) {
        world.Step(kDt);
        benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
    }
}
BENCHMARK(BM_StepAndFirstRead);

// Bare reference of the first read: the system clock, as seconds since 1970.
void BM_SystemClock(benchmark::State& state) {
    for (auto _ : state) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        benchmark::DoNotOptimize(std::chrono::duration<double>(now).count());
    }
}
BENCHMARK(BM_SystemClock);

} // namespace
