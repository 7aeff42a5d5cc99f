// Bodies falling, colliding and resting; the fixed step and its hook; the collision matrix.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

// Counts the hook's calls and keeps the last step length it was given, so a test can check both
// the rate and the argument.
class StepCounter : public Behaviour, public IPhysicsStep {
public:
    void OnPhysicsStep(float seconds) override {
        ++steps;
        last = seconds;
    }
    int steps = 0;
    float last = 0.0f;
};

} // namespace

TEST_F(PhysicsFixture, ABallFallsHitsTheFloorOnceAndComesToRest) {
    SceneObject* floor = Box("Floor", {0, 0, 0}, {20, 1, 20});
    SceneObject* ball = Ball("Ball", {0, 5, 0}, 0.5f);
    floor->AddComponent<ContactProbe>(&journal);
    ball->AddComponent<ContactProbe>(&journal);

    // After 0.2 s the ball is still in the air: its underside starts at 4.5 and the floor's top is
    // at 0.5.
    Step(10);
    EXPECT_LT(ball->Position().y, 5.0f);
    EXPECT_LT(ball->GetComponent<Rigidbody>()->Velocity().y, 0.0f);

    // Six more seconds bring it to rest with its centre at floor top plus radius, 0.5 + 0.5 = 1.0.
    Step(300);
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(glm::length(ball->GetComponent<Rigidbody>()->Velocity()), 0.0f, 0.05f);
    // The list must match exactly and in order, so a bounce that parted the two and touched again
    // would fail here through its extra exit and enter lines.
    EXPECT_THAT(journal, ::testing::ElementsAre("Floor.OnHitEnter(Ball)", "Ball.OnHitEnter(Floor)"));
    EXPECT_GT(ball->GetComponent<ContactProbe>()->lastNormal.y, 0.9f) << "the normal points away from the floor";
}

TEST_F(PhysicsFixture, BodiesCollideWithEachOtherAndStack) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    SceneObject* lower = Ball("Lower", {0, 2, 0}, 0.5f);
    SceneObject* upper = world.CreateObject("Upper");
    upper->SetLocalPosition({0, 4, 0});
    upper->AddComponent<BoxCollider>();
    // A box balanced on a ball would slide or tip off. With its rotation and its sideways movement
    // frozen, only the height is left to the solver.
    upper->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                                                       RigidbodyConstraints::FreezePositionZ);
    // The ball may still spin, but it cannot roll out from under the box.
    lower->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    Step(300);
    // The heights add up from the floor's top at 0.5: the ball's centre is at 1.0 and its top at
    // 1.5, and a box of half height 0.5 then has its centre at 2.0.
    EXPECT_NEAR(lower->Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(upper->Position().y, 2.0f, 0.06f);
}

