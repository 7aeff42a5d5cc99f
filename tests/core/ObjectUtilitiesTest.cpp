/*
 * Checks the helper functions of ExtensionMethods: random picks from lists, searches and changes
 * in a tree of scene objects, list conversions, joining of lines and signed angles. Most of the
 * random tests put a scripted source in place of the engine's, so that a test chooses the number
 * drawn and then looks at the range that was asked for. The scene tests build small trees in a
 * world that belongs to the fixture. Null and empty inputs are tried beside the normal ones, since
 * the helpers have to answer them with a default.
 */
#include "core/contracts/IEntity.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/Behaviour.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Qorv;
using Engine::SceneObject;

namespace {

// Gives scripted draws and records the range of each integer draw.
class ScriptedRandom final : public Engine::IRandomSource {
public:
    // Becomes the engine's random source for as long as this object lives and remembers the one it
    // replaces.
    ScriptedRandom() { previous = Engine::Random::SetSource(this); }
    // Puts the earlier source back, so the engine keeps no pointer to a dead object. Nested
    // instances must therefore end in reverse order.
    ~ScriptedRandom() override { Engine::Random::SetSource(previous); }
    // A copy would put the earlier source back at its own end, while this object is still meant to
    // be in use.
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // When the script runs out the answer is min. A scripted value is not checked against the
    // range, so the test has to keep it below max.
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        int value = draws.empty() ? min : draws.front();
        if (!draws.empty()) draws.pop_front();
        return value;
    }
    float Range(float min, float) override { return min; }

    // Used up from the front, one value for each integer draw.
    std::deque<int> draws;
    // The min and max of the integer draws, in the order they were asked for.
    std::vector<std::pair<int, int>> ranges;

private:
    Engine::IRandomSource* previous = nullptr;
};

// Traced for four elements with weights 200, 100, 50 and 10, whose sum is 360: the first owns 160
// to 359, the second 60 to 159, the third 10 to 59 and the last 0 to 9. A changed order of the
// shares would keep the odds but pick other elements for the same draw.
TEST(RandomWeightElement, DrawsOverTheSumAndTheFirstElementOwnsTheTop) {
    struct Case {
        const char* what;
        size_t count;
        std::vector<int> weights; // empty: none given
        int draw;
        // The exclusive upper end of the draw, which is the sum of the weights in use. With three
        // elements and only the weight 5 given, the other two get 10 each: 5 + 10 + 10 = 25.
        int expectedBound;
        int expected;
    };
    // With {1, 1, 8} the first element owns 9, the second 8 and the third 0 to 7, so a draw of 8
    // gives index 1.
    const Case cases[] = {
        // Four elements without weights: 200, 100, 50 and 10 for the one beyond.
        {"default top", 4, {}, 359, 360, 0},
        {"default first edge", 4, {}, 160, 360, 0},
        {"default second", 4, {}, 159, 360, 1},
        {"default third", 4, {}, 59, 360, 2},
        {"extended fourth", 4, {}, 9, 360, 3},
        {"extended last", 4, {}, 0, 360, 3},
        // Two elements use only 200 and 100, so nothing beyond the second can come out.
        {"two top", 2, {}, 299, 300, 0},
        {"two bottom", 2, {}, 0, 300, 1},
        {"given weights", 3, {1, 1, 8}, 8, 10, 1},
        {"given weights extended", 3, {5}, 0, 25, 2},
        {"weights beyond the elements ignored", 2, {5, 5, 1000}, 9, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> list;
        // Values are the index plus 100, so a helper that returned the index instead of the
        // element would fail.
        for (size_t i = 0; i < c.count; ++i) list.push_back(static_cast<int>(i) + 100);
        // New for each case, so no draw or range carries over from the one before.
        ScriptedRandom random;
        random.draws = {c.draw};
        const int picked = c.weights.empty() ? ExtensionMethods::RandomWeightElement(list)
                                             : ExtensionMethods::RandomWeightElement(list, c.weights);
        EXPECT_EQ(picked, c.expected + 100);
        ASSERT_EQ(random.ranges.size(), 1u);
        EXPECT_EQ(random.ranges[0], std::make_pair(0, c.expectedBound));
    }
}

// Weights whose sum passes 2^31: each element still comes up in proportion to its weight (the
// engine's own generator, seeded, so the shares are the same on every run).
TEST(RandomWeightElement, LargeWeightsKeepTheirShares) {
    struct Case {
        const char* what;
        std::vector<int> weights;
        // The weight divided by the sum: 1.5e9 of 3e9 is 0.5. A weight of 1 between two giants is
        // too small to measure and is written as 0.
        std::vector<double> shares;
    };
    constexpr int intMax = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"three of 1e9", {1'000'000'000, 1'000'000'000, 1'000'000'000}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"two of the largest", {intMax, intMax}, {0.5, 0.5}},
        {"unequal", {1'500'000'000, 500'000'000, 1'000'000'000}, {0.5, 1.0 / 6, 1.0 / 3}},
        {"a tiny one among giants", {intMax, 1, intMax}, {0.5, 0.0, 0.5}},
    };
    // For a share of 0.5 this many draws give a standard deviation of about 0.003, so the
    // tolerance of 0.015 below is about five of them.
    constexpr int draws = 30'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded again for each case, so adding or reordering cases does not change the results of
        // the others.
        Engine::Random::Seed(20240601);
        std::vector<size_t> list(c.weights.size());
        // The elements are their own indices, so the picked value is also the counter to raise.
        for (size_t i = 0; i < list.size(); ++i) list[i] = i;
        std::vector<int> counts(list.size(), 0);
        for (int i = 0; i < draws; ++i) ++counts[ExtensionMethods::RandomWeightElement(list, c.weights)];
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_NEAR(static_cast<double>(counts[i]) / draws, c.shares[i], 0.015) << "element " << i;
    }
}

