// The message bus on its hot paths: a broadcast to ten subscribers with a two-value parameter
// array built per call, and a typed read among mixed parameters. The "allocs" counters count heap
// allocations per iteration (global operator new is replaced in this program to count them).

#include "core/ISubscriber.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/StaticBehaviour.h"
#include "core/StaticPattern.h"
#include "core/StaticType.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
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

constexpr int SubscriberCount = 10;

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

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * SubscriberCount),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EventTenSubscribers(benchmark::State& state) {
    Engine::World world;
    auto* service = world.CreateObject("Bus")->AddComponent<BenchService>();
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < SubscriberCount; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        service->AddSubscriber(listeners.back().get());
    }
    int value = 0;
    const uint64_t before = allocations;
    for (auto _ : state) {
        service->Event(Message::SetPage, {Page::Main, ++value});
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_EventTenSubscribers);

void BM_IndexWalkEventTenSubscribers(benchmark::State& state) {
    BenchPattern sender;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < SubscriberCount; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        sender.AddSubscriber(listeners.back().get());
    }
    int value = 0;
    const uint64_t before = allocations;
    for (auto _ : state) {
        sender.Event(Message::SetPage, {Page::Main, ++value});
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_IndexWalkEventTenSubscribers);

void BM_GetIntAmongFourMixed(benchmark::State& state) {
    const MessageParameters parameters{Page::Main, 5, 2.5f, 7};
    const uint64_t before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&parameters);
        int v = ExtensionMethods::Get<int>(parameters, 1);
        benchmark::DoNotOptimize(v);
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetIntAmongFourMixed);

} // namespace
