/*
 * Bakes meshes straight from boxes and triangles, without a world, and queries them for paths and
 * nearest points. Boxes are given by centre and full size and the floors have their tops at y = 0,
 * so the expected numbers follow from a box's edges less the agent's radius of 0.5. Path tests
 * read the status, corners and length a query leaves behind; bake tests check which input gives a
 * null mesh and which log line goes with it. Since a bake can fail, a mesh is asserted before it
 * is queried.
 */
#include "tests/engine/navigation/NavigationFixture.h"

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Engine::LogLevel;
using Engine::NavMesh;
using Engine::NavMeshData;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::NavMeshSource;
using NavigationTest::FloorAndWall;
using NavigationTest::kIdentity;
using NavigationTest::PathCrossesRectangle;

class NavMeshPaths : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the captured lines start empty
    // every time.
    Engine::LogCapture log;
};

TEST_F(NavMeshPaths, APathAcrossTheWallGoesRoundOneEndKeepingTheAgentRadiusFromIt) {
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(FloorAndWall());
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 4u); // start, round both corners of the wall's end, end
    // The ends are moved onto a mesh built from voxels, so they match to within a fraction of a
    // metre, not exactly.
    EXPECT_NEAR(glm::distance(corners.front(), glm::vec3(-5.0f, 0.0f, 0.0f)), 0.0f, 0.25f);
    EXPECT_NEAR(glm::distance(corners.back(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 0.25f);
    // Nowhere over the wall, nor nearer to it than (almost) the agent's radius of 0.5.
    EXPECT_FALSE(PathCrossesRectangle(corners, 1.25f, 6.25f));
    // Round an end: at least 2 x sqrt(4^2 + 6.5^2) plus the wall's width.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(16.0f + 6.5f * 6.5f));
    // The shortest way at 0.5 m from the wall is about 17.8 m, so 20 m rules out a needless
    // detour.
    EXPECT_LT(path.Length(), 20.0f);
    // A path over the top of the wall would have corners 2 m up.
    for (const glm::vec3& c : corners) EXPECT_NEAR(c.y, 0.0f, 0.25f);

    // Without the wall the same query is one straight line.
    const std::unique_ptr<NavMeshData> open = NavMeshData::Bake(NavigationTest::Floor());
    ASSERT_NE(open, nullptr);
    // The path object is reused on purpose: two corners afterwards mean the old ones were
    // replaced.
    ASSERT_TRUE(open->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Corners().size(), 2u);
    EXPECT_NEAR(path.Length(), 10.0f, 0.05f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(NavMeshPaths, CornersAreCopiedAsFarAsTheBufferHolds) {
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(FloorAndWall());
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    ASSERT_GE(path.Corners().size(), 4u);
    // Filled with a value that is no corner of this path, so a slot left unwritten fails the
    // comparison below.
    glm::vec3 buffer[3] = {glm::vec3(7.0f), glm::vec3(7.0f), glm::vec3(7.0f)};
    // The result is the number copied, not the number the path has, so a path of four or more
    // corners is cut to three.
    EXPECT_EQ(path.GetCornersNonAlloc(buffer, 3), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buffer[i], path.Corners()[static_cast<size_t>(i)]);
    EXPECT_EQ(path.GetCornersNonAlloc(buffer, 0), 0);
    // A null buffer gives 0 even though the capacity claims room for three.
    EXPECT_EQ(path.GetCornersNonAlloc(nullptr, 3), 0);
}

// Ends that cannot be reached, as a table: where the target lies and what the query gives.
TEST_F(NavMeshPaths, TargetsOffTheMeshOrOutOfReach) {
    // Two floors with a 4 m gap between x = -2 and x = 2, and a third floor far above the first.
    NavMeshSource source;
    // This floor spans x from -10 to -2 and the next from 2 to 10.
    source.AddBox(kIdentity, {-6.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
    source.AddBox(kIdentity, {6.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(source);
    ASSERT_NE(mesh, nullptr);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A partial path counts as found: the target is on the mesh but cannot be reached. The target
    // in the gap is about 2.5 m from the nearest walkable edge, too far to be moved onto it, so
    // that query fails outright.
    struct Case {
        const char* what;
        glm::vec3 target;
        bool found;
        NavMeshPathStatus status;
    } cases[] = {
        {"on the other floor", {6.0f, 0.0f, 0.0f}, true, NavMeshPathStatus::PathPartial},
        {"in the gap", {0.0f, 0.0f, 0.0f}, false, NavMeshPathStatus::PathInvalid},
        {"far beside the floors", {0.0f, 0.0f, 50.0f}, false, NavMeshPathStatus::PathInvalid},
        {"high above the floor", {-6.0f, 10.0f, 0.0f}, false, NavMeshPathStatus::PathInvalid},
        {"not a number", {nan, 0.0f, 0.0f}, false, NavMeshPathStatus::PathInvalid},
        {"on the same floor", {-3.0f, 0.0f, 2.0f}, true, NavMeshPathStatus::PathComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        // A path left from an earlier query is replaced, never mixed in.
        mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path);
        // The call's result is false where no path was found, and the corners of the query before
        // must then be gone as well.
        EXPECT_EQ(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, c.target, NavMesh::AllAreas, path), c.found);
        EXPECT_EQ(path.status(), c.status);
        EXPECT_EQ(path.Corners().empty(), !c.found);
    }
    // The partial path ends at the edge of the first floor nearest to the target.
    NavMeshPath partial;
    ASSERT_TRUE(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, partial));
    // The floor ends at x = -2 and the agent's radius takes off another 0.5, which gives -2.5.
    EXPECT_NEAR(partial.Corners().back().x, -2.5f, 0.3f);
    EXPECT_NEAR(partial.Corners().back().z, 0.0f, 0.3f);
}

TEST_F(NavMeshPaths, AnAreaLeftOutOfTheMaskIsNotCrossedAndANotWalkableStripIsNeverWalked) {
    // Three slabs side by side: walkable, a strip of area 3 (or "Not Walkable"), walkable.
    for (int strip : {3, NavMesh::NotWalkable}) {
        SCOPED_TRACE(strip);
        NavMeshSource source;
        source.AddBox(kIdentity, {-6.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
        // The strip spans x from -2 to 2 and touches both slabs, so the area alone decides whether
        // it can be crossed.
        source.AddBox(kIdentity, {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 8.0f}, strip);
        source.AddBox(kIdentity, {6.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
        const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(source);
        ASSERT_NE(mesh, nullptr);
        NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
        // AllAreas lets the path cross area 3. Not Walkable surface is no part of the mesh, so no
        // mask can open it.
        EXPECT_EQ(path.status(), strip == 3 ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial);
        // A mask holds one bit per area number; Walkable is 0, so this is 1 << 0 = 1.
        const int walkableOnly = 1 << NavMesh::Walkable;
        ASSERT_TRUE(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, walkableOnly, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
        NavMeshHit hit;
        // The nearest ground outside the strip is 2 m or more away, beyond the search distance of
        // 1 m, so a hit can come from the strip alone.
        ASSERT_EQ(mesh->SamplePosition({0.0f, 0.0f, 0.0f}, hit, 1.0f, NavMesh::AllAreas), strip == 3);
        if (strip == 3) {
            // The hit reports its area as a mask bit (8), not as the area number (3).
            EXPECT_EQ(hit.mask, 1 << 3);
        }
        EXPECT_FALSE(mesh->SamplePosition({0.0f, 0.0f, 0.0f}, hit, 1.0f, walkableOnly));
    }
}

TEST_F(NavMeshPaths, SamplePositionFindsTheNearestPointWithinTheDistance) {
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(FloorAndWall());
    ASSERT_NE(mesh, nullptr);
    // The floor ends at x = 10 and the wall's side is at x = -1, so the radius puts the nearest
    // points at 9.5 and -1.5. For {13, 4, 0} the nearest point is 3.5 m away along x and 4 m along
    // y: each is within 4 m, but the true distance is about 5.3 m, so it must not be found.
    struct Case {
        const char* what;
        glm::vec3 point;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    } cases[] = {
        {"above the floor", {3.0f, 1.5f, 3.0f}, 5.0f, true, {3.0f, 0.0f, 3.0f}},
        {"past the floor's edge", {11.0f, 0.0f, 0.0f}, 5.0f, true, {9.5f, 0.0f, 0.0f}},
        {"beside the wall", {-1.2f, 0.0f, 0.0f}, 5.0f, true, {-1.5f, 0.0f, 0.0f}},
        {"too far", {30.0f, 0.0f, 0.0f}, 5.0f, false, {}},
        {"in the corner of the search box only", {13.0f, 4.0f, 0.0f}, 4.0f, false, {}},
        {"a negative distance", {3.0f, 0.0f, 3.0f}, -1.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(mesh->SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        // After a miss the position and distance in the hit are not looked at.
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.25f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.25f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.25f);
        // The full distance in space, height included: from {3, 1.5, 3} down to the floor it is
        // about 1.5.
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
        EXPECT_EQ(hit.mask, 1 << NavMesh::Walkable);
    }
}

TEST_F(NavMeshPaths, AreaNames) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // Names are case-sensitive, and an unknown name gives -1, which must not be used as a shift
    // count for a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
}

class NavMeshBakes : public ::testing::Test {
protected:
    Engine::LogCapture log;
};

TEST_F(NavMeshBakes, NothingToBakeOrUnusableSettingsGiveNoMeshAndAnErrorLine) {
    EXPECT_EQ(NavMeshData::Bake(NavMeshSource{}), nullptr);
    EXPECT_TRUE(log.Contains("no geometry", LogLevel::Error));

    // Infinity is in the list because it passes a plain "greater than zero" check.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        // Without this the line logged in the round before would satisfy the check below.
        log.Clear();
        Engine::NavMeshBuildSettings settings;
        settings.voxelSize = bad;
        EXPECT_EQ(NavMeshData::Bake(FloorAndWall(), settings), nullptr) << bad;
        EXPECT_TRUE(log.Contains("unusable settings", LogLevel::Error)) << bad;
    }

    // A wall alone has nothing to stand on; a floor too small for the agent neither.
    log.Clear();
    NavMeshSource wallOnly;
    // The top of the wall is flat but only 0.2 m wide; an agent of radius 0.5 needs more than 1 m.
    wallOnly.AddBox(kIdentity, {0.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 12.0f});
    EXPECT_EQ(NavMeshData::Bake(wallOnly), nullptr);
    EXPECT_TRUE(log.Contains("nothing is walkable", LogLevel::Error));

    // A grid that would not fit in memory is refused before it is made.
    log.Clear();
    Engine::NavMeshBuildSettings fine;
    // At 0.01 m a single square metre already takes 100 x 100 = 10,000 columns.
    fine.voxelSize = 0.01f;
    EXPECT_EQ(NavMeshData::Bake(NavigationTest::Floor(100.0f), fine), nullptr);
    EXPECT_TRUE(log.Contains("too large", LogLevel::Error));
}

TEST_F(NavMeshBakes, BrokenTrianglesAreLeftOutAndTheRestIsBaked) {
    NavMeshSource source = FloorAndWall();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One corner that is not a number is enough to drop the whole triangle; it is counted in the
    // warning.
    source.AddTriangle({nan, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // Its corners are finite, so here it is the area number that is at fault; a 32-bit mask has no
    // bit for area 40. At y = 5 it hangs well clear of the floor the path uses.
    source.AddTriangle({0.0f, 5.0f, 0.0f}, {1.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 1.0f}, 40);
    const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(source);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(log.Contains("1 triangle(s) with corners that are not finite", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("area 40 is out of range", LogLevel::Warning));
    NavMeshPath path;
    // Both problems are warnings, not errors: the floor and the wall are still baked and the path
    // still goes round.
    EXPECT_TRUE(mesh->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshBakes, StepsAndSlopesWithinTheAgentsLimitsAreWalkedAndSteeperOnesAreNot) {
    // A floor with a raised platform at x > 2 reached from x < 2; the platform's height and the
    // agent's climb decide whether the platform's far end can be reached.
    struct Case {
        const char* what;
        float platformHeight;
        bool reached;
    } cases[] = {
        {"a low step", 0.3f, true},
        {"a step higher than the climb", 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshSource source;
        source.AddBox(kIdentity, {-4.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 8.0f});
        // 2 m high and centred 1 m below the wanted height, so its top is at platformHeight: for
        // 0.3 it spans y from -1.7 to 0.3. It begins at x = 2, where the floor ends.
        source.AddBox(kIdentity, {6.0f, c.platformHeight - 1.0f, 0.0f}, {8.0f, 2.0f, 8.0f});
        const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(source);
        ASSERT_NE(mesh, nullptr);
        NavMeshPath path;
        // This holds for the high step too, since a target that is on the mesh but out of reach
        // still gives a partial path. Whether the step was climbed shows in the status alone.
        ASSERT_TRUE(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {7.0f, c.platformHeight, 0.0f}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status() == NavMeshPathStatus::PathComplete, c.reached);
    }

    // A ramp of 30 degrees up to a platform is walked; one of 60 degrees is not.
    for (float degrees : {30.0f, 60.0f}) {
        SCOPED_TRACE(degrees);
        NavMeshSource source;
        source.AddBox(kIdentity, {-6.0f, -0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
        const float rise = 2.0f;
        // For a rise of 2 m the run is about 3.46 m at 30 degrees and 1.15 m at 60.
        const float run = rise / std::tan(glm::radians(degrees));
        // The two triangles form one slanted rectangle. Both are wound so that the cross product
        // of their edges is (-8 x rise, 8 x run, 0), which points upwards; reversing the order
        // would turn the surface face down.
        source.AddTriangle({-2.0f, 0.0f, -4.0f}, {-2.0f, 0.0f, 4.0f}, {-2.0f + run, rise, 4.0f});
        source.AddTriangle({-2.0f, 0.0f, -4.0f}, {-2.0f + run, rise, 4.0f}, {-2.0f + run, rise, -4.0f});
        // Centred 4 m past the top of the ramp and 8 m long, the platform starts exactly where the
        // ramp ends, with its top at the same height.
        source.AddBox(kIdentity, {-2.0f + run + 4.0f, rise - 0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});
        const std::unique_ptr<NavMeshData> mesh = NavMeshData::Bake(source);
        ASSERT_NE(mesh, nullptr);
        NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath({-6.0f, 0.0f, 0.0f}, {-2.0f + run + 5.0f, rise, 0.0f}, NavMesh::AllAreas, path));
        // 45 merely separates the two table values; the test fixes the default slope limit no
        // closer than between 30 and 60 degrees.
        EXPECT_EQ(path.status() == NavMeshPathStatus::PathComplete, degrees < 45.0f);
    }
}

} // namespace
