/*
 * Checks how a Way builds, numbers and searches its list of waypoints. Each test lays out objects
 * in the fixture's world, by hand or from scene JSON, and reads the way back through Waypoints(),
 * GetNear() and GetNearIndex(). The list comes into being on the first such read, so the order of
 * set-up, first read and later change decides what a test proves. Positions are fixed in the same
 * manner when a waypoint is created, which is why several tests move or wake objects afterwards.
 */
#include "tests/action/units/WaysFixture.h"

#include "action/units/PatrolMode.h"
#include "action/units/Way.h"
#include "action/units/Waypoint.h"
#include "action/units/WaypointType.h"
#include "engine/LogLevel.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

class WayTest : public QorvActionTest::WaysFixture {};

// Which waypoints a way lists, and in which order, for the layouts designers make. Every case
// numbers its list 0..n-1 with nothing skipped.
TEST_F(WayTest, ListsItsWaypointsInHierarchyOrder) {
    struct Case {
        const char* what;
        const char* objects;
        std::vector<std::string> expected;
    };
    // The layouts fall into two groups. With no waypoint below the way, its direct children are
    // given one each, whether active or not. As soon as one usable waypoint exists at some depth,
    // only existing ones count, so "B" in the last case gets none.
    const std::vector<Case> cases = {
        {"children without waypoints get one each, inactive ones too",
         R"([{"name": "Way", "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]}])",
         {"A", "B", "C"}},
        {"a waypoint on an inactive child is left out",
         R"([{"name": "Way", "children": [
              {"name": "A", "components": [{"type": "Waypoint"}]},
              {"name": "B", "active": false, "components": [{"type": "Waypoint"}]},
              {"name": "C", "components": [{"type": "Waypoint"}]}]}])",
         {"A", "C"}},
        {"a waypoint on the way's own object comes first",
         R"([{"name": "Way", "components": [{"type": "Way"}, {"type": "Waypoint"}], "children": [
              {"name": "A", "components": [{"type": "Waypoint"}]}]}])",
         {"Way", "A"}},
        {"descendants depth first in child order",
         R"([{"name": "Way", "children": [
              {"name": "A", "components": [{"type": "Waypoint"}],
               "children": [{"name": "A1", "components": [{"type": "Waypoint"}]}]},
              {"name": "B", "components": [{"type": "Waypoint"}]}]}])",
         {"A", "A1", "B"}},
        {"a waypoint below an inactive child is left out",
         R"([{"name": "Way", "children": [
              {"name": "A", "active": false,
               "children": [{"name": "A1", "components": [{"type": "Waypoint"}]}]},
              {"name": "B", "components": [{"type": "Waypoint"}]}]}])",
         {"B"}},
        {"one waypoint deeper down keeps the other children bare",
         R"([{"name": "Way", "children": [
              {"name": "A", "children": [{"name": "A1", "components": [{"type": "Waypoint"}]}]},
              {"name": "B"}]}])",
         {"A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SceneObject*> roots = Load(c.objects);
        ASSERT_EQ(roots.size(), 1u);
        Way* way = roots[0]->GetComponent<Way>();
        // Just the case with a waypoint on the way's own object declares its Way in JSON; the
        // others get theirs here, after the whole tree has been loaded.
        if (!way) way = roots[0]->AddComponent<Way>();
        EXPECT_EQ(Names(*way), c.expected);
        std::vector<int> numbers;
        // Numbers follow the list and not the child positions: for {"A", "C"} the expected numbers
        // are 0 and 1, although C is the third child.
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i) numbers.push_back(i);
        EXPECT_EQ(Indexes(*way), numbers);
        // The cases share one world, so each layout is removed before the next is loaded.
        world.DestroyImmediate(roots[0]);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(WayTest, TheListIsKeptOnceBuiltAndAWayWithoutChildrenLooksAgain) {
    SceneObject* object = WayObject("Way", {{0, 0, 0}, {1, 0, 0}});
    Way* way = object->AddComponent<Way>();
    // This first read builds the list; the changes below must come after it to show that they are
    // not picked up.
    ASSERT_EQ(Names(*way), (std::vector<std::string>{"P0", "P1"}));

    SceneObject* late = world.CreateObject("Late", object);
    Waypoint* lateWaypoint = late->AddComponent<Waypoint>();
    // The children now run P1, Late, P0. A list built at this point would have other names,
    // another length and other numbers, so the checks below would notice a rebuild.
    object->Child(0)->SetAsLastSibling();
    EXPECT_EQ(Names(*way), (std::vector<std::string>{"P0", "P1"})) << "the first list stays";
    EXPECT_EQ(Indexes(*way), (std::vector<int>{0, 1})) << "and is not numbered again";
    // -1 is what a waypoint reads as while no list has numbered it.
    EXPECT_EQ(lateWaypoint->Index(), -1);
    EXPECT_EQ(way->ToString(), "Way(2)");

    SceneObject* bareObject = world.CreateObject("Bare");
    Way* bare = bareObject->AddComponent<Way>();
    // Reading an empty list does not settle it: the child created below is found by the next read.
    EXPECT_TRUE(bare->Waypoints().empty());
    EXPECT_EQ(bare->ToString(), "Bare(0)");
    world.CreateObject("First", bareObject)->SetLocalPosition({0, 0, 5});
    ASSERT_EQ(Names(*bare), (std::vector<std::string>{"First"})) << "an empty list is built again";
    EXPECT_EQ(bare->Waypoints()[0]->Position(), glm::vec3(0, 0, 5));
}

