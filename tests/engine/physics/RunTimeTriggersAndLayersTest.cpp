// Trigger spheres made at run time and resized, the sphere overlap into a fixed buffer, named
// layers with their collision matrix from designer data, and a body's pose drawn between steps.

#include "engine/Json.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

namespace {

// Taking a span lets the same helper read a whole vector or just the filled part of a buffer. The
// order is kept, and every entry must be non-null.
std::vector<std::string> Names(std::span<Collider* const> colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->Owner()->Name());
    return out;
}

// Names layers for one test and gives the table and the matrix back as they were.
class NamedLayers : public PhysicsFixture {
protected:
    // Only layers 8 to 31 are walked, each against all 32, so a test on this fixture may change
    // only pairs with at least one layer in that range.
    ~NamedLayers() override {
        for (int layer = 8; layer < 32; ++layer) {
            // A name is removed only from a slot that had none before the test; slots named
            // earlier are left alone.
            if (!LayerMask::LayerToName(layer).empty() && before[layer].empty()) LayerMask::SetLayerName(layer, "");
            for (int other = 0; other < 32; ++other) Engine::Physics::IgnoreLayerCollision(layer, other, ignored[layer][other]);
        }
    }
    // The test framework builds a new fixture object for each test, so this snapshot is taken
    // before the test's body changes anything.
    NamedLayers() {
        for (int layer = 0; layer < 32; ++layer) {
            before[layer] = LayerMask::LayerToName(layer);
            for (int other = 0; other < 32; ++other) ignored[layer][other] = Engine::Physics::GetIgnoreLayerCollision(layer, other);
        }
    }
    std::string before[32];
    bool ignored[32][32] = {};
};

} // namespace

TEST_F(PhysicsFixture, TheOverlapIntoABufferKeepsTheEarliestCollidersEachOnce) {
    for (const char* name : {"A", "B", "C"}) Ball(name, {0, 0, 0}, 1.0f, false);
    // A box around the point meets the query sphere at several points: it is still written once.
    Box("D", {0, 0, 0}, {3, 3, 3});
    Ball("Far", {10, 0, 0}, 1.0f, false);
    // The box reaches 1.5 from the point on each axis, just as far as the query, while the near
    // side of "Far" is at x = 9. The expected order is the order in which the objects were made.
    const std::vector<Collider*> all = Engine::Physics::OverlapSphere({0, 0, 0}, 1.5f);
    ASSERT_THAT(Names(all), ElementsAre("A", "B", "C", "D"));

    struct Case {
        size_t size;
        std::vector<std::string> written;
    };
    // The sizes cover no room, too little room, an exact fit and room to spare. With 2 slots the
    // result is cut to A and B; with 8 the count is still 4.
    for (const Case& c : std::vector<Case>{{0, {}}, {2, {"A", "B"}}, {4, {"A", "B", "C", "D"}}, {8, {"A", "B", "C", "D"}}}) {
        SCOPED_TRACE(c.size);
        std::vector<Collider*> buffer(c.size, nullptr);
        const int n = Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.5f, buffer);
        // Only the first n entries are read, because the slots after them can still be null and
        // the helper dereferences each one.
        EXPECT_EQ(Names(std::span<Collider* const>(buffer.data(), static_cast<size_t>(n))), c.written);
    }
    Collider* buffer[2] = {};
    // A negative radius writes nothing, returns 0 and logs an error.
    EXPECT_EQ(Engine::Physics::OverlapSphereNonAlloc({0, 0, 0}, -1.0f, buffer), 0);
    EXPECT_TRUE(log.Contains("not usable", LogLevel::Error));
}

TEST_F(PhysicsFixture, ATriggerSphereMadeAtRunTimeMeetsWhatItsRadiusReaches) {
    SceneObject* leader = world.CreateObject("Leader");
    auto* body = leader->AddComponent<Rigidbody>();
    // Being kinematic keeps the leader in the air at the origin, so only the sphere's radius
    // decides what it meets.
    body->SetIsKinematic(true);
    SceneObject* sphereObject = world.CreateObject("ActionSphere");
    sphereObject->SetParent(leader);
    // The probe sits on the child that has the collider while the body is on the parent, so this
    // also checks that touch calls reach the collider's own object.
    sphereObject->AddComponent<ContactProbe>(&journal);
    // The offset puts the centre at height 1. The later query at height 8 depends on it: at radius
    // 6 the sphere's top is at 7 and the query reaches down to 6.5, whereas a centre at height 0
    // would leave the top at 6, out of reach.
    SphereCollider* sphere = SphereCollider::AddTrigger(*sphereObject, {0, 1, 0}, 2.0f);
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->IsTrigger());
    Box("Walker", {5, 1, 0}, {1, 1, 1});
    Step(3);
    EXPECT_TRUE(journal.empty()) << "5 m away from a sphere of 2 m";

    // The walker's near face is at x = 4.5, so a radius of 6 reaches it although neither object
    // has moved.
    sphere->SetRadius(6.0f);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("ActionSphere.OnTouchEnter(Walker)"));
    // The sphere's centre lies 1 m above its object.
    EXPECT_THAT(Names(Engine::Physics::OverlapSphere({0, 8, 0}, 1.5f)), ElementsAre("ActionSphere"));

    // Shrinking the sphere to 1 leaves a gap of 3.5 to the walker, which has to give an exit just
    // as moving apart would.
    sphere->SetRadius(1.0f);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("ActionSphere.OnTouchEnter(Walker)", "ActionSphere.OnTouchExit(Walker)"));

    // A radius that is not a number gives no collider: the result is null and the error is logged.
    EXPECT_EQ(SphereCollider::AddTrigger(*sphereObject, {0, 0, 0}, NAN), nullptr);
    EXPECT_TRUE(log.Contains("radius is not usable", LogLevel::Error));
}

