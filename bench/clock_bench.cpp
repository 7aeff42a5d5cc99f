// Cost of reading the per-frame clock: the first read of a frame asks the wall clock, every later
// read of the same frame is a cached read.

#include "core/CurrentTime.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace {

void CurrentTimeWithinAFrame(benchmark::State& state) {
    Engine::World world;
    world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
    for (auto _ : state) benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
}
BENCHMARK(CurrentTimeWithinAFrame);

void CurrentTimeFirstReadOfAFrame(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Step(1.0 / 60.0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Qorv::ExtensionsBase::CurrentTime());
    }
}
BENCHMARK(CurrentTimeFirstReadOfAFrame);

} // namespace
