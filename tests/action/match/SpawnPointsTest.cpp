/*
 * Exercises spawn points, the grid tool that lays them out and the passing of a team down an
 * object tree, all in a small physics world. Points are created with a team and a place and
 * register with the controller once the world steps, so the tests step before they query. Queries
 * then choose among the registered points of one team, either by random draw or by distance. A
 * counting random source replaces the engine's for the whole fixture, which makes each draw
 * predictable and lets a test check how many were spent.
 */
#include "tests/action/weapons/WeaponsFixture.h"

#include "action/match/spawns/RespawnController.h"
#include "action/match/spawns/TeamController.h"
#include "action/units/Spawn.h"
#include "action/weapons/contracts/ITeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;

namespace {

// Draws 0, 1, 2, ... around the range, and counts the draws.
class CyclingRandom : public Engine::IRandomSource {
public:
    int draws = 0;
    // The upper bound is exclusive, and an empty range gives min without counting a draw. With two
    // points and draws at 100, Range(0, 2) gives 0 + 100 % 2 = 0 and leaves draws at 101.
    int Range(int min, int max) override { return max <= min ? min : min + (draws++ % (max - min)); }
    float Range(float min, float) override { return min; }
};

// A team-aware part.
class TeamPart : public Engine::Behaviour, public ITeam {
public:
    // A value no test assigns, so a part that was never given a team can be told from one that was
    // given 0 or -1.
    int team = -7;
    int Team() const override { return team; }
    void SetTeam(int value) override { team = value; }
};

class SpawnPointsTest : public QorvWeaponsTest::WeaponsFixture {
protected:
    void SetUp() override {
        controller = Create<RespawnController>("Respawns");
        // The source is handed over by address; cycling is a member of the fixture, so it lives as
        // long as the test body that draws from it.
        Engine::Random::SetSource(&cycling);
    }

    // A point of a team at a place; it registers when it starts.
    Engine::SceneObject* Point(const std::string& name, int team, glm::vec3 position) {
        Engine::SceneObject* object = world.CreateObject(name);
        object->SetPosition(position);
        // The team is set before the first step, so the point already has it when it registers.
        object->AddComponent<Spawn>()->SetTeam(team);
        return object;
    }

