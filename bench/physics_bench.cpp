// A physics step of 500 dynamic bodies on a floor with 2,000 static colliders, and ray casts
// against 2,000 colliders (meeting one early, and meeting none over 500 units).

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Engine;

namespace {

void StaticField(World& world, int count) {
    SceneObject* floor = world.CreateObject("Floor");
    floor->SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    // Posts in a grid around the middle, where the bodies fall.
    for (int i = 0; i < count - 1; ++i) {
        SceneObject* post = world.CreateObject("Post" + std::to_string(i));
        const int x = i % 45, z = i / 45;
        post->SetLocalPosition({-90.0f + x * 4.0f, 1.0f, -90.0f + z * 4.0f});
        post->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    }
}

void BM_PhysicsStep500BodiesOn2000Colliders(benchmark::State& state) {
    LogCapture quiet;
    World world;
    StaticField(world, 2000);
    for (int i = 0; i < 500; ++i) {
        SceneObject* body = world.CreateObject("Body" + std::to_string(i));
        body->SetLocalPosition({-30.0f + (i % 25) * 2.5f + 1.2f, 0.6f + (i / 250) * 1.2f, -30.0f + ((i / 25) % 10) * 6.0f + 1.7f});
        body->AddComponent<SphereCollider>();
        body->AddComponent<Rigidbody>();
    }
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (int i = 0; i < 100; ++i) physics.Simulate(0.02f); // settle
    for (auto _ : state) {
        // Keep every body awake: the figure is for bodies in motion, not asleep.
        state.PauseTiming();
        for (SceneObject* root : world.Roots())
            if (auto* rb = root->GetComponent<Rigidbody>()) rb->WakeUp();
        state.ResumeTiming();
        physics.Simulate(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep500BodiesOn2000Colliders)->Unit(benchmark::kMillisecond);

// Rays against the field of 2,000 colliders; ray(i) gives the i-th ray's origin.
template <class Origin>
void RayBench(benchmark::State& state, Origin origin) {
    LogCapture quiet;
    World world;
    StaticField(world, 2000);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.SyncTransforms();
    RaycastHit hit;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.Raycast(origin(i++), {1, 0, 0}, &hit, 500.0f, -1, QueryTriggerInteraction::Ignore));
}

// Rays across the field at varying rows, each meeting a post 4.5 units on.
void BM_RaycastAgainst2000Colliders(benchmark::State& state) {
    RayBench(state, [](int i) { return glm::vec3(-95.0f, 1.0f, -90.0f + static_cast<float>(i % 44) * 4.0f); });
}
BENCHMARK(BM_RaycastAgainst2000Colliders)->Unit(benchmark::kMicrosecond);

// Between two rows of posts, over the floor, the whole 500 units without a hit.
void BM_RaycastAlongAnEmptyCorridor(benchmark::State& state) {
    RayBench(state, [](int) { return glm::vec3(-95.0f, 1.0f, -88.0f); });
}
BENCHMARK(BM_RaycastAlongAnEmptyCorridor)->Unit(benchmark::kMicrosecond);

} // namespace
