/*
 * Checks how a loader gets pick-up templates from a bundle service and puts copies of them at the
 * active children of a named parent. The first base page makes it fetch its templates, and after
 * that a bundle of its own kind makes it fetch again. A spawn collects the active points anew,
 * makes a draw for them against the probability, and gives the winners a copy. The tests share two
 * templates and ten points, and integer draws stay at their lower bound, so the first template,
 * Coin, is the one picked.
 */
#include "tests/content/ContentFixture.h"

#include "content/spawns/IBundleTemplates.h"
#include "content/spawns/BonusesLoader.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/registry/StaticBehaviour.h"
#include "content/bundles/AssetBundlesLoader.h"
#include "content/lines/Lines.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ContentTest {
namespace {

using namespace Qorv;
using Engine::SceneObject;

/// A bundle service that hands out the templates the test puts in, and counts the fetches.
class FakeBundles : public StaticBehaviour, public IBundleTemplates {
public:
    std::map<AssetBundleType, std::vector<std::shared_ptr<const ObjectTemplate>>> bundles;
    // Counts requests, including those that find nothing, so a test can tell a repeated fetch from
    // a list that merely stayed the same.
    int fetches = 0;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    // The list is returned by value, so a test can change bundles later without touching what the
    // loader already holds.
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override {
        ++fetches;
        auto it = bundles.find(type);
        return it == bundles.end() ? std::vector<std::shared_ptr<const ObjectTemplate>>{} : it->second;
    }
};

/// The UI service's stand-in: a sender of the page messages.
class FakeUI : public StaticBehaviour {
public:
    // The key matters: one test sends LevelLoaded by StaticType::UI instead of through this
    // object.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
};

/// Draws floats from a list (then its last entry again) and integers at their lower bound.
class ScriptedDraws : public Engine::IRandomSource {
public:
    std::vector<float> values;
    size_t next = 0;
    int Range(int min, int) override { return min; }
    float Range(float, float) override {
        // An empty list gives 0, which wins against any probability from 0 up. The check also
        // keeps size() - 1 from wrapping around below.
        if (values.empty()) return 0.0f;
        return values[std::min(next++, values.size() - 1)];
    }
};

class SceneObjects : public ContentFixture {
protected:
    void SetUp() override {
        Write("Bonus/Coin.json", TemplateText("Coin"));
        Write("Bonus/Gem.json", TemplateText("Gem"));
        // The replaced source is kept for TearDown, since draws does not outlive the fixture.
        previous = Engine::Random::SetSource(&draws);
        ui = Create<FakeUI>("UI");
        bundles = Create<FakeBundles>("Bundles");
        // Coin must stay first: integer draws return their lower bound, so index 0 is what a spawn
        // picks.
        bundles->bundles[AssetBundleType::PickUps] = {Template("Bonus/Coin"), Template("Bonus/Gem")};
        loader = Create<BonusesLoader>("Bonuses");
        loader->spawnsParentName = "Points";
        loader->assetBundleType = AssetBundleType::PickUps;
        points = world.CreateObject("Points");
        for (int i = 0; i < 10; ++i) {
            SceneObject* point = world.CreateObject("Point" + std::to_string(i), points);
            // The x coordinate equals the point's index, so a copy's position tells which point it
            // came from.
            point->SetLocalPosition(glm::vec3(static_cast<float>(i), 1.0f, 0.0f));
        }
        // The loader's settings and the points are all in place before this first frame.
        Step();
    }
    void TearDown() override { Engine::Random::SetSource(previous); }

    static std::shared_ptr<const ObjectTemplate> Template(const std::string& path) {
        return std::shared_ptr<const ObjectTemplate>(ObjectTemplate::Load(path));
    }
    /// Root objects with the name.
    size_t Copies(const std::string& name) const {
        size_t n = 0;
        for (const SceneObject* root : world.Roots()) n += root->Name() == name && !root->IsDestroying() ? 1 : 0;
        return n;
    }
    void ShowBase() { ui->Event(Message::SetPage, MessageParameters(Page::Base)); }

