// Trigger calls, ray, sphere and overlap queries by layer mask, and destroyed objects leaving.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

// The ball covers 0.1 units a step and overlaps the zone from x = -1.5 to 1.5, the zone's half
// width plus the radius, which is about 30 steps. ElementsAre fixes both the order and the number
// of calls, so a repeated enter or exit fails the test too.
TEST_F(PhysicsFixture, ABallThroughATriggerEntersAndExitsOnceEach) {
    SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>(&journal);
    SceneObject* ball = Ball("Ball", {-5, 0, 0}, 0.5f);
    ball->AddComponent<ContactProbe>(&journal);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});
    Step(100); // 10 units: through the zone and out
    EXPECT_GT(ball->Position().x, 4.0f) << "a trigger is passed through";
    EXPECT_THAT(journal, ElementsAre("Zone.OnTouchEnter(Ball)", "Ball.OnTouchEnter(Zone)", "Zone.OnTouchExit(Ball)",
                                     "Ball.OnTouchExit(Zone)"));
    // Stays are counted in the probe and do not appear in the journal; the bound is far below the
    // 30 or so expected.
    EXPECT_GT(zoneProbe->stays, 5);
}

// Four boxes stand in a row along +x, and each row of the table changes the mask, the trigger rule
// or the length of the ray. The expected distance is the box's centre less half its size, so
// "Near" at x = 5 is met at 4.5.
TEST_F(PhysicsFixture, RaysMeetTheNearestColliderOfTheMask) {
    // The names have to be registered before the table below builds its masks from them.
    LayerMask::SetLayerName(8, "Unit");
    LayerMask::SetLayerName(9, "Wall");
    Box("Near", {5, 0, 0}, {1, 1, 1}, 0);
    Box("Middle", {10, 0, 0}, {1, 1, 1}, 8);
    Box("Far", {15, 0, 0}, {1, 1, 1}, 9);
    SceneObject* zone = Box("Zone", {2, 0, 0}, {1, 1, 1}, 0);
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

    struct Case {
        const char* name;
        // A bit per layer: -1 has every bit set, and 0 selects no layer.
        int mask;
        QueryTriggerInteraction triggers;
        // The "too short" row stops at 10, before the wall's face at 14.5.
        float maxDistance;
        const char* expected; // nullptr: nothing met
        float distance;
    };
    const Case cases[] = {
        {"every layer, triggers ignored", -1, QueryTriggerInteraction::Ignore, 100.0f, "Near", 4.5f},
        {"every layer, triggers met", -1, QueryTriggerInteraction::Collide, 100.0f, "Zone", 1.5f},
        {"global rule meets triggers", -1, QueryTriggerInteraction::UseGlobal, 100.0f, "Zone", 1.5f},
        {"unit layer", LayerMask::GetMask({"Unit"}), QueryTriggerInteraction::UseGlobal, 100.0f, "Middle", 9.5f},
        {"wall layer", LayerMask::GetMask({"Wall"}), QueryTriggerInteraction::UseGlobal, 100.0f, "Far", 14.5f},
        {"unit or wall", LayerMask::GetMask({"Unit", "Wall"}), QueryTriggerInteraction::UseGlobal, 100.0f, "Middle", 9.5f},
        {"no layer", 0, QueryTriggerInteraction::UseGlobal, 100.0f, nullptr, 0.0f},
        {"too short", LayerMask::GetMask({"Wall"}), QueryTriggerInteraction::UseGlobal, 10.0f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool met = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(met) << c.name;
            continue;
        }
        ASSERT_TRUE(met) << c.name;
        EXPECT_EQ(hit.GetObject()->Name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f) << c.name;
        // The rays run along +x, so the face they meet looks back along -x.
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.name;
    }
    // With triggers ignored the zone drops out and three boxes remain, nearest first.
    const auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, -1, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].GetObject()->Name(), "Near");
    EXPECT_EQ(all[2].GetObject()->Name(), "Far");
    // A direction of zero length meets nothing and logs an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(log.Contains("Physics.Raycast", LogLevel::Error));
}

