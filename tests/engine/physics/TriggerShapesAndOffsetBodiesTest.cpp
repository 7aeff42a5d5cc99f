// Triggers meet each kind of shape at its surface (enter in the first step the surfaces touch, exit
// in the first step they are apart), a body at rest in a trigger stays in it, and a body whose one
// collider sits away from its origin stands, falls and turns as its object does.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

namespace {

// Writes where the other collider's object stood when it entered and left.
class EdgeProbe : public Behaviour, public ITouchHandler {
public:
    void OnTouchEnter(Collider& other) override { enters.push_back(other.Owner()->Position().x); }
    void OnTouchStay(Collider&) override { ++stays; }
    void OnTouchExit(Collider& other) override { exits.push_back(other.Owner()->Position().x); }
    std::vector<float> enters, exits;
    int stays = 0;
};

enum class Mover { Sphere, Box, Capsule, CapsuleAboveOriginNotTurning, CapsuleAboveOriginTurning };

} // namespace

TEST_F(PhysicsFixture, ATriggerSphereMeetsEachShapeAtItsSurface) {
    // The trigger: a sphere of radius 1 at the origin. The mover crosses it along x at 0.1 a step
    // from x = -5.05; every shape reaches 0.5 from its centre along x, so the surfaces touch from
    // |x| <= 1.5: first at x = -1.45 and last at 1.45. A step finds contacts where the bodies
    // stood before it moves them, so the calls see the mover one step on: the enter at x = -1.35,
    // the exit at x = 1.65.
    struct Case {
        const char* name;
        Mover mover;
        bool triggerIsBox;
    };
    const Case cases[] = {
        {"sphere", Mover::Sphere, false},
        {"box", Mover::Box, false},
        {"capsule", Mover::Capsule, false},
        {"capsule above a body's origin, the body not turning", Mover::CapsuleAboveOriginNotTurning, false},
        {"capsule above a body's origin, the body free to turn", Mover::CapsuleAboveOriginTurning, false},
        {"sphere through a trigger box of half size 1", Mover::Sphere, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World caseWorld;
        SceneObject* zone = caseWorld.CreateObject("Zone");
        if (c.triggerIsBox) {
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetSize({2, 2, 2});
            box->SetIsTrigger(true);
        } else {
            auto* sphere = zone->AddComponent<SphereCollider>();
            sphere->SetRadius(1.0f);
            sphere->SetIsTrigger(true);
        }
        auto* probe = zone->AddComponent<EdgeProbe>();
        SceneObject* mover = caseWorld.CreateObject("Mover");
        mover->SetLocalPosition({-5.05f, 0, 0});
        switch (c.mover) {
        case Mover::Sphere:
            mover->AddComponent<SphereCollider>()->SetRadius(0.5f);
            break;
        case Mover::Box:
            mover->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
            break;
        default: {
            auto* capsule = mover->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.0f);
            if (c.mover != Mover::Capsule) {
                // The capsule's centre on the trigger's line, its object a metre below.
                capsule->SetCenter({0, 1, 0});
                mover->SetLocalPosition({-5.05f, -1, 0});
            }
        }
        }
        auto* body = mover->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        if (c.mover == Mover::CapsuleAboveOriginNotTurning) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        for (int i = 0; i < 100; ++i) {
            body->SetVelocity({5, 0, 0});
            caseWorld.Step(kDt);
        }
        ASSERT_EQ(probe->enters.size(), 1u);
        ASSERT_EQ(probe->exits.size(), 1u);
        EXPECT_NEAR(probe->enters[0], -1.35f, 0.01f);
        EXPECT_NEAR(probe->exits[0], 1.65f, 0.01f);
        EXPECT_GT(probe->stays, 20);
    }
}

TEST_F(PhysicsFixture, ABodyAtRestInATriggerStaysInItAsleep) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* zone = Box("Zone", {0, 1, 0}, {4, 2, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ContactProbe>(&journal);
    SceneObject* ball = Ball("Ball", {0, 0.6f, 0}, 0.5f);
    Step(300);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping()) << "the ball came to rest and sleeps";
    EXPECT_THAT(journal, ElementsAre("Zone.OnTouchEnter(Ball)"));
    const int stays = zone->GetComponent<ContactProbe>()->stays;
    Step(10);
    EXPECT_EQ(zone->GetComponent<ContactProbe>()->stays, stays + 10) << "a sleeping body still touches";
    EXPECT_THAT(journal, ElementsAre("Zone.OnTouchEnter(Ball)"));
}

TEST_F(PhysicsFixture, ABodyWhoseColliderSitsAboveItsOriginStandsFallsAndTurnsWithIt) {
    // A unit's body: a capsule of height 1.9 whose centre is 0.95 above the object's origin.
    for (const bool turns : {false, true}) {
        SCOPED_TRACE(turns ? "free to turn" : "rotation frozen");
        World caseWorld;
        SceneObject* floor = caseWorld.CreateObject("Floor");
        floor->SetLocalPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        SceneObject* unit = caseWorld.CreateObject("Unit");
        unit->SetLocalPosition({0, 2, 0});
        auto* capsule = unit->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 0.95f, 0});
        capsule->SetHeight(1.9f);
        capsule->SetRadius(0.4f);
        auto* body = unit->AddComponent<Rigidbody>();
        if (!turns) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        for (int i = 0; i < 150; ++i) caseWorld.Step(kDt);
        // On the floor: the capsule's foot, and so the object's origin, at height 0.
        EXPECT_NEAR(unit->Position().y, 0.0f, 0.03f);
        EXPECT_NEAR(unit->Position().x, 0.0f, 1e-3f);

        // Laid on its side by code, high above the floor: the capsule lies along -x from the origin.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 0});
        unit->SetPosition({0, 10, 0});
        unit->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
        caseWorld.Step(kDt);
        EXPECT_NEAR(unit->Position().y, 10.0f, 1e-3f) << "the object stays where code put it";
        PhysicsWorld& physics = PhysicsWorld::Of(caseWorld);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({-0.95f, 15, 0}, {0, -1, 0}, &hit, 20.0f, -1, QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider, capsule);
        EXPECT_NEAR(hit.point.y, 10.4f, 0.01f);
        ASSERT_TRUE(physics.Raycast({0.95f, 15, 0}, {0, -1, 0}, &hit, 20.0f, -1, QueryTriggerInteraction::Ignore));
        EXPECT_NE(hit.collider, capsule) << "nothing of the unit on the other side of its origin";
    }
}