    ScriptedDraws draws;
    Engine::IRandomSource* previous = nullptr;
    FakeUI* ui = nullptr;
    FakeBundles* bundles = nullptr;
    BonusesLoader* loader = nullptr;
    SceneObject* points = nullptr;
};

TEST_F(SceneObjects, EachActivePointWinsItsDrawAgainstTheProbability) {
    struct Case {
        float probability;
        std::vector<float> draws;
        size_t copies;
    };
    // A draw wins when it is at most the probability. In the first case 0.1, 0.5, 0.0, 0.3 and 0.2
    // win, so 5 copies; 0.51 loses. With 1.0 all ten win. With 0.0 only the two exact zeros do.
    const Case cases[] = {
        {0.5f, {0.1f, 0.9f, 0.5f, 0.51f, 0.0f, 1.0f, 0.3f, 0.7f, 0.2f, 0.8f}, 5},
        {1.0f, {1.0f}, 10},
        {0.0f, {0.0f, 0.1f, 0.0f, 1.0f}, 2},
    };
    // The templates have to be fetched before any spawn, and the base page does that once for all
    // cases.
    ShowBase();
    for (const Case& c : cases) {
        // The roots are copied first because destroying an object changes the world's own list.
        for (SceneObject* copy : std::vector<SceneObject*>(world.Roots()))
            if (copy->Name() == "Coin") world.DestroyImmediate(copy);
        loader->probability = c.probability;
        draws.values = c.draws;
        // The source remembers its place in the list, so it is rewound for each case.
        draws.next = 0;
        // Short lists are filled up to one draw per point with 1.0, which loses unless the
        // probability is 1.
        if (c.draws.size() < 10) draws.values.resize(10, 1.0f);
        ExtensionsBase::Event(StaticType::UI, Message::LevelLoaded, MessageParameters());
        EXPECT_EQ(Copies("Coin"), 0u) << "the spawn waits one frame";
        Step();
        EXPECT_EQ(Copies("Coin"), c.copies) << "probability " << c.probability;
    }
    // The log is not cleared between cases, so the count is the sum of them: 5 + 10 + 2 = 17.
    EXPECT_EQ(Lines("Prepare Bonus to pick up! Coin"), 17u);
    EXPECT_EQ(Lines("[<color=yellow>Coin</color>] instantiated asset"), 17u);
}

TEST_F(SceneObjects, InactivePointsAndAHiddenParentGetNothing) {
    ShowBase();
    loader->probability = 1.0f;
    draws.values = {0.0f};
    points->Children()[3]->SetActive(false);
    points->Children()[7]->SetActive(false);
    // A direct call spawns at once, without the one-frame wait that follows LevelLoaded.
    loader->Spawn();
    EXPECT_EQ(Copies("Coin"), 8u);
    EXPECT_EQ(loader->Spawners().size(), 8u);
    // The children keep their own active flags, but a hidden parent hides them all. The list of
    // spawners must be rebuilt as empty, and the 8 copies are those of the first spawn.
    points->SetActive(false);
    loader->Spawn();
    EXPECT_EQ(Copies("Coin"), 8u);
    EXPECT_TRUE(loader->Spawners().empty());
    EXPECT_EQ(loader->GetRandomSpawn(), nullptr);
}

TEST_F(SceneObjects, ACopyTakesThePointsPlaceAndScaleButStaysAtTheRoot) {
    SceneObject* point = points->Children()[2];
    point->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    point->SetLocalScale(glm::vec3(2.0f));
    // Moving the parent separates world from local position: (2, 1, 0) under (0, 0, 5) must give a
    // copy at (2, 1, 5). A copy at the root that took the local values would end at z = 0.
    points->SetLocalPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    auto coin = Template("Bonus/Coin");
    SceneObject* copy = loader->InstantiateModel(*coin, point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->Name(), "Coin");
    const glm::vec3 position = copy->Position();
    EXPECT_FLOAT_EQ(position.x, 2.0f);
    EXPECT_FLOAT_EQ(position.y, 1.0f);
    EXPECT_FLOAT_EQ(position.z, 5.0f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(copy->Rotation(), point->Rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(copy->LocalScale(), glm::vec3(2.0f));
}

TEST_F(SceneObjects, ModelIndicesAreCheckedAgainstBothBoundsAndAnEmptyList) {
    const auto templates = bundles->bundles[AssetBundleType::PickUps];
    SceneObject* point = points->Children()[0];
    // A negative index is refused with a log line and no copy.
    EXPECT_EQ(loader->InstantiateModel(-1, point, templates), nullptr);
    EXPECT_EQ(Lines("Try to choose incorrect unit model '-1'"), 1u);
    EXPECT_EQ(loader->InstantiateModel(0, point, {}), nullptr);
    EXPECT_EQ(Lines("Try to choose incorrect unit model '0/0'"), 1u);
    // An index past the end is logged as well, but still gives a copy. The name Coin shows that it
    // falls back to the first template; clamping to the last would give Gem.
    SceneObject* past = loader->InstantiateModel(5, point, templates);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->Name(), "Coin");
    EXPECT_EQ(Lines("Try to choose incorrect unit model '5/2'"), 1u);
    SceneObject* second = loader->InstantiateModel(1, point, templates);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Gem");
}

TEST_F(SceneObjects, TemplatesComeOnTheFirstBasePageAndAgainWhenTheirBundleArrives) {
    bundles->bundles.clear(); // the bundle has not arrived yet
    ui->Event(Message::SetPage, MessageParameters(Page::Settings));
    EXPECT_FALSE(loader->Loaded());
    // A bundle before the first base page changes nothing: that page fetches.
    bundles->Event(Message::BundleLoaded, MessageParameters(AssetBundleType::PickUps));
    // Neither another page nor an early bundle message may reach the bundle service.
    EXPECT_EQ(bundles->fetches, 0);
    ShowBase();
    // Loaded tells that the fetch was made, not that it found anything: the list is still empty
    // here. That is why the second base page does not try again.
    EXPECT_TRUE(loader->Loaded());
    EXPECT_TRUE(loader->Container().empty());
    ShowBase();
    EXPECT_EQ(bundles->fetches, 1) << "a second base page does not fetch again";

    // Only the service's content changes here; the loader learns of it from the bundle message for
    // its own kind.
    bundles->bundles[AssetBundleType::PickUps] = {Template("Bonus/Gem")};
    bundles->Event(Message::BundleLoaded, MessageParameters(AssetBundleType::Units));
    EXPECT_TRUE(loader->Container().empty()) << "another kind's bundle is not this loader's";
    bundles->Event(Message::BundleLoaded, MessageParameters(AssetBundleType::PickUps));
    ASSERT_EQ(loader->Container().size(), 1u);
    loader->probability = 1.0f;
    draws.values = {0.0f};
    loader->Spawn();
    EXPECT_EQ(Copies("Gem"), 10u);
}

TEST_F(SceneObjects, WithoutABundleServiceTheListStaysEmptyAndWinnersGetNothing) {
    // The bundles pointer dangles from here on and must not be used in the rest of the test.
    world.DestroyImmediate(bundles->Owner());
    ShowBase();
    EXPECT_TRUE(loader->Loaded());
    EXPECT_TRUE(loader->Container().empty());
    loader->probability = 1.0f;
    draws.values = {0.0f};
    loader->Spawn();
    // All ten points are still collected and win their draws, but with no template to copy nothing
    // is made.
    EXPECT_EQ(loader->Spawners().size(), 10u);
    EXPECT_EQ(Copies("Coin") + Copies("Gem"), 0u);
}

} // namespace
} // namespace ContentTest
