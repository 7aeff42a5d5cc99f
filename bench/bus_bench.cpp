// The message bus on its hot paths: a broadcast with a two-value parameter array built per call,
// and a typed read among mixed parameters. A broadcast costs the array once plus a share per
// subscriber, so the two are measured apart: BM_BuildParameters is the array alone, and the cost of
// one more subscriber is (time with 11 subscribers - time with 1) / 10. The bare references beside
// them: a plain loop of virtual calls over the same subscribers with an array built once, and the
// n-th int among std::variant values. The "allocs" counters count heap allocations per iteration
// (global operator new is replaced in this program to count them).

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticPattern.h"
#include "core/registry/StaticType.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <variant>
#include <vector>

namespace {

uint64_t allocations = 0;

} // namespace

// Kept out of line: inlined into callers, GCC takes the free below for a mismatch with new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Qorv;

class Listener : public Engine::Object, public ISubscriber {
public:
    std::string Description() const override { return "listener"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Message, const MessageParameters& parameters) override {
        sum += ExtensionMethods::Get<int>(parameters, 0);
    }
    int64_t sum = 0;
};

class BenchService : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Statistics; }
};

class BenchPattern : public StaticPattern {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Statistics; }
};

std::vector<std::unique_ptr<Listener>> MakeListeners(int64_t count) {
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int64_t i = 0; i < count; ++i) listeners.push_back(std::make_unique<Listener>());
    return listeners;
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

// The two-value array every broadcast below builds, alone.
void BM_BuildParameters(benchmark::State& state) {
    int value = 0;
    const uint64_t before = allocations;
    for (auto _ : state) {
        MessageParameters parameters{Page::Main, ++value};
        benchmark::DoNotOptimize(&parameters);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BuildParameters);

// StaticBehaviour::Event: a snapshot walk over weakly held subscribers.
void BM_Event(benchmark::State& state) {
    Engine::World world;
    auto* service = world.CreateObject("Bus")->AddComponent<BenchService>();
    auto listeners = MakeListeners(state.range(0));
    for (auto& listener : listeners) service->AddSubscriber(listener.get());
    int value = 0;
    const uint64_t before = allocations;
    for (auto _ : state) service->Event(Message::SetPage, {Page::Main, ++value});
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_Event)->Arg(1)->Arg(11);

// StaticPattern::Event: the index walk.
void BM_IndexWalkEvent(benchmark::State& state) {
    BenchPattern sender;
    auto listeners = MakeListeners(state.range(0));
    for (auto& listener : listeners) sender.AddSubscriber(listener.get());
    int value = 0;
    const uint64_t before = allocations;
    for (auto _ : state) sender.Event(Message::SetPage, {Page::Main, ++value});
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_IndexWalkEvent)->Arg(1)->Arg(11);

// Bare reference of a broadcast: the same Reaction called through a plain list of interface
// pointers, with an array built once.
void BM_PlainVirtualCalls(benchmark::State& state) {
    auto listeners = MakeListeners(state.range(0));
    std::vector<ISubscriber*> plain;
    for (auto& listener : listeners) plain.push_back(listener.get());
    const MessageParameters parameters{Page::Main, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(plain.data());
        for (ISubscriber* subscriber : plain) subscriber->Reaction(Message::SetPage, parameters);
    }
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(1)->Arg(11);

void BM_GetIntAmongFourMixed(benchmark::State& state) {
    const MessageParameters parameters{Page::Main, 5, 2.5f, 7};
    const uint64_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&parameters);
        int v = ExtensionMethods::Get<int>(parameters, 1);
        benchmark::DoNotOptimize(v);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetIntAmongFourMixed);

// Bare reference of the typed read: the second int among four std::variant values.
void BM_VariantIntAmongFourMixed(benchmark::State& state) {
    const std::array<std::variant<Page, int, float>, 4> values{Page::Main, 5, 2.5f, 7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(&values);
        int v = 0;
        int counter = -1;
        for (const auto& value : values) {
            const int* found = std::get_if<int>(&value);
            if (found && ++counter == 1) {
                v = *found;
                break;
            }
        }
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_VariantIntAmongFourMixed);

} // namespace