TEST_F(PhysicsFixture, SphereAndOverlapQueries) {
    Box("A", {3, 0, 0}, {1, 1, 1}, 0);
    Box("B", {0, 0, 3}, {1, 1, 1}, 8);
    Box("C", {0, 0, -8}, {1, 1, 1}, 0);
    Box("Wide", {10, 0.9f, 0}, {1, 1, 1}, 0);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->Owner()->Name());
        return out;
    };
    // The faces of A and B nearest the origin are 2.5 away: radius 3 reaches both, and radius 2
    // below reaches neither.
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 3.0f)), ElementsAre("A", "B"));
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 3.0f, 1 << 8)), ElementsAre("B"));
    EXPECT_THAT(names(Physics::OverlapSphere({0, 0, 0}, 2.0f)), ElementsAre());
    // The sphere reaches z = -7.6, just past C's face at -7.5.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, -6}, 1.6f));
    Collider* buffer[1] = {};
    // Two colliders match, but the result is the number written, which the buffer's size of one
    // limits.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buffer), 1);
    EXPECT_EQ(buffer[0]->Owner()->Name(), "A");
    EXPECT_THAT(names(Physics::OverlapBox({0, 0, 2.5f}, {0.5f, 0.5f, 0.5f})), ElementsAre("B"));

    // The ray passes under "Wide"; a sphere of radius 0.5 swept along it meets it.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit, 20.0f));
    ASSERT_TRUE(Physics::SphereCast({6, 0, 0}, 0.5f, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.GetObject()->Name(), "Wide");
    // The underside of "Wide" is at y = 0.4 and its near face at x = 9.5. A sphere of radius 0.5
    // touches that edge when its centre is sqrt(0.25 - 0.16) = 0.3 short of it, at x = 9.2, so the
    // distance is 3.2.
    EXPECT_LT(hit.distance, 3.6f);
    EXPECT_GT(hit.distance, 3.0f);
}

TEST_F(PhysicsFixture, ADestroyedObjectLeavesTheWorldAtOnce) {
    SceneObject* wall = Box("Wall", {5, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    world.Destroy(wall);
    // The object can still be read after Destroy; it is only marked, while queries already skip
    // it.
    ASSERT_TRUE(wall->IsDestroying());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0})) << "in the same frame";
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1.0f).empty());
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 0u);
}

TEST_F(PhysicsFixture, NoCallGoesToOrNamesAnObjectBeingDestroyed) {
    SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ContactProbe>(&journal);
    SceneObject* inside = Ball("Inside", {0, 0, 0}, 0.5f);
    inside->GetComponent<Rigidbody>()->SetUseGravity(false);
    inside->AddComponent<ContactProbe>(&journal);
    Step(2);
    ASSERT_THAT(journal, ElementsAre("Zone.OnTouchEnter(Inside)", "Inside.OnTouchEnter(Zone)"));

    journal.clear();
    world.Destroy(inside);
    // The overlap ends because one side is destroyed, so the zone gets no exit call naming it.
    Step(3);
    EXPECT_TRUE(journal.empty());

    // A handler that destroys the other side: the other side hears nothing of it.
    class Destroyer : public Behaviour, public ITouchHandler {
    public:
        // Destroys the other side during the enter call, before that side has been told of the
        // contact.
        void OnTouchEnter(Collider& other) override { GetWorld()->Destroy(other.Owner()); }
    };
    zone->AddComponent<Destroyer>();
    SceneObject* second = Ball("Second", {0, 0, 0}, 0.5f);
    second->GetComponent<Rigidbody>()->SetUseGravity(false);
    second->AddComponent<ContactProbe>(&journal);
    Step(3);
    EXPECT_THAT(journal, ElementsAre("Zone.OnTouchEnter(Second)"));
    // Of the objects here only the two balls were given bodies, and both are gone.
    EXPECT_EQ(Physics().BodyCount(), 0u);
}