TEST_F(NamedLayers, DesignerLayersAreNamedAndTheirMatrixIsExactlyTheListedOne) {
    // Layer 20 is occupied under another name and "Kept" already has layer 21, so the data below
    // meets both kinds of clash.
    ASSERT_TRUE(LayerMask::SetLayerName(20, "Taken"));
    ASSERT_TRUE(LayerMask::SetLayerName(21, "Kept"));
    // A pair of listed layers ignored before is made to collide again.
    Engine::Physics::IgnoreLayerCollision(21, 21, true);
    // "Neutral" asks for a free layer, "Sphere" asks for one that is taken, and "Kept" asks for
    // none.
    const std::optional<Value> text = Json::Parse(R"({
        "layers": [{"layer": 19, "name": "Neutral"}, {"layer": 20, "name": "Sphere"}, {"name": "Kept"}],
        "ignore": [{"a": "Neutral", "b": "Neutral"}, {"a": "Sphere", "b": "Kept"}]})");
    // Both checks have to stop the test, because the lines below dereference the result.
    ASSERT_TRUE(text && text->AsDict());
    PhysicsLayers layers;
    ReadFields(layers, *text->AsDict());
    ASSERT_TRUE(layers.Apply());

    EXPECT_EQ(LayerMask::NameToLayer("Neutral"), 19);
    EXPECT_EQ(LayerMask::NameToLayer("Kept"), 21) << "a name already given keeps its layer";
    // The number is looked up because the test fixes only that "Sphere" lands on some layer from 8
    // up other than 20.
    const int sphere = LayerMask::NameToLayer("Sphere");
    EXPECT_NE(sphere, 20) << "the layer asked for has another name";
    EXPECT_GE(sphere, 8);
    EXPECT_EQ(layers.LayerOf("Sphere"), sphere);
    // The two listed pairs are ignored and the other listed layers collide, including 21 with
    // itself, which was ignored before.
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(19, 19));
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(21, sphere));
    EXPECT_FALSE(Engine::Physics::GetIgnoreLayerCollision(21, 21));
    EXPECT_FALSE(Engine::Physics::GetIgnoreLayerCollision(19, sphere));

    // Colliders of ignored layers pass through each other.
    SceneObject* a = Ball("A", {0, 0, 0}, 0.5f);
    a->SetLayer(19);
    a->GetComponent<Rigidbody>()->SetUseGravity(false);
    // At 5 a second for one second the ball gets to about x = 5. The box spans 1.5 to 2.5, so had
    // they collided the ball's centre would have stopped near x = 1.
    a->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    a->AddComponent<ContactProbe>(&journal);
    Box("B", {2, 0, 0}, {1, 1, 1}, 19);
    Step(50);
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(a->Position().x, 4.0f);
}

TEST_F(NamedLayers, ALayerPairNotListedIsReportedAndLeftOut) {
    PhysicsLayers layers;
    // A layer of -1 asks for no particular number, so one from 8 up is chosen.
    layers.layers = {{-1, "Listed"}};
    layers.ignore = {{"Listed", "Default"}};
    // The bad pair makes the result false, yet the layer is still named; the pair itself changes
    // nothing in the matrix.
    EXPECT_FALSE(layers.Apply());
    EXPECT_GE(LayerMask::NameToLayer("Listed"), 8);
    EXPECT_FALSE(Engine::Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Listed"), 0));
    EXPECT_TRUE(log.Contains("names a layer not listed", LogLevel::Error));
}

TEST_F(PhysicsFixture, AnInterpolatingBodyIsDrawnBetweenItsLastTwoSteps) {
    SceneObject* ball = Ball("Ball", {0, 0, 0}, 0.5f);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({10, 0, 0});
    Step(5);
    // Five steps of 0.02 s at speed 10 put the ball at about x = 1.0, with the step before at 0.8.
    const float stepped = ball->Position().x;
    // Half a fixed step more: no step runs, the drawn pose is halfway from the last step on.
    world.Step(Physics().FixedDeltaTime() * 0.5);
    EXPECT_FLOAT_EQ(ball->Position().x, stepped);
    // The drawn pose trails the simulation by up to one step: half a step later it lies midway
    // between 0.8 and 1.0, at 0.9, which is 0.1 behind the body's position.
    EXPECT_NEAR(body->InterpolatedPosition().x, stepped - 0.1f, 0.02f);
    // Without interpolation the leftover half step is ignored and the body's plain position comes
    // back.
    body->SetInterpolation(RigidbodyInterpolation::None);
    EXPECT_FLOAT_EQ(body->InterpolatedPosition().x, stepped);
}
