/*
 * Drives nav mesh agents frame by frame over a baked world and checks where they stand, how fast
 * they move and what they report about their path. The fixture's constructor bakes the mesh before
 * a test body runs, because a destination is refused while the world has no mesh. Agent() then
 * makes an object whose agent reaches its speed at once, so the distance walked is speed times
 * frames over sixty. A test sets a destination, calls Step to advance the world and reads the
 * outcome from the agent or its owner's transform; fields such as braking or angular speed are
 * changed between Agent() and SetDestination.
 */
#include "tests/engine/navigation/NavigationFixture.h"

#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

using Engine::NavMesh;
using Engine::NavMeshAgent;
using Engine::NavMeshPathStatus;

class NavMeshAgents : public NavigationTest::NavWorld {
protected:
    // EXPECT_NE, not ASSERT_NE: a fatal assertion returns from the function in a way a constructor
    // does not allow. A failed bake is recorded and the test body still runs.
    NavMeshAgents() { EXPECT_NE(NavMesh::BakeWorld(world), nullptr); }

    // An agent at feet position; it speeds up at once unless told otherwise.
    NavMeshAgent* Agent(glm::vec3 at, float speed = 2.0f) {
        Engine::SceneObject* unit = world.CreateObject("Unit");
        unit->SetPosition(at);
        auto* agent = unit->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        // 1000 m/s² gives about 16.7 m/s within one frame of 1/60 s, so 2 m/s is reached in the
        // first frame. With braking off as well, positions can be predicted as speed times time.
        agent->acceleration = 1000.0f;
        agent->autoBraking = false;
        return agent;
    }
};

TEST_F(NavMeshAgents, AnAgentWalksAtItsSpeedAndStopsAtTheEnd) {
    NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
    // The line z = 8 passes beyond the wall's end at z = 6, so the path is straight and 16 m long.
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->remainingDistance(), 16.0f, 0.1f);

    Step(60); // one second at 2 m/s
    const glm::vec3 at = agent->Owner()->Position();
    EXPECT_NEAR(at.x, -6.0f, 0.1f);
    EXPECT_NEAR(at.z, 8.0f, 0.05f);
    EXPECT_NEAR(agent->velocity().x, 2.0f, 0.01f);
    EXPECT_NEAR(agent->remainingDistance(), 14.0f, 0.1f);
    // It faces where it goes (+x).
    const glm::vec3 forward = agent->Owner()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);

    // The 14 m left take seven seconds at 2 m/s; the eighth shows that the agent stays put.
    Step(60 * 8);
    EXPECT_NEAR(glm::distance(agent->Owner()->Position(), glm::vec3(8.0f, 0.0f, 8.0f)), 0.0f, 0.1f);
    EXPECT_NEAR(agent->remainingDistance(), 0.0f, 0.1f);
    // Compared exactly: at rest the velocity is set to zero, not left as a small remainder.
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // Arriving does not drop the path; ResetPath and Warp do that.
    EXPECT_TRUE(agent->hasPath());
}

// Stopping distance and braking as a table: where the agent comes to rest and whether it got
// there without passing the stopping distance.
TEST_F(NavMeshAgents, AnAgentComesToRestAtItsStoppingDistance) {
    // A stopping distance of 20 m exceeds the 16 m path, so that agent must not set off at all.
    // This is why the expectations below use min(stoppingDistance, 16).
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    } cases[] = {{0.0f, true}, {1.5f, false}, {1.5f, true}, {20.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stoppingDistance) + (c.autoBraking ? " braking" : ""));
        NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f}, 4.0f);
        agent->stoppingDistance = c.stoppingDistance;
        agent->autoBraking = c.autoBraking;
        // Slow enough for braking to matter: from 4 m/s the agent needs 4² / (2 x 8) = 1 m to
        // stop.
        agent->acceleration = 8.0f;
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
        float fastestNearEnd = 0.0f;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            Step();
            // Measured to the resting place, not to the destination. For the 20 m case it is 16 -
            // 20 = -4, so no speed is sampled there.
            const float left = agent->remainingDistance() - c.stoppingDistance;
            if (left < 0.5f && left > 0.0f) fastestNearEnd = std::max(fastestNearEnd, glm::length(agent->velocity()));
            // Checked in every frame, since an agent that overshot and came back would still pass
            // the check on its final place.
            ASSERT_GE(agent->remainingDistance(), std::min(c.stoppingDistance, 16.0f) - 1e-3f);
        }
        EXPECT_NEAR(agent->remainingDistance(), std::min(c.stoppingDistance, 16.0f), 0.05f);
        EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
        // Braking keeps it below sqrt(2 x 8 x 0.5) = 2.8 m/s in the last half metre.
        if (c.autoBraking) {
            EXPECT_LT(fastestNearEnd, 3.0f);
        }
        // Removed so that the next case starts with a new agent alone on the same spot.
        agent->Owner()->GetWorld()->DestroyImmediate(agent->Owner());
    }
}