// The world position at creation, through the way's own offset; an object moved later is still
// measured where it was laid out.
TEST_F(WayTest, AWaypointKeepsThePositionItWasCreatedAt) {
    SceneObject* object = WayObject("Way", {{1, 0, 0}, {2, 0, 0}}, {10, 0, 0});
    // Created at way offset 10 plus local 2, hence 12. It is added before the Way, so the Way
    // finds it and leaves P0 without one.
    Waypoint* placed = object->Child(1)->AddComponent<Waypoint>();
    EXPECT_EQ(placed->Position(), glm::vec3(12, 0, 0));
    object->Child(1)->SetLocalPosition({50, 0, 0});
    EXPECT_EQ(placed->Position(), glm::vec3(12, 0, 0));

    Way* way = object->AddComponent<Way>();
    ASSERT_EQ(way->Waypoints().size(), 1u) << "the one waypoint there is";
    // The object now stands at x = 60, but the waypoint still measures from 12. Being the only
    // entry, it is the nearest from everywhere.
    EXPECT_EQ(way->GetNear({50, 0, 0}), placed);
    EXPECT_EQ(way->GetNear({12, 0, 0})->Position(), glm::vec3(12, 0, 0));
}

// A child that has never been active has no created waypoint yet; the one the way adds to it
// stands where the child stands, not at the origin, and keeps that when the child wakes up there.
TEST_F(WayTest, AWaypointAddedToAnInactiveChildStandsWhereTheChildStands) {
    SceneObject* object = WayObject("Way", {{3, 0, 0}, {0, 0, 0}, {9, 0, 0}}, {1, 0, 0});
    // Both children go inactive before the way exists, so their waypoints are added to objects
    // that are not awake. With the way at x = 1 the three places are 4, 1 and 10.
    object->Child(0)->SetActive(false);
    object->Child(1)->SetActive(false);
    Way* way = object->AddComponent<Way>();
    ASSERT_EQ(way->Waypoints().size(), 3u);
    EXPECT_EQ(way->Waypoints()[0]->Position(), glm::vec3(4, 0, 0));
    // From the origin the distances are 4, 1 and 10, so P1 wins. Had P0 been left at the origin,
    // its distance 0 would win instead.
    EXPECT_EQ(way->GetNear({0, 0, 0})->Index(), 1) << "the origin is where P1 stands, not P0";
    // From x = 5 the distances are 1, 4 and 5. A P0 at the origin would be 5 away and lose to P1.
    EXPECT_EQ(way->GetNear({5, 0, 0})->Index(), 0);

    object->Child(0)->SetActive(true);
    EXPECT_EQ(way->Waypoints()[0]->Position(), glm::vec3(4, 0, 0));
}

TEST_F(WayTest, GetNearTakesTheStrictlyNearestAndTheEarliestOfEqualDistances) {
    struct Case {
        const char* what;
        glm::vec3 position;
        int expected;
    };
    // P3 stands on P1: the same distance from everywhere.
    Way* way = WayObject("Way", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 0, 0}, {0, 8, 0}})->AddComponent<Way>();
    // Ties go to the lower number. From (-4, 4, 0) the squared distance to both P0 and P4 is 16 +
    // 16 = 32, giving 0; from (1, 7, 0) P4 is at 2 and P0 at 50, giving 4.
    const std::vector<Case> cases = {
        {"on a waypoint", {20, 0, 0}, 2},
        {"nearer to one", {9, 0, 0}, 1},
        {"halfway between the first two", {5, 0, 0}, 0},
        {"halfway between the second and third", {15, 0, 0}, 1},
        {"on the twin of an earlier one", {10, 0, 0}, 1},
        {"off the line", {1, 7, 0}, 4},
        {"beyond the end", {100, 0, 0}, 2},
        {"at the same distance from the first and the last", {-4, 4, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Waypoint* nearest = way->GetNear(c.position);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->Index(), c.expected);
        EXPECT_EQ(way->GetNearIndex(c.position), c.expected);
    }
}