TEST(RandomBelow, ABoundPastTheIntRangeEndsEvenWithASourceThatAlwaysGivesZero) {
    ScriptedRandom random;
    // This bound does not fit an int, so it cannot be passed to the source as one range. A helper
    // that draws again on unwanted values would hang here if 0 were one of them.
    EXPECT_EQ(ExtensionMethods::Detail::RandomBelow(3'000'000'000ull), 0u);
    // Without this check the loop below would also pass with no draws at all.
    EXPECT_FALSE(random.ranges.empty());
    for (const auto& range : random.ranges) EXPECT_EQ(range, std::make_pair(0, 1 << 16));
}

TEST(RandomWeightElement, EmptyOrMissingListGivesNullWithoutADraw) {
    ScriptedRandom random;
    int record = 0;
    EXPECT_EQ(ExtensionMethods::RandomWeightElement(std::vector<int*>{}), nullptr);
    EXPECT_EQ(ExtensionMethods::RandomWeightElement(static_cast<const std::vector<int*>*>(nullptr)), nullptr);
    EXPECT_EQ(ExtensionMethods::RandomWeightElement(std::vector<int*>{&record}), &record);
    // The one range comes from the list with an element. A draw for an empty list would shift the
    // results that follow under a fixed seed.
    EXPECT_EQ(random.ranges.size(), 1u);
}

TEST(RandomElement, UniformOverTheCount) {
    ScriptedRandom random;
    EXPECT_EQ(ExtensionMethods::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(ExtensionMethods::RandomElement(static_cast<const std::vector<float>*>(nullptr)), 0.0f);
    EXPECT_TRUE(random.ranges.empty());

    // Here the draw is the index itself: 2 picks "c".
    random.draws = {2};
    EXPECT_EQ(ExtensionMethods::RandomElement(std::vector<std::string>{"a", "b", "c"}), "c");
    EXPECT_EQ(random.ranges.back(), std::make_pair(0, 3));
    // The script is used up, so the source gives 0. A single element still costs a draw, over the
    // range 0 to 1.
    EXPECT_EQ(ExtensionMethods::RandomElement(std::vector<int>{7}), 7);
    EXPECT_EQ(random.ranges.back(), std::make_pair(0, 1));
}

class SceneTree : public ::testing::Test {
protected:
    SceneObject* Make(const char* name, SceneObject* parent) { return world.CreateObject(name, parent); }
    // The test framework builds the fixture anew for each test, so names such as "Root" and "X"
    // can be used again.
    Engine::World world;
};

TEST_F(SceneTree, FindRecursivelyPrefersADirectChildThenSearchesDepthFirst) {
    SceneObject* root = Make("Root", nullptr);
    SceneObject* a = Make("A", root);
    SceneObject* deepX = Make("X", Make("A1", a));
    SceneObject* b = Make("B", root);
    SceneObject* bx = Make("X", b);

    // The X under A lies one level deeper than the one under B but wins, because A's branch is
    // searched to its end before B's begins.
    EXPECT_EQ(ExtensionMethods::FindRecursively(root, "X"), deepX);
    EXPECT_EQ(ExtensionMethods::FindRecursively(b, "X"), bx);
    // Added after A and B, yet found first: the direct children are compared before any branch is
    // entered.
    SceneObject* directX = Make("X", root);
    EXPECT_EQ(ExtensionMethods::FindRecursively(root, "X"), directX);
    // A name with slashes is followed as a path from the root, which reaches the deep X in spite
    // of the direct one.
    EXPECT_EQ(ExtensionMethods::FindRecursively(root, "A/A1/X"), deepX);
    EXPECT_EQ(ExtensionMethods::FindRecursively(root, "Missing"), nullptr);
    EXPECT_EQ(ExtensionMethods::FindRecursively(nullptr, "X"), nullptr);

    // The direct match ends the search at this level, so the two deeper ones are left out.
    EXPECT_EQ(ExtensionMethods::FindRecursivelyArray(root, "X"), std::vector<SceneObject*>{directX});
    EXPECT_TRUE(ExtensionMethods::FindRecursivelyArray(nullptr, "X").empty());
}

TEST_F(SceneTree, FindRecursivelyArrayConcatenatesTheChildrensResults) {
    // Root has no child named X, so the search goes into A and then B, and the result follows the
    // order of the children.
    SceneObject* root = Make("Root", nullptr);
    SceneObject* aX = Make("X", Make("A", root));
    SceneObject* b = Make("B", root);
    SceneObject* bX = Make("X", b);
    Make("X", bX); // under a match: not searched, the match stops that branch
    EXPECT_EQ(ExtensionMethods::FindRecursivelyArray(root, "X"), (std::vector<SceneObject*>{aX, bX}));
}

TEST_F(SceneTree, SetLayerReachesEveryDescendant) {
    SceneObject* root = Make("Root", nullptr);
    SceneObject* leaf = Make("Leaf", Make("Mid", root));
    SceneObject* other = Make("Other", nullptr);
    ExtensionMethods::SetLayer(root, 5);
    ExtensionMethods::SetLayer(nullptr, 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(leaf->Layer(), 5);
    // A separate root keeps its layer, so the change stays within the tree it was given.
    EXPECT_EQ(other->Layer(), 0);
}

TEST_F(SceneTree, SetParentResetsScaleAndSetsTheLocalPose) {
    SceneObject* parent = Make("Parent", nullptr);
    SceneObject* item = Make("Item", nullptr);
    // A scale other than 1, so that the reset is visible.
    item->SetLocalScale(glm::vec3(3.0f));
    // The last argument holds angles in degrees about x, y and z.
    ExtensionMethods::SetParent(item, parent, glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(item->Parent(), parent);
    EXPECT_EQ(item->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(item->LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // 90 degrees about y turns the x axis into -z.
    const glm::vec3 turned = item->LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.z, -1.0f, 1e-5f);

    // A null parent takes the item out of its parent, and the local pose returns to zero.
    ExtensionMethods::SetParentEmpty(item, nullptr);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(item->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(glm::angle(item->LocalRotation()), 0.0f, 1e-5f);

    // A refused move (under its own child) changes nothing.
    SceneObject* child = Make("Child", item);
    // A position that a reset would wipe out. It shows that the pose is touched only once the move
    // has succeeded.
    item->SetLocalPosition(glm::vec3(4.0f));
    ExtensionMethods::SetParentEmpty(item, child);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(item->LocalPosition(), glm::vec3(4.0f));
}

class Marker : public Engine::Behaviour {};

TEST_F(SceneTree, GetOrAddAddsOnceAndGetNameSaysNullForGoneObjects) {
    SceneObject* object = Make("Holder", nullptr);
    Marker* first = ExtensionMethods::GetOrAdd<Marker>(object);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ExtensionMethods::GetOrAdd<Marker>(object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(ExtensionMethods::GetOrAdd<Marker>(nullptr), nullptr);

    // A component answers with the name of the object that holds it.
    EXPECT_EQ(ExtensionMethods::GetName(first), "Holder");
    EXPECT_EQ(ExtensionMethods::GetName(static_cast<const Engine::Object*>(nullptr)), "NULL");
    Engine::Ref<Marker> handle(first);
    EXPECT_EQ(ExtensionMethods::GetName(handle), "Holder");
    // Destroys the object and its component at once, so the handle is already empty on the next
    // line. The raw pointer first must not be used from here on.
    world.DestroyImmediate(object);
    EXPECT_EQ(ExtensionMethods::GetName(handle), "NULL");
}

// Carries just an id and a name. Nothing keeps two entities from sharing an id, which the
// dictionary test depends on.
class Entity final : public IEntity {
public:
    Entity(int32_t id, std::string name) : id(id), name(std::move(name)) {}
    int32_t ID() const override { return id; }
    std::string Name() const override { return name; }
    std::string Description() const override { return {}; }
    std::string Icon() const override { return {}; }
    UIItemType ItemType() const override { return UIItemType::None; }

private:
    int32_t id;
    std::string name;
};

TEST(Conversions, ToDicrionaryKeepsTheLaterEntityOfAnId) {
    Entity first(1, "first"), second(1, "second"), other(2, "other");
    // Null is passed over. Then id 1 goes to first, id 2 to other, and second takes over id 1,
    // leaving two entries from four elements.
    const std::vector<const IEntity*> entities{&first, nullptr, &other, &second};
    const auto byId = ExtensionMethods::ToDicrionary(entities);
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.at(1), &second);
    EXPECT_EQ(byId.at(2), &other);
}

TEST(Conversions, ConvertUpAndDownKeepsPositions) {
    Entity a(1, "a"), b(2, "b");
    const std::vector<Entity*> records{&a, nullptr, &b};
    // Null keeps its place, so an index names the same record in both lists. Dropping it would
    // shift b from 2 to 1.
    const std::vector<IEntity*> up = ExtensionMethods::Convert<IEntity>(records);
    EXPECT_EQ(up, (std::vector<IEntity*>{&a, nullptr, &b}));
    EXPECT_EQ(ExtensionMethods::Convert<Entity>(up), records);
    EXPECT_TRUE(ExtensionMethods::Convert<IEntity>(static_cast<const std::vector<Entity*>*>(nullptr)).empty());

    const int numbers[] = {3, 4};
    EXPECT_EQ(ExtensionMethods::ToList(numbers), (std::vector<int>{3, 4}));
}

TEST(Conversions, ConcatTakesAWindowOfLines) {
    const std::vector<std::string> lines{"a", "b", "c", "d"};
    struct Case {
        int start;
        // A max of -1 means all lines and makes start count for nothing: {2, -1} still gives the
        // four lines from "a" on.
        int max;
        const char* expected;
    };
    // A line break stands before each line taken, also the first. A window that runs past the end
    // is cut, so {3, 5} gives just "d", and one that starts at the end gives an empty text.
    const Case cases[] = {
        {0, -1, "\na\nb\nc\nd"}, {2, -1, "\na\nb\nc\nd"}, {1, 2, "\nb\nc"},
        {3, 5, "\nd"},          {4, 1, ""},             {1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.max));
        EXPECT_EQ(ExtensionMethods::Concat(lines, c.start, c.max), c.expected);
    }
    EXPECT_EQ(ExtensionMethods::Concat(nullptr, 0, -1), "");
}

TEST(Geometry, AngleSignedFollowsTheAxis) {
    // From x to y about z is a positive quarter turn. Swapping the two vectors or turning the axis
    // round changes the sign.
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_NEAR(ExtensionMethods::AngleSigned(x, y, z), 90.0f, 1e-4f);
    EXPECT_NEAR(ExtensionMethods::AngleSigned(y, x, z), -90.0f, 1e-4f);
    EXPECT_NEAR(ExtensionMethods::AngleSigned(x, y, -z), -90.0f, 1e-4f);
    // Opposite vectors have a zero cross product, which gives no side to take the sign from; the
    // expected answer is +180, not -180.
    EXPECT_NEAR(ExtensionMethods::AngleSigned(x, -x, z), 180.0f, 1e-4f);
    EXPECT_NEAR(ExtensionMethods::AngleSigned(x, x, z), 0.0f, 1e-4f);
}

} // namespace