TEST_F(PhysicsFixture, ForcesKinematicAndGravityOff) {
    SceneObject* floating = Ball("Floating", {0, 10, 0}, 0.5f);
    auto* body = floating->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The velocity changes by 2 at once, with no regard to mass, so 50 steps of 0.02 s carry the
    // ball 2 along z while y stays at 10.
    body->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Step(50); // one second
    EXPECT_NEAR(floating->Position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(floating->Position().z, 2.0f, 0.05f);

    SceneObject* held = Ball("Held", {5, 10, 0}, 0.5f);
    // Gravity stays on for this ball, so the exact comparisons below show that neither gravity nor
    // the solver moves a kinematic body.
    held->GetComponent<Rigidbody>()->SetIsKinematic(true);
    Step(20);
    EXPECT_EQ(held->Position(), glm::vec3(5, 10, 0)) << "a kinematic body stays where code puts it";
    held->SetPosition({5, 3, 0});
    Step();
    EXPECT_EQ(held->Position(), glm::vec3(5, 3, 0));

    // A pose code gives a dynamic body between steps is taken over.
    floating->SetPosition({-3, 1, 0});
    // The ball still has its velocity along z and moves about 0.04 that way in this step, so only
    // x is compared.
    Step();
    EXPECT_NEAR(floating->Position().x, -3.0f, 1e-4f);
}

TEST_F(PhysicsFixture, TheFixedStepRunsItsHookAtTheFixedRate) {
    auto* counter = world.CreateObject("Counter")->AddComponent<StepCounter>();
    // Each frame of 0.02 s now holds two steps, so ten frames give about 20 calls. The tolerance
    // of 1 allows for rounding where a step falls on a frame's edge.
    Physics().SetFixedDeltaTime(0.01f);
    Step(10); // 0.2 s of frames at 0.01 s steps
    EXPECT_NEAR(counter->steps, 20, 1);
    EXPECT_FLOAT_EQ(counter->last, 0.01f);

    // Five frames would add ten calls if the disabled counter were still called, far outside the
    // tolerance of 1.
    counter->SetEnabled(false);
    Step(5);
    EXPECT_NEAR(counter->steps, 20, 1);

    counter->SetEnabled(true);
    world.SetTimeScale(0.0);
    Step(5);
    EXPECT_NEAR(counter->steps, 20, 1) << "paused time runs no steps";

    // A step of zero is refused: the call returns false and logs an error.
    EXPECT_FALSE(Physics().SetFixedDeltaTime(0.0f));
    EXPECT_TRUE(log.Contains("fixed step", LogLevel::Error));
}

TEST_F(PhysicsFixture, LayersTheMatrixSeparatesPassThroughEachOther) {
    // The matrix is reached through static calls and not through this test's world, so the pair
    // has to be put back before the test ends.
    Physics::IgnoreLayerCollision(8, 9, true);
    Box("Floor", {0, 0, 0}, {20, 1, 20}, 9);
    SceneObject* ball = Ball("Ball", {0, 3, 0}, 0.5f);
    ball->SetLayer(8);
    // In two seconds the ball falls from 3 to below -2, well past the floor's underside at -0.5.
    Step(100);
    EXPECT_LT(ball->Position().y, -2.0f);
    // Asked with the layers swapped, because an ignored pair has to hold in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Only EXPECT checks come before this line, so a failed one does not keep the pair from being
    // restored.
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsFixture, ComponentsAreRegisteredWithTheirFields) {
    RegisterPhysicsComponents();
    // The component is made by name alone and belongs to no object; the test owns it through the
    // pointer.
    std::unique_ptr<Component> made = ComponentRegistry::Create("BoxCollider");
    auto* box = dynamic_cast<BoxCollider*>(made.get());
    ASSERT_NE(box, nullptr);
    ValueDict input;
    // The vector arrives as a list of three numbers, in the order x, y, z.
    input["size"] = Value(ValueList{Value(2.0), Value(3.0), Value(4.0)});
    input["isTrigger"] = Value(true);
    FieldVisitor::ReadState state;
    FieldVisitor reader(input, state);
    ComponentRegistry::VisitFields(*box, reader);
    EXPECT_EQ(box->Size(), glm::vec3(2, 3, 4));
    EXPECT_TRUE(box->IsTrigger());
    for (const char* name : {"Rigidbody", "SphereCollider", "CapsuleCollider", "MeshCollider", "CharacterController"})
        EXPECT_TRUE(ComponentRegistry::IsRegistered(name)) << name;
}

TEST_F(PhysicsFixture, CollidersGiveTheirSurfaceAsWorldTriangles) {
    SceneObject* box = Box("Box", {10, 0, 0}, {2, 2, 2});
    // The scale doubles the half width along x from 1 to 2, so the surface spans x from 8 to 12.
    box->SetLocalScale({2, 1, 1});
    std::vector<glm::vec3> triangles;
    box->GetComponent<BoxCollider>()->AppendTriangles(triangles);
    // Six faces of two triangles with three corners each make 36 points; corners are repeated and
    // not shared through an index.
    ASSERT_EQ(triangles.size(), 36u);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec3 centre = (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3.0f;
        // The cross product points to the side from which the corners run counterclockwise. Its
        // dot product with the direction from the box's centre to the triangle is positive only if
        // that side is the outer one.
        const glm::vec3 n = glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
        EXPECT_GT(glm::dot(n, centre - glm::vec3(10, 0, 0)), 0.0f) << "faces wind outward";
        EXPECT_LE(std::abs(triangles[i].x - 10.0f), 2.0f + 1e-5f);
    }
    std::vector<glm::vec3> sphere;
    Ball("Ball", {0, 0, 0}, 1.0f, false)->GetComponent<SphereCollider>()->AppendTriangles(sphere);
    ASSERT_FALSE(sphere.empty());
    for (const glm::vec3& p : sphere) EXPECT_NEAR(glm::length(p), 1.0f, 1e-4f);
}
