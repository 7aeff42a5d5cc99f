/*
 * Bakes whole worlds into nav meshes and checks what the world's active mesh then answers. Most
 * tests start from the fixture's floor and wall, change the wall's active state, rotation or
 * scale, bake again and judge the result by the path found, so a new bake has to replace the mesh
 * before it. The rest cover a failed bake, two worlds side by side, ground made from box
 * colliders, and a navigation component created by name and filled from a dictionary.
 */
#include "tests/engine/navigation/NavigationFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Value.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace {

using Engine::LogLevel;
using Engine::NavMesh;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using NavigationTest::PathCrossesRectangle;

class NavMeshScene : public NavigationTest::NavWorld {};

TEST_F(NavMeshScene, TheBakeOfTheSceneTakesItsGeometryComponentsAndBecomesTheWorldsMesh) {
    EXPECT_EQ(NavMesh::Active(world), nullptr);
    Engine::NavMeshData* mesh = NavMesh::BakeWorld(world);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(NavMesh::Active(world), mesh);
    // The call without a world finds the same mesh; the static CalculatePath below names no world
    // either.
    EXPECT_EQ(NavMesh::Active(), mesh);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, the two corners at one end of the wall, and the target.
    EXPECT_GE(path.Corners().size(), 4u);
    EXPECT_FALSE(PathCrossesRectangle(path.Corners(), 1.25f, 6.25f));
}

TEST_F(NavMeshScene, InactiveObjectsGiveNoGeometryAndTransformsAreApplied) {
    wall->SetActive(false);
    ASSERT_NE(NavMesh::BakeWorld(world), nullptr);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    // With the wall inactive nothing is in the way, so the path is just its start and its end.
    EXPECT_EQ(path.Corners().size(), 2u);

    // Turned a quarter about +Y the wall lies along x (x in [-6, 6], z in [-1, 1]): the straight
    // line along x is free again only past its ends, and a line across z is blocked.
    wall->SetActive(true);
    wall->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    ASSERT_NE(NavMesh::BakeWorld(world), nullptr);
    ASSERT_TRUE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    // Both ends now lie within the turned wall's footprint (x = +-5 inside +-6), so the status
    // alone is checked here.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, NavMesh::AllAreas, path));
    // The half extents are swapped compared with the unturned wall.
    EXPECT_FALSE(PathCrossesRectangle(path.Corners(), 6.25f, 1.25f));
    EXPECT_GE(path.Corners().size(), 4u);

    // Scaled to half its length it ends at z = +-3.
    wall->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    wall->SetLocalScale({1.0f, 1.0f, 0.5f});
    ASSERT_NE(NavMesh::BakeWorld(world), nullptr);
    ASSERT_TRUE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_FALSE(PathCrossesRectangle(path.Corners(), 1.25f, 3.25f));
    // The bound is about 13.3 m. Round the shortened wall the path is about 2 x sqrt(3.5² + 3.5²)
    // + 3 = 12.9 m; round the full one it would be over 15 m, so a scale that was ignored shows up
    // here.
    EXPECT_LT(path.Length(), 2.0f * std::sqrt(16.0f + 4.0f * 4.0f) + 2.0f);
}

TEST_F(NavMeshScene, AFailedBakeKeepsTheMeshTheWorldHadAndAnEmptySceneHasNone) {
    Engine::NavMeshData* first = NavMesh::BakeWorld(world);
    ASSERT_NE(first, nullptr);
    Engine::NavMeshBuildSettings bad;
    // 90 degrees would make vertical walls walkable, so the bake refuses the settings.
    bad.agentSlope = 90.0f;
    EXPECT_EQ(NavMesh::BakeWorld(world, bad), nullptr);
    EXPECT_TRUE(log.Contains("the world keeps the mesh it had", LogLevel::Error));
    // The same pointer as before: a failed bake neither replaces nor clears the active mesh.
    EXPECT_EQ(NavMesh::Active(world), first);

    NavMesh::SetActive(world, nullptr);
    EXPECT_EQ(NavMesh::Active(world), nullptr);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    // A query without a mesh still writes to the path it was given, marking it invalid.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    Engine::NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, 5.0f, NavMesh::AllAreas));

    // Each world has its own mesh, freed with it.
    {
        Engine::World other;
        EXPECT_EQ(NavMesh::Active(other), nullptr);
        // Bake hands over sole ownership; turning it into a shared pointer lets the world hold the
        // mesh.
        NavMesh::SetActive(other, std::shared_ptr<Engine::NavMeshData>(Engine::NavMeshData::Bake(NavigationTest::Floor())));
        EXPECT_NE(NavMesh::Active(other), nullptr);
        // Still null from the SetActive above: giving one world a mesh leaves the other without.
        EXPECT_EQ(NavMesh::Active(world), nullptr);
    }
}

TEST(NavMeshColliders, SolidCollidersAreGroundAndObstaclesAndTriggersArePassedThrough) {
    for (bool wallIsTrigger : {false, true}) {
        SCOPED_TRACE(wallIsTrigger ? "the wall is a trigger" : "the wall is solid");
        // Declared before the world, so it is destroyed after it and is still there while the
        // world is torn down.
        Engine::LogCapture log;
        Engine::World scene;
        Engine::SceneObject* floor = scene.CreateObject("Floor");
        floor->SetLocalPosition({0.0f, -0.5f, 0.0f});
        // Centred at y = -0.5 and 1 m thick, the floor has its top at y = 0. The wall below,
        // centred at y = 1 and 2 m high, stands on it.
        floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        Engine::SceneObject* wall = scene.CreateObject("Wall");
        wall->SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 12.0f});
        box->SetIsTrigger(wallIsTrigger);
        ASSERT_NE(NavMesh::BakeWorld(scene), nullptr);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::Active(scene)->CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        // One line for both cases: a solid wall must not be crossed, while a trigger leaves no
        // trace in the mesh and the straight path runs through it.
        EXPECT_EQ(PathCrossesRectangle(path.Corners(), 1.25f, 6.25f), wallIsTrigger);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(NavMeshScene, TheComponentsAreRegisteredAndTheBoxReadsItsFields) {
    Engine::RegisterNavigationComponents();
    // Registering twice must be harmless; the error count at the end would show a complaint.
    Engine::RegisterNavigationComponents();
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("NavMeshAgent"));
    std::unique_ptr<Engine::Component> made = Engine::ComponentRegistry::Create("NavMeshBoxSource");
    // Borrowed from `made`, which keeps ownership. The cast gives null if the registry made some
    // other type.
    auto* box = dynamic_cast<Engine::NavMeshBoxSource*>(made.get());
    ASSERT_NE(box, nullptr);
    Engine::ValueDict fields;
    fields.Set("center", Engine::ValueList{Engine::Value(0.0), Engine::Value(1.0), Engine::Value(0.0)});
    fields.Set("size", Engine::ValueList{Engine::Value(2.0), Engine::Value(2.0), Engine::Value(12.0)});
    fields.Set("area", Engine::Value(int64_t{1}));
    EXPECT_EQ(Engine::ReadFields(*box, fields), 0u);
    // Exact equality works because small whole numbers survive the change from double to float
    // unaltered.
    EXPECT_EQ(box->center, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(box->size, glm::vec3(2.0f, 2.0f, 12.0f));
    // The integer 1 in the dictionary is the number of the "Not Walkable" area.
    EXPECT_EQ(box->NavArea(), NavMesh::NotWalkable);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