TEST_F(NavMeshAgents, AnAgentGoesRoundTheWallAndItsRemainingDistanceFollowsThePath) {
    NavMeshAgent* agent = Agent({-5.0f, 0.0f, 0.0f}, 3.0f);
    ASSERT_TRUE(agent->SetDestination({5.0f, 0.0f, 0.0f}));
    const float length = agent->path().Length();
    // The straight line would be 10 m. Round the wall's end by way of (-1.5, 6.5) and (1.5, 6.5)
    // it is 2 x sqrt(3.5² + 6.5²) + 3, about 17.8 m, or six seconds at 3 m/s.
    EXPECT_GT(length, 15.0f);
    EXPECT_NEAR(agent->remainingDistance(), length, 0.05f);
    float before = agent->remainingDistance();
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        const glm::vec3 at = agent->Owner()->Position();
        // The wall's half extents are 1 and 6. The extra 0.25 is half the agent's radius, which
        // leaves room for the coarseness of the mesh.
        ASSERT_FALSE(std::abs(at.x) < 1.25f && std::abs(at.z) < 6.25f) << "inside the wall at frame " << frame;
        const float now = agent->remainingDistance();
        // A full frame covers 3 / 60 = 0.05 m. The last one may be shorter, so nearly finished
        // paths are not checked.
        if (before > 0.06f) {
            // This must hold at corners too: what is left of a frame's travel on reaching a corner
            // has to be spent on the next leg, or the agent would lose speed there.
            ASSERT_NEAR(before - now, 3.0f / 60.0f, 1e-3f) << "at frame " << frame;
        }
        before = now;
    }
    EXPECT_NEAR(glm::distance(agent->Owner()->Position(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
}

TEST_F(NavMeshAgents, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
    NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    Step(10);
    // The point lies 1 m above the floor; Warp moves it down onto the mesh, hence y = 0 below.
    EXPECT_TRUE(agent->Warp({5.0f, 1.0f, -3.0f}));
    EXPECT_NEAR(glm::distance(agent->Owner()->Position(), glm::vec3(5.0f, 0.0f, -3.0f)), 0.0f, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // Ten more frames show that the old destination no longer pulls the agent.
    Step(10);
    EXPECT_NEAR(glm::distance(agent->Owner()->Position(), glm::vec3(5.0f, 0.0f, -3.0f)), 0.0f, 0.1f);

    // Far from the mesh nothing changes; with the base offset the object stands above the feet.
    EXPECT_FALSE(agent->Warp({50.0f, 0.0f, 50.0f}));
    EXPECT_NEAR(agent->Owner()->Position().x, 5.0f, 0.1f);
    agent->baseOffset = 1.0f;
    EXPECT_TRUE(agent->Warp({-5.0f, 0.0f, -8.0f}));
    EXPECT_NEAR(agent->Owner()->Position().y, 1.0f, 0.1f);
    // The object now stands 1 m above the floor, yet the agent counts as on the mesh because the
    // offset is taken into account.
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgents, ADestinationThatCannotBeTakenLeavesTheAgentOnItsCourse) {
    NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    // The target lies far beyond the floor. The refusal must leave both the earlier destination
    // and the path in use.
    EXPECT_FALSE(agent->SetDestination({0.0f, 0.0f, 50.0f}));
    EXPECT_EQ(agent->destination(), glm::vec3(8.0f, 0.0f, 8.0f));
    Step(60);
    EXPECT_NEAR(agent->Owner()->Position().x, -6.0f, 0.1f);

    // An agent off the mesh gets no path; without a mesh neither.
    NavMeshAgent* lost = Agent({40.0f, 0.0f, 0.0f});
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0.0f, 0.0f, 8.0f}));
    // Takes the mesh away from the world while the first agent is still on its way.
    NavMesh::SetActive(world, nullptr);
    EXPECT_FALSE(agent->SetDestination({-8.0f, 0.0f, 8.0f}));
    EXPECT_FALSE(agent->Warp({0.0f, 0.0f, 8.0f}));
    // The path it had is walked on (corners need no mesh).
    Step(60);
    // From -6 another 2 m. The refused SetDestination and Warp just above must not have dropped
    // the path either.
    EXPECT_NEAR(agent->Owner()->Position().x, -4.0f, 0.1f);
}

