// The content pipeline of a battle from end to end: bundles served by a loopback server are
// downloaded and checked, the spawners take their templates once the bundle has arrived, and a
// level request loads the bundle's scene with its progress, where the spawners place copies.

#include "tests/content/bundles/BundleServiceFixture.h"

#include "content/scenes/MapEntity.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ScenesFromBundles.h"
#include "content/spawns/SceneObjectsLoader.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMapEntity.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"

#include <gtest/gtest.h>

using Engine::LogLevel;
using Qorv::AssetBundleType;
using Qorv::Message;
namespace EM = Qorv::ExtensionMethods;

namespace ContentTest {
namespace {

/// The UI service's stand-in: the sender of the page messages.
class PagesUI : public Qorv::StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
};

class BundlePipelineTest : public BundleServiceFixture {};

TEST_F(BundlePipelineTest, DownloadedBundlesFeedTheSpawnersAndTheLevelLoad) {
    const std::string units = MakeBundle({{"assets/qorv/_assetbundles/units/scout.json", "template", TemplateText("Scout")}});
    const std::string arenaScene = R"({"name": "Arena", "objects": [
        {"name": "Spawns", "children": [{"name": "A", "position": [1.0, 0.0, 2.0]}, {"name": "B"},
                                        {"name": "Off", "active": false}]}]})";
    const std::string scenes = MakeBundle({{"Assets/Qorv/_Scenes/Arena.json", "scene", arenaScene}});
    server.Set("/7/Linux/units.bundle", {200, units, false});
    server.Set("/7/Linux/scenes.bundle", {200, scenes, true});

    auto* ui = Create<PagesUI>("UI");
    auto& bundles = MakeService({BundleEntry("units.bundle", AssetBundleType::Units, units),
                                 BundleEntry("scenes.bundle", AssetBundleType::Scenes, scenes, "json")});
    auto* scenesService = Create<Qorv::ScenesFromBundles>("Scenes");
    auto* spawner = Create<Qorv::SceneObjectsLoader>("Spawner");
    spawner->Owner()->SetSurvivesSceneLoad(true);
    spawner->spawnsParentName = "Spawns";
    spawner->assetBundleType = AssetBundleType::Units;
    spawner->probability = 1.0f;
    QorvTest::BusWatcher watcher;
    scenesService->AddSubscriber(&watcher);
    Step(); // everything has started and subscribed

    // The first base page comes before the bundle: nothing to take yet.
    ui->Event(Message::SetPage, {Qorv::Page::Base});
    EXPECT_TRUE(spawner->Container().empty());
    EXPECT_TRUE(log.Contains("Bundles data 'Units' is not found!", LogLevel::Warning));

    ASSERT_TRUE(StepUntil([&] { return bundles.Finished(); }));
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /7/Linux/units.bundle", "GET /7/Linux/scenes.bundle"}));
    ASSERT_EQ(spawner->Container().size(), 1u); // fetched again on BundleLoaded
    EXPECT_EQ(spawner->Container()[0]->Name(), "scout");

    // A request without a scene draws among the bundle's scenes and loads it.
    scenesService->Reaction(Message::LoadLevelRequest, {});
    std::vector<float> progress;
    for (const auto& r : watcher.received)
        if (r.message == Message::LevelLoading) progress.push_back(EM::Get<float>(r.parameters, 0));
    EXPECT_EQ(progress, (std::vector<float>{0.85f, 0.95f}));
    EXPECT_EQ(watcher.Count(Message::ToBattle), 0u);
    ASSERT_TRUE(StepUntil([&] { return watcher.Count(Message::LevelLoaded) == 1; }, 10));
    ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::LevelLoading, Message::LevelLoading,
                                                        Message::LevelLoading, Message::LevelLoaded}));
    EXPECT_EQ(EM::Get<float>(watcher.received[2].parameters, 0), 1.0f);
    const auto& loaded = watcher.received[3].parameters;
    EXPECT_EQ(EM::Get<int32_t>(loaded, 0), 0);
    EXPECT_EQ(EM::Get<std::string>(loaded, 0), "Assets/Qorv/_Scenes/Arena.json");
    EXPECT_TRUE(EM::Get<bool>(loaded, 0));
    EXPECT_EQ(EM::Get<Qorv::IMapEntity*>(loaded, 0), scenesService->CurrentMap());
    EXPECT_FALSE(log.Contains("is absent in maps", LogLevel::Error));

    // The spawner heard LevelLoaded through the scene service: one copy per active spawn point.
    Step(2);
    std::vector<Engine::SceneObject*> copies;
    for (Engine::SceneObject* root : world.Roots())
        if (root->Name() == "scout") copies.push_back(root);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Position(), glm::vec3(1.0f, 0.0f, 2.0f));
}

} // namespace
} // namespace ContentTest
