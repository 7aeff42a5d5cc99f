/*
 * Each test gets its own world, log capture and journal, so objects and lines do not carry over
 * from one test to the next. A test places colliders with the box and ball helpers, hangs probes
 * on them that point at the fixture's journal, steps the world, and then compares positions or the
 * exact list of journal lines. Probes share the one journal, so it also shows the order of calls
 * across objects.
 */
#pragma once

// A world stepped by hand at 1/50 s (one physics step a frame) with helpers that place colliders,
// and a behaviour that writes every touch and hit call it gets into a journal.

#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTest {

/// Writes "Self.OnTouchEnter(Other)" lines.
class ContactProbe : public Engine::Behaviour, public Engine::ITouchHandler, public Engine::IHitHandler {
public:
    explicit ContactProbe(std::vector<std::string>* journal) : journal(journal) {}
    void OnTouchEnter(Engine::Collider& other) override { Note("OnTouchEnter", other); }
    // Stays are counted and kept out of the journal: they repeat on every step of a touch and
    // would swamp the exact journal comparisons.
    void OnTouchStay(Engine::Collider& other) override { ++stays; (void)other; }
    void OnTouchExit(Engine::Collider& other) override { Note("OnTouchExit", other); }
    void OnHitEnter(const Engine::Collision& c) override {
        Note("OnHitEnter", *c.collider);
        // With no contacts the normal of the earlier hit is kept, since front() on an empty vector
        // is undefined.
        if (!c.contacts.empty()) lastNormal = c.contacts.front().normal;
    }
    void OnHitExit(const Engine::Collision& c) override { Note("OnHitExit", *c.collider); }
    int stays = 0;
    glm::vec3 lastNormal{0.0f};

private:
    void Note(const char* what, Engine::Collider& other) {
        journal->push_back(Owner()->Name() + "." + what + "(" + other.Owner()->Name() + ")");
    }
    std::vector<std::string>* journal;
};

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 50.0;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }

    // The size is the full edge length: a floor 1 high at y = 0 has its top at 0.5. No Rigidbody
    // is added, so the box is a fixed obstacle.
    Engine::SceneObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        Engine::SceneObject* o = world.CreateObject(name);
        o->SetLocalPosition(position);
        o->SetLayer(layer);
        o->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return o;
    }

    // Passing false for body leaves a bare collider that gravity does not move, which the overlap
    // and triangle tests use.
    Engine::SceneObject* Ball(const std::string& name, glm::vec3 position, float radius, bool body = true) {
        Engine::SceneObject* o = world.CreateObject(name);
        o->SetLocalPosition(position);
        o->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
        if (body) o->AddComponent<Engine::Rigidbody>();
        return o;
    }

    Engine::PhysicsWorld& Physics() { return Engine::PhysicsWorld::Of(world); }

    // Declared before the world, so it is built first and destroyed last, and is there for the
    // world's whole life.
    Engine::LogCapture log;
    Engine::World world;
    std::vector<std::string> journal;
};

} // namespace PhysicsTest