TEST_F(WayTest, AWayWithoutWaypointsHasNoNearestAndIndexZero) {
    Way* way = world.CreateObject("Empty")->AddComponent<Way>();
    EXPECT_EQ(way->GetNear({1, 2, 3}), nullptr);
    // Index 0 is also the number of a real first waypoint, so only the null from GetNear tells an
    // empty way apart.
    EXPECT_EQ(way->GetNearIndex({1, 2, 3}), 0);
}

// A waypoint whose object is destroyed reads as empty; the others keep their places and numbers,
// and the nearest is found among them.
TEST_F(WayTest, ADestroyedWaypointReadsAsEmptyAndIsPassedOver) {
    SceneObject* object = WayObject("Way", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Way* way = object->AddComponent<Way>();
    // Builds the list while all three exist. First read after the destruction, it would hold just
    // P0 and P2, with P2 numbered 1.
    ASSERT_EQ(way->Waypoints().size(), 3u);
    world.DestroyImmediate(object->Child(1));
    EXPECT_EQ(Names(*way), (std::vector<std::string>{"P0", "-", "P2"}));
    // From x = 11 the destroyed P1 would be nearest at 1; among the rest P2 at 9 beats P0 at 11.
    // From x = 9 it is the other way round.
    EXPECT_EQ(way->GetNearIndex({11, 0, 0}), 2);
    EXPECT_EQ(way->GetNearIndex({9, 0, 0}), 0);

    world.DestroyImmediate(object->Child(0));
    // Child(0) again, because P2 moved up to the first place when P0 went.
    world.DestroyImmediate(object->Child(0));
    // Three emptied entries still make a list of size 3, so it is not built again as a list
    // without entries would be.
    EXPECT_EQ(way->Waypoints().size(), 3u);
    EXPECT_EQ(way->GetNear({0, 0, 0}), nullptr);
    EXPECT_EQ(way->GetNearIndex({0, 0, 0}), 0);
}

// What designers set: the role of each waypoint (which the track earns or loads cargo at) and the
// way's patrol mode, by number; an undeclared number is reported and keeps the default.
TEST_F(WayTest, TypesAndModesComeFromDesignerData) {
    std::vector<SceneObject*> roots = Load(R"([
        {"name": "Track", "tag": "Way", "components": [{"type": "Way", "mode": 1}], "children": [
          {"name": "Dock", "components": [{"type": "Waypoint", "waypointType": 2}]},
          {"name": "Turn", "components": [{"type": "Waypoint"}]},
          {"name": "Market", "components": [{"type": "Waypoint", "waypointType": 1}]},
          {"name": "Bad", "components": [{"type": "Waypoint", "waypointType": 7}]}]},
        {"name": "Plain", "components": [{"type": "Way"}]},
        {"name": "Odd", "components": [{"type": "Way", "mode": 4}]}])");
    ASSERT_EQ(roots.size(), 3u);
    Way* track = roots[0]->GetComponent<Way>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Mode(), PatrolMode::Cycle);
    std::vector<WaypointType> types;
    for (const auto& waypoint : track->Waypoints()) types.push_back(waypoint->Type());
    EXPECT_EQ(types, (std::vector<WaypointType>{WaypointType::Start, WaypointType::None, WaypointType::Finish,
                                                 WaypointType::None}));
    EXPECT_TRUE(log.Contains("7 is not a declared value of the enum", LogLevel::Error));

    // "Plain" names no mode and "Odd" names an undeclared one; both end up with the same default.
    EXPECT_EQ(roots[1]->GetComponent<Way>()->Mode(), PatrolMode::PingPong);
    EXPECT_EQ(roots[2]->GetComponent<Way>()->Mode(), PatrolMode::PingPong);
    EXPECT_TRUE(log.Contains("4 is not a declared value of the enum", LogLevel::Error));
    // One error for the 7 and one for the 4: leaving a field out is not reported.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

} // namespace