// Handlers are found once and kept with the collider: one added, removed or swapped while the
// contact lasts is heard from (or not) from the next step on, on the collider's object and its body's.
TEST_F(PhysicsFixture, HandlersAddedOrRemovedDuringAContactAreHeardFromTheNextStep) {
    // The body sits on the parent and the collider on the child, so a touch concerns two objects
    // on that side.
    SceneObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    SceneObject* carrier = world.CreateObject("Carrier");
    carrier->AddComponent<Rigidbody>()->SetUseGravity(false);
    SceneObject* part = world.CreateObject("Part", carrier);
    part->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Step(2);
    EXPECT_TRUE(journal.empty()) << "nobody listens yet";

    auto* zoneProbe = zone->AddComponent<ContactProbe>(&journal);
    auto* carrierProbe = carrier->AddComponent<ContactProbe>(&journal);
    // The contact began before the probes were added, so they hear a stay and no enter; the empty
    // journal at the end confirms it.
    Step(1);
    EXPECT_EQ(zoneProbe->stays, 1);
    EXPECT_EQ(carrierProbe->stays, 1) << "the body's object hears its colliders' touches";

    auto* partProbe = part->AddComponent<ContactProbe>(&journal);
    // The carrier's probe must not be read after this; the zone's and the part's counters carry on
    // the check.
    world.Destroy(carrierProbe);
    Step(1);
    EXPECT_EQ(zoneProbe->stays, 2);
    EXPECT_EQ(partProbe->stays, 1);

    world.Destroy(zoneProbe);
    Step(1);
    // The part's count reached 2 in the step before, and has to stay there once its collider is
    // disabled.
    part->GetComponent<SphereCollider>()->SetEnabled(false);
    Step(1);
    EXPECT_EQ(partProbe->stays, 2) << "the part still heard the zone after the zone's probe went";
    EXPECT_TRUE(journal.empty()) << "stays only, and a disabled collider leaves without an exit call";
}

// Each expected distance is 10 minus the height of the shape's top. Shapes left at their defaults
// also pin those: a sphere of radius 0.5 and a box of size 1.
TEST_F(PhysicsFixture, RaysMeetEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> make;
        float distance; // from y = 10 straight down onto a shape at the origin
        bool upright = true; // the surface met faces straight up
    };
    // Half the diagonal of a 2 x 2 square is sqrt(2), twice this value, so the turned box is met
    // at about 8.586. The ray comes down on an edge, where no face looks straight up, so that row
    // skips the normal check.
    const float turned = std::sqrt(2.0f) * 0.5f;
    const Case cases[] = {
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>()->SetRadius(1.5f); }, 8.5f},
        {"scaled sphere", [](SceneObject& o) {
             // Only y is scaled. A distance of 8 puts the top at 2, so the factor 2 applies to the
             // radius of 1.
             o.SetLocalScale({1, 2, 1});
             o.AddComponent<SphereCollider>()->SetRadius(1.0f);
         }, 8.0f},
        {"upright capsule", [](SceneObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->SetRadius(0.5f);
             // The height includes the round ends: half of 3 puts the top at 1.5.
             c->SetHeight(3.0f);
         }, 8.5f},
        {"lying capsule", [](SceneObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             // Direction 0 lays the capsule along x, so only its radius counts towards the height.
             c->SetDirection(0);
             c->SetRadius(0.5f);
         }, 9.5f},
        {"box turned 45 degrees", [](SceneObject& o) {
             o.SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
             o.AddComponent<BoxCollider>()->SetSize({2, 2, 2});
         }, 10.0f - 2.0f * turned, false},
        {"box with a centre", [](SceneObject& o) {
             auto* b = o.AddComponent<BoxCollider>();
             b->SetCenter({0, 1, 0});
         }, 8.5f},
        {"mesh", [](SceneObject& o) {
             // The index order 0, 2, 1 makes the triangle's normal point up, towards the ray.
             o.AddComponent<MeshCollider>()->SetMesh({{-1, 2, -1}, {1, 2, -1}, {0, 2, 1}}, {0, 2, 1});
         }, 8.0f},
        {"body's sphere", [](SceneObject& o) {
             o.AddComponent<SphereCollider>();
             o.AddComponent<Rigidbody>()->SetIsKinematic(true);
         }, 9.5f},
        {"body of two boxes", [](SceneObject& o) {
             // The lower box is added first, so the result has to come from the nearer surface, at
             // y = 3.5, and not from the order of the colliders.
             o.AddComponent<BoxCollider>()->SetCenter({0, -5, 0});
             o.AddComponent<BoxCollider>()->SetCenter({0, 3, 0});
             o.AddComponent<Rigidbody>()->SetIsKinematic(true);
         }, 6.5f},
    };
    for (const Case& c : cases) {
        SceneObject* o = world.CreateObject(c.name);
        c.make(*o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        if (c.upright) {
            EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << c.name;
        }
        EXPECT_EQ(hit.GetObject(), o) << c.name;
        // The ray runs only from y = 0.01 to 0.005, so within a shape around the origin it never
        // comes to a surface.
        EXPECT_FALSE(Physics::Raycast({0, 0.01f, 0}, {0, -1, 0}, 0.005f)) << c.name << ": a ray that starts inside meets nothing";
        // The shapes share the origin, so each has to go before the next is tested.
        world.DestroyImmediate(o);
    }
}
