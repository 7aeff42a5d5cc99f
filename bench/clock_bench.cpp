// Cost of reading the per-frame clock. The first read of a frame asks the wall clock and stamps the
// cache; every later read of the same frame is a cached read.
//
// A first read needs a fresh frame, so it cannot be timed alone without timing the timer: pausing
// and resuming the benchmark's timer around each Step costs far more than the read. It is timed
// with its Step instead (BM_StepAndFirstRead: one Step of an empty world, then the read), beside
// the same Step followed by a bare read of the system clock (BM_StepAndSystemClock): what a first
// read must pay at least. The Step's own cost and noise are in both, so their difference is the
// read's price above the system clock; BM_StepOnly shows the Step alone. The bare reference of the
// cached read is a plain call of a function that returns a stored value.

#include "core/program/CurrentTime.h"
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

double SystemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Bare reference of the first read: the same Step, then the system clock as seconds since 1970.
void BM_StepAndSystemClock(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) {
        world.Step(kDt);
        benchmark::DoNotOptimize(SystemSeconds());
    }
}
BENCHMARK(BM_StepAndSystemClock);

// The system clock alone.
void BM_SystemClock(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SystemSeconds());
}
BENCHMARK(BM_SystemClock);

} // namespace