    RespawnController* controller = nullptr;
    CyclingRandom cycling;
};

TEST_F(SpawnPointsTest, GetPointDrawsAFreePointAndAfterAHundredOccupiedDrawsTakesOneUnchecked) {
    Engine::SceneObject* free = Point("Free", 0, {0.0f, 0.0f, 0.0f});
    Engine::SceneObject* busyA = Point("BusyA", 1, {10.0f, 0.0f, 0.0f});
    Engine::SceneObject* busyB = Point("BusyB", 1, {20.0f, 0.0f, 0.0f});
    // Shares its place with BusyA, so UnitA occupies both points; the teams keep them in separate
    // lists.
    Engine::SceneObject* mixedBusy = Point("MixedBusy", 2, {10.0f, 0.0f, 0.0f});
    Engine::SceneObject* mixedFree = Point("MixedFree", 2, {40.0f, 0.0f, 0.0f});
    Point("Gone", 3, {50.0f, 0.0f, 0.0f});
    // Units standing on two points; a wall of the default layer does not count.
    Box("UnitA", {10.0f, 0.5f, 0.0f}, glm::vec3(1.0f), "Player");
    Box("UnitB", {20.0f, 0.5f, 0.0f}, glm::vec3(1.0f), "Player");
    Box("Wall", {0.0f, 0.5f, 0.0f});
    Step();
    // The point has to register in the step above before it goes. Team 3 then has an entry with no
    // points, which gives null silently, unlike team 5, which never had an entry and logs an
    // error.
    world.DestroyImmediate(world.FindByName("Gone"));

    struct Case {
        const char* name;
        int team;
        Engine::SceneObject* expected;
        // The exact number of random draws the lookup must spend; 0 means that it returns before
        // drawing.
        int draws;
        const char* error;
    };
    const std::vector<Case> cases{
        {"one free point, the first draw", 0, free, 1, nullptr},
        {"the free one after an occupied draw", 2, mixedFree, 2, nullptr},
        // Draws 0..99 alternate A and B, all occupied; the 101st (index 100 % 2 = 0) is taken.
        {"all occupied", 1, busyA, 101, nullptr},
        {"a team that never had points", 5, nullptr, 0, "Dictionary is not contain 5"},
        {"a team whose points all left", 3, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again at index 0 with an empty log. For team 2 that means index 0 is
        // the occupied point and index 1 the free one, hence two draws.
        cycling.draws = 0;
        log.Clear();
        EXPECT_EQ(controller->GetPoint(c.team, 2.0f), c.expected);
        EXPECT_EQ(cycling.draws, c.draws);
        if (c.error) EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error));
        else EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
    (void)busyB;
    (void)mixedBusy;
}

TEST_F(SpawnPointsTest, GetNearGivesPointsInRangeInRegistrationOrderUpToTheCount) {
    std::vector<Engine::SceneObject*> points;
    // The query centre is the origin, so x is also the distance. The far point at 100 comes
    // second, so a search has to skip it and go on rather than stop there.
    for (float x : {5.0f, 100.0f, 10.0f, 20.0f, 29.0f}) points.push_back(Point("P" + std::to_string(int(x)), 0, {x, 0.0f, 0.0f}));
    Step();
    struct Case {
        float radius;
        int count;
        std::vector<Engine::SceneObject*> expected;
    };
    // With radius 30 and count 3 the points at 5, 10 and 20 fill the count, so 29 is left out
    // although it is in range.
    const std::vector<Case> cases{
        {30.0f, 3, {points[0], points[2], points[3]}},
        {30.0f, 10, {points[0], points[2], points[3], points[4]}},
        {15.0f, 10, {points[0], points[2]}},
        // The first point is always looked at: a count of 0 still gives it.
        {30.0f, 0, {points[0]}},
        {1.0f, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.count);
        EXPECT_EQ(controller->GetNear(0, glm::vec3(0.0f), c.radius, c.count), c.expected);
    }
    EXPECT_TRUE(controller->GetNear(4, glm::vec3(0.0f), 30.0f, 3).empty());
    EXPECT_TRUE(log.Contains("Dictionary is not contain 4", Engine::LogLevel::Error));

    // Points leave when destroyed.
    world.Destroy(points[0]);
    // The step lets the destruction take effect, so the point has left the list before the next
    // query.
    Step();
    EXPECT_EQ(controller->GetNear(0, glm::vec3(0.0f), 30.0f, 1), std::vector<Engine::SceneObject*>{points[2]});
    // Four of the five are left, including the one at 100: the list holds the whole team, whatever
    // the range.
    EXPECT_EQ(controller->Points(0)->size(), 4u);
}

TEST_F(SpawnPointsTest, TheGridToolLaysNeutralPointsOnTheFloorAndLeavesOutBlockedAndRaisedCells) {
    // The floor is 1 thick around y = -0.5, so its top lies at y = 0. The corners below, (0, 0)
    // and (20, -20) in x and z, give three by three cells 10 apart.
    Box("Floor", {10.0f, -0.5f, -10.0f}, {40.0f, 1.0f, 40.0f});
    Box("Pillar", {10.0f, 2.0f, -10.0f}, {1.0f, 4.0f, 1.0f});
    Box("Stage", {20.0f, 1.5f, 0.0f}, {2.0f, 3.0f, 2.0f});
    Engine::SceneObject* start = world.CreateObject("Start");
    Engine::SceneObject* end = world.CreateObject("End");
    end->SetPosition({20.0f, 0.0f, -20.0f});
    EXPECT_EQ(controller->Init(), -1); // no corners yet
    EXPECT_TRUE(log.Contains("needs a start and an end corner", Engine::LogLevel::Error));
    controller->startCorner.Reset(start);
    controller->endCorner.Reset(end);
    Step();

    // The second run must replace the first one's points: 7 children again, not 14.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Nine cells, minus the pillar's (1, 1) and the raised stage's (2, 0).
        EXPECT_EQ(controller->Init(), 7);
        Engine::SceneObject* root = controller->spawnsRoot.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "Spawns");
        EXPECT_EQ(root->Parent(), controller->Owner());
        ASSERT_EQ(root->ChildCount(), 7u);
        EXPECT_EQ(root->FindChild("Spawn_1_1"), nullptr);
        EXPECT_EQ(root->FindChild("Spawn_2_0"), nullptr);
        // The first index counts along x and the second along z towards the end corner, so 2_1
        // lies at x = 20, z = -10, just above the floor.
        Engine::SceneObject* cell = root->FindChild("Spawn_2_1");
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->Position().x, 20.0f, 1e-4f);
        EXPECT_NEAR(cell->Position().y, 0.1f, 1e-4f);
        EXPECT_NEAR(cell->Position().z, -10.0f, 1e-4f);
        EXPECT_EQ(cell->GetComponent<Spawn>()->Team(), -1);
    }
    Step();
    // The points register only in this step; 7 shows that none of the first run's are still
    // counted.
    EXPECT_EQ(controller->Points(-1)->size(), 7u);
}

TEST_F(SpawnPointsTest, ATeamControllerGivesItsTeamToEveryTeamPartBelowIt) {
    Engine::SceneObject* unit = world.CreateObject("Unit");
    auto* own = unit->AddComponent<TeamPart>();
    Engine::SceneObject* arm = world.CreateObject("Arm", unit);
    auto* gun = arm->AddComponent<TeamPart>();
    Engine::SceneObject* holster = world.CreateObject("Holster", arm);
    // An inactive branch must get the team too, so that a holstered part is right when it is
    // switched on.
    holster->SetActive(false);
    auto* spare = holster->AddComponent<TeamPart>();
    auto* outside = world.CreateObject("Other")->AddComponent<TeamPart>();
    auto* teams = unit->AddComponent<TeamController>();
    // Written straight to the field before the first step; the controller hands it down when the
    // world steps.
    teams->team = 2;
    Step();
    for (TeamPart* part : {own, gun, spare}) EXPECT_EQ(part->team, 2);
    EXPECT_EQ(outside->team, -7);

    // Takes the holster away, and spare with it, so spare must not be read from here on. The new
    // team has to reach the parts that remain, and does so without another step.
    world.DestroyImmediate(arm->Children()[0]);
    teams->SetTeam(1);
    EXPECT_EQ(own->team, 1);
    EXPECT_EQ(gun->team, 1);
    EXPECT_EQ(teams->Team(), 1);
}

} // namespace
