// The navigation service over a baked mesh: corners, buffers, points near the mesh, per-brain paths.

#include "action/units/bots/EmptyAI.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/units/navigation/NavigationSystemAStar.h"
#include "core/registry/StaticContainer.h"
#include "tests/engine/navigation/NavigationFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using NavigationTest::NavWorld;

namespace {

/// A brain that only exists: the service keys its paths by it.
using Brain = Qorv::BOTS::EmptyAI;

class NavigationSystemTest : public NavWorld {
protected:
    void SetUp() override {
        ASSERT_NE(Engine::NavMesh::BakeWorld(world), nullptr);
        service = world.CreateObject("Navigation")->AddComponent<Qorv::NavigationSystemNavMesh>();
    }
    Qorv::NavigationSystemNavMesh* service = nullptr;
};

TEST_F(NavigationSystemTest, PathsGiveTheirCornersWholeOrAsManyAsFit) {
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::INavigation>(Qorv::StaticType::Navigation), service);
    Brain brain;
    // The same open floor: start and end.
    const auto open = service->GetWay({-5, 0, -8}, {-5, 0, 8}, &brain);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(open.front().z, -8.0f, 0.3f);
    EXPECT_NEAR(open.back().z, 8.0f, 0.3f);

    // Round the wall: more corners; a buffer of 2 takes the first two.
    const auto round = service->GetWay({-5, 0, 0}, {5, 0, 0}, &brain);
    ASSERT_GE(round.size(), 3u);
    EXPECT_FALSE(NavigationTest::PathCrossesRectangle(round, 1.0f, 6.0f));
    std::array<glm::vec3, 2> small{};
    EXPECT_EQ(service->GetWayNonAlloc({-5, 0, 0}, {5, 0, 0}, &brain, small), 2);
    EXPECT_EQ(small[0], round[0]);
    EXPECT_EQ(small[1], round[1]);
    std::array<glm::vec3, 16> large{};
    EXPECT_EQ(service->GetWayNonAlloc({-5, 0, 0}, {5, 0, 0}, &brain, large), static_cast<int>(round.size()));
}

TEST_F(NavigationSystemTest, APointOffTheMeshFindsNoWayAndLeavesTheBufferAlone) {
    Brain brain;
    EXPECT_TRUE(service->GetWay({-5, 0, 0}, {60, 0, 60}, &brain).empty());
    std::array<glm::vec3, 3> way{glm::vec3(7.0f), glm::vec3(7.0f), glm::vec3(7.0f)};
    EXPECT_EQ(service->GetWayNonAlloc({-5, 0, 0}, {60, 0, 60}, &brain, way), 0);
    EXPECT_EQ(way[0], glm::vec3(7.0f));

    // Near points: on the mesh within 5 units, else the point itself.
    const glm::vec3 above = service->GetPoint({-5, 3, -5});
    EXPECT_NEAR(above.y, 0.0f, 0.3f);
    EXPECT_EQ(service->GetPoint({60, 0, 60}), glm::vec3(60, 0, 60));
}

TEST_F(NavigationSystemTest, EachBrainKeepsItsOwnPathAndADestroyedOneIsForgotten) {
    Brain first;
    auto second = std::make_unique<Brain>();
    service->GetWay({-5, 0, -8}, {-5, 0, 8}, &first);
    service->GetWay({-5, 0, 0}, {5, 0, 0}, second.get());
    EXPECT_EQ(service->PathCount(), 2);
    const Engine::NavMeshPath* firstPath = service->PathOf(&first);
    ASSERT_NE(firstPath, nullptr);
    EXPECT_EQ(firstPath->Corners().size(), 2u);
    EXPECT_GE(service->PathOf(second.get())->Corners().size(), 3u);

    service->GetWay({-5, 0, -8}, {-5, 0, 7}, &first);
    EXPECT_EQ(service->PathCount(), 2) << "a brain's later queries reuse its path";

    const Qorv::IAI* gone = second.get(); // taken while it lives: only its address is compared later
    second.reset();
    EXPECT_EQ(service->PathCount(), 1);
    EXPECT_EQ(service->PathOf(gone), nullptr);
    service->GetWay({-5, 0, -8}, {-5, 0, 8}, &first); // the next query drops the dead entry
    EXPECT_EQ(service->PathCount(), 1);
}

TEST_F(NavigationSystemTest, TheStandInFindsNoPaths) {
    auto* standIn = world.CreateObject("AStar")->AddComponent<Qorv::NavigationSystemAStar>();
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::INavigation>(Qorv::StaticType::Navigation), standIn)
        << "the last one created is the one found";
    Brain brain;
    std::array<glm::vec3, 3> way{glm::vec3(7.0f), glm::vec3(7.0f), glm::vec3(7.0f)};
    EXPECT_TRUE(standIn->GetWay({-5, 0, -8}, {-5, 0, 8}, &brain).empty());
    EXPECT_EQ(standIn->GetWayNonAlloc({-5, 0, -8}, {-5, 0, 8}, &brain, way), -1);
    EXPECT_EQ(way[2], glm::vec3(7.0f));
    EXPECT_NEAR(standIn->GetPoint({-5, 3, -5}).y, 0.0f, 0.3f);
}

} // namespace