TEST_F(NavMeshAgents, StoppedDisabledOrResetAgentsStandAndGoOnWhenReleased) {
    NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    Step(30);
    // Stopping holds the agent at -8 + 2 x 0.5 = -7 and zeroes its velocity but keeps the path, so
    // no new destination is needed later.
    agent->isStopped = true;
    Step(30);
    EXPECT_NEAR(agent->Owner()->Position().x, -7.0f, 0.1f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent->hasPath());
    // Released before the component is disabled, so that in the next half second it is the
    // disabled state alone that holds the agent.
    agent->isStopped = false;
    agent->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(agent->Owner()->Position().x, -7.0f, 0.1f);
    agent->SetEnabled(true);
    Step(30);
    // It goes on from -7 without a new SetDestination, so the path outlived the time it was
    // disabled.
    EXPECT_NEAR(agent->Owner()->Position().x, -6.0f, 0.1f);
    agent->ResetPath();
    Step(30);
    EXPECT_NEAR(agent->Owner()->Position().x, -6.0f, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgents, WithoutUpdatePositionTheAgentMovesOnItsOwnAndLeavesTheObject) {
    NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
    agent->updatePosition = false;
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
    Step(60);
    // An exact comparison, since nothing may write to the object's position at all.
    EXPECT_EQ(agent->Owner()->Position(), glm::vec3(-8.0f, 0.0f, 8.0f));
    // 16 - 2 = 14: the distance is measured from the agent's own position, not from the object
    // that stayed behind.
    EXPECT_NEAR(agent->remainingDistance(), 14.0f, 0.1f);
    EXPECT_NEAR(agent->steeringTarget().x, 8.0f, 0.1f);
}

TEST_F(NavMeshAgents, UnusableSpeedsLeaveTheAgentStanding) {
    // NaN needs a case of its own: comparisons such as speed <= 0 are false for it, so a plain
    // range check lets it through.
    for (float bad : {0.0f, -3.0f, std::nanf("")}) {
        NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f}, bad);
        // The path does not depend on the speed, so the destination is still accepted.
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
        Step(30);
        const glm::vec3 at = agent->Owner()->Position();
        // Exact equality also fails if a NaN speed has leaked into the position, because NaN
        // equals nothing.
        EXPECT_EQ(at, glm::vec3(-8.0f, 0.0f, 8.0f)) << bad;
        world.DestroyImmediate(agent->Owner());
    }
}

// A quaternion and its negative are the same rotation. Turning has to pick the nearer of the two
// signs, or the start with w = -1 would go 270 degrees round the other way.
TEST_F(NavMeshAgents, AnAgentTurnsTheShortWayAtItsAngularSpeed) {
    // Each start faces +Z (the second as the quaternion's other sign); the agent walks along +X.
    for (const glm::quat start : {glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::quat(-1.0f, 0.0f, 0.0f, 0.0f)}) {
        SCOPED_TRACE(start.w);
        NavMeshAgent* agent = Agent({-8.0f, 0.0f, 8.0f});
        agent->Owner()->SetRotation(start);
        agent->angularSpeed = 90.0f;
        ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 8.0f}));
        Step(30); // half a second: 45 degrees of the 90
        const glm::vec3 forward = agent->Owner()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // atan2(x, z) is the angle from +Z towards +X, so a turn the wrong way would come out
        // negative.
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45.0f, 1.0f);
        Step(30);
        const glm::vec3 facing = agent->Owner()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // After the full second the 90 degrees are done and the agent faces +X without turning
        // past it.
        EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
        world.DestroyImmediate(agent->Owner());
    }
}

} // namespace
