// The capsule mover on flat ground, slopes and steps.

#include "tests/engine/physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace Engine;
using namespace PhysicsTest;

namespace {

struct Walk {
    glm::vec3 feet;
    bool grounded;
};

} // namespace

// Mover adds a new floor and walker at each call, so a test that calls it in a loop has to destroy
// both before the next round.
class CharacterControllerTest : public PhysicsFixture {
protected:
    // A floor whose top is at y = 0 and a mover whose object stands at its feet.
    CharacterController* Mover() {
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        SceneObject* o = world.CreateObject("Walker");
        o->SetLocalPosition({0, 0.05f, 0});
        auto* c = o->AddComponent<CharacterController>();
        c->SetCenter({0, 1, 0});
        return c;
    }

    // The given velocity has no downward part; falling is left to the controller. A step is 0.02
    // s, so speed 2 for 100 frames covers 4 units.
    Walk WalkAlongX(CharacterController* c, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            c->SimpleMove({speed, 0, 0});
            Step();
        }
        return {c->Owner()->Position(), c->IsGrounded()};
    }
};

TEST_F(CharacterControllerTest, FallsToTheGroundAndWalks) {
    CharacterController* c = Mover();
    c->Owner()->SetPosition({0, 3, 0});
    const Walk w = WalkAlongX(c, 2.0f, 100);
    EXPECT_TRUE(w.grounded);
    EXPECT_NEAR(w.feet.y, 0.0f, 0.03f);
    EXPECT_NEAR(w.feet.x, 4.0f, 0.1f);
}

TEST_F(CharacterControllerTest, SlopesUpToTheLimitAreClimbedSteeperOnesStop) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case k : {Case{20.0f, true}, Case{35.0f, true}, Case{60.0f, false}, Case{75.0f, false}}) {
        SCOPED_TRACE(k.degrees);
        CharacterController* c = Mover();
        const float a = glm::radians(k.degrees);
        // A ramp 12 long rising along +x from x = 3.
        SceneObject* ramp = Box("Ramp", {3.0f + 6.0f * std::cos(a), 6.0f * std::sin(a) - 0.1f, 0}, {12, 0.2f, 6});
        // Turning about z lifts the +x end. The centre lies half the length, 6, up the slope from
        // x = 3, which keeps the low end at floor level.
        ramp->SetLocalRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
        const Walk w = WalkAlongX(c, 3.0f, 150);
        if (k.climbs) {
            // 150 frames at speed 3 make 9 units, 3 of them before the ramp. The other 6 gain
            // about 2.2 in height at 20 degrees.
            EXPECT_GT(w.feet.y, 2.0f);
            EXPECT_TRUE(w.grounded);
        } else {
            EXPECT_LT(w.feet.y, 0.6f);
            EXPECT_LT(w.feet.x, 3.0f);
        }
        // A leftover ramp, walker or floor would get in the way of the next case.
        world.DestroyImmediate(ramp);
        world.DestroyImmediate(c->Owner());
        world.DestroyImmediate(world.FindByName("Floor"));
    }
}

TEST_F(CharacterControllerTest, LedgesUpToTheStepOffsetAreWalkedOnto) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case k : {Case{0.15f, true}, Case{0.28f, true}, Case{0.6f, false}, Case{1.2f, false}}) {
        SCOPED_TRACE(k.height);
        CharacterController* c = Mover();
        // The table's heights are chosen around this default: 0.28 is just below it, 0.6 is twice
        // as high.
        ASSERT_FLOAT_EQ(c->StepOffset(), 0.3f);
        SceneObject* ledge = Box("Ledge", {5, k.height / 2, 0}, {4, k.height, 6});
        // Six units of walking end near x = 6, still on the ledge, which spans x = 3 to 7.
        const Walk w = WalkAlongX(c, 2.0f, 150);
        if (k.climbs) {
            EXPECT_NEAR(w.feet.y, k.height, 0.05f);
            EXPECT_GT(w.feet.x, 3.5f);
        } else {
            EXPECT_NEAR(w.feet.y, 0.0f, 0.05f);
            EXPECT_LT(w.feet.x, 2.6f);
            // The walker is still pushing against the ledge in its last move.
            EXPECT_TRUE(c->LastCollisionFlags() & CollisionFlags::Sides);
        }
        world.DestroyImmediate(ledge);
        world.DestroyImmediate(c->Owner());
        world.DestroyImmediate(world.FindByName("Floor"));
    }
}
