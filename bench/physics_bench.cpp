// A physics step of 500 dynamic bodies rolling on a floor with 2,000 static colliders, beside
// Bullet's own step of the same bodies; a crowd of units with trigger spheres and contact handlers
// (1, 10 and 50 of them on one arena); ray casts against 2,000 colliders (meeting one early, and
// meeting none over 500 units); a sphere overlap among them, into a new list and into a fixed
// buffer.

#include "engine/Behaviour.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsHandlers.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

glm::vec3 BodyStart(int i) {
    return {-30.0f + (i % 25) * 2.5f + 1.2f, 0.6f + (i / 250) * 1.2f, -30.0f + ((i / 25) % 10) * 6.0f + 1.7f};
}

// The push every body gets before a step: the bodies roll, turn and meet each other and the posts,
// so the step has moving bodies and changing contacts to work on, as a game's has.
glm::vec3 Push(int body, int step) {
    const float angle = static_cast<float>(body) * 0.7f + static_cast<float>(step) * 0.05f;
    return {2.0f * std::sin(angle), 0.0f, 2.0f * std::cos(angle)};
}

void BM_PhysicsStep500BodiesOn2000Colliders(benchmark::State& state) {
    LogCapture quiet;
    World world;
    StaticField(world, 2000);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 500; ++i) {
        SceneObject* body = world.CreateObject("Body" + std::to_string(i));
        body->SetLocalPosition(BodyStart(i));
        body->AddComponent<SphereCollider>();
        bodies.push_back(body->AddComponent<Rigidbody>());
    }
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (int i = 0; i < 100; ++i) physics.Simulate(0.02f); // settle
    int step = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetVelocity(Push(static_cast<int>(i), step));
        physics.Simulate(0.02f);
        ++step;
    }
}
BENCHMARK(BM_PhysicsStep500BodiesOn2000Colliders)->Unit(benchmark::kMillisecond);

// Bare reference: Bullet's own world with the same floor, posts and spheres, pushed the same way,
// stepped by one fixed step: no objects, no poses written back, no contact calls.
void BM_BulletStepOfTheSameBodies(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &configuration);
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape floorShape(btVector3(100, 0.5f, 100));
    btBoxShape postShape(btVector3(0.5f, 1, 0.5f));
    btSphereShape sphereShape(0.5f);
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    auto addStatic = [&](btCollisionShape& shape, btVector3 at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        dynamics.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics.push_back(std::move(object));
    };
    addStatic(floorShape, {0, -0.5f, 0});
    for (int i = 0; i < 1999; ++i) addStatic(postShape, {-90.0f + (i % 45) * 4.0f, 1.0f, -90.0f + (i / 45) * 4.0f});
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btVector3 inertia;
    sphereShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < 500; ++i) {
        const glm::vec3 p = BodyStart(i);
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z})));
        bodies.push_back(std::make_unique<btRigidBody>(1.0f, motions.back().get(), &sphereShape, inertia));
        dynamics.addRigidBody(bodies.back().get());
    }
    for (int i = 0; i < 100; ++i) dynamics.stepSimulation(0.02f, 0, 0.02f);
    int step = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            const glm::vec3 v = Push(static_cast<int>(i), step);
            bodies[i]->activate(true);
            bodies[i]->setLinearVelocity({v.x, v.y, v.z});
        }
        dynamics.stepSimulation(0.02f, 0, 0.02f);
        ++step;
    }
    for (auto& body : bodies) dynamics.removeRigidBody(body.get());
    for (auto& object : statics) dynamics.removeCollisionObject(object.get());
}
BENCHMARK(BM_BulletStepOfTheSameBodies)->Unit(benchmark::kMillisecond);

// A unit of a crowd: a body with a capsule, an attack sphere (a trigger) on a child, a behaviour that
// hears the touches, one that hears the hits, and a dozen other components, as units carry.
class Sensor : public Behaviour, public ITouchHandler {
public:
    int touches = 0;
    void OnTouchEnter(Collider&) override { ++touches; }
    void OnTouchStay(Collider&) override { ++touches; }
    void OnTouchExit(Collider&) override { ++touches; }
};

class Hitbox : public Behaviour, public IHitHandler {
public:
    int hits = 0;
    void OnHitEnter(const Collision&) override { ++hits; }
    void OnHitStay(const Collision&) override { ++hits; }
};

class Part : public Behaviour {};

// Units walk circles through one another on an arena of 40 by 40 units with a few walls: the
// more of them, the more of them meet. "per_unit" is a step's time divided by the units.
void BM_CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LogCapture quiet;
    World world;
    SceneObject* floor = world.CreateObject("Floor");
    floor->SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < 16; ++i) {
        SceneObject* wall = world.CreateObject("Wall" + std::to_string(i));
        wall->SetLocalPosition({-15.0f + (i % 4) * 10.0f, 1.0f, -15.0f + (i / 4) * 10.0f});
        wall->AddComponent<BoxCollider>()->SetSize({3, 2, 0.5f});
    }
    std::vector<Rigidbody*> units;
    for (int i = 0; i < count; ++i) {
        SceneObject* unit = world.CreateObject("Unit" + std::to_string(i));
        unit->SetLocalPosition({-18.0f + (i % 8) * 4.5f, 1.0f, -18.0f + (i / 8) * 4.5f + 2.0f});
        for (int k = 0; k < 6; ++k) unit->AddComponent<Part>();
        unit->AddComponent<CapsuleCollider>();
        auto* body = unit->AddComponent<Rigidbody>();
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        unit->AddComponent<Hitbox>();
        for (int k = 0; k < 6; ++k) unit->AddComponent<Part>();
        SceneObject* attack = world.CreateObject("Attack", unit);
        auto* sphere = attack->AddComponent<SphereCollider>();
        sphere->SetRadius(3.0f);
        sphere->SetIsTrigger(true);
        attack->AddComponent<Sensor>();
        units.push_back(body);
    }
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (int i = 0; i < 20; ++i) physics.Simulate(0.02f);
    int step = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < units.size(); ++i) units[i]->SetVelocity(2.0f * Push(static_cast<int>(i), step));
        physics.Simulate(0.02f);
        ++step;
    }
    state.counters["per_unit"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdStep)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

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

// A band's sphere of 8 m over the field (a dozen posts and the floor in reach), the result as a
// new list of colliders or written into a buffer of 32.
template <bool Buffered>
void OverlapBench(benchmark::State& state) {
    LogCapture quiet;
    World world;
    StaticField(world, 2000);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.SyncTransforms();
    Collider* buffer[32] = {};
    int i = 0;
    for (auto _ : state) {
        const glm::vec3 centre(-60.0f + static_cast<float>(i++ % 30) * 4.0f, 1.0f, -40.0f);
        if constexpr (Buffered)
            benchmark::DoNotOptimize(physics.OverlapSphere(centre, 8.0f, buffer, -1, QueryTriggerInteraction::Ignore));
        else
            benchmark::DoNotOptimize(physics.OverlapSphere(centre, 8.0f, -1, QueryTriggerInteraction::Ignore));
    }
}

void BM_OverlapSphereIntoAList(benchmark::State& state) { OverlapBench<false>(state); }
BENCHMARK(BM_OverlapSphereIntoAList)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereIntoABuffer(benchmark::State& state) { OverlapBench<true>(state); }
BENCHMARK(BM_OverlapSphereIntoABuffer)->Unit(benchmark::kMicrosecond);

} // namespace
