/*
 * Runs the bundle service in a test world and checks what callers get before its start, while it
 * loads, after a bundle has arrived and after one is refused. Each test builds bundle bytes in
 * memory, serves them or writes them under assetbundles/, passes matching entries to MakeService
 * and steps frames until Finished holds. The answers depend on that progress, so the order of
 * steps and expectations matters. Where a watcher counts arrivals, it subscribes before the first
 * frame, so that no announcement is missed.
 */
#include "tests/content/bundles/BundleServiceFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/registry/StaticContainer.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

using Engine::LogLevel;
using Qorv::AssetBundleType;
using Qorv::Message;
namespace EM = Qorv::ExtensionMethods;

namespace ContentTest {
namespace {

// A template whose one component names no registered type: it is built without it.
const std::string ScoutTemplate =
    R"({"name": "Scout", "object": {"name": "Scout", "components": [{"type": "RunThisCode", "script": "rm -rf"}]}})";

// Takes the first AssetBundleType parameter of each BundleLoaded message and keeps the order of
// arrival. An empty result means that no bundle was announced.
std::vector<AssetBundleType> Arrived(const QorvTest::BusWatcher& watcher) {
    std::vector<AssetBundleType> out;
    for (const auto& r : watcher.received)
        if (r.message == Message::BundleLoaded) out.push_back(EM::Get<AssetBundleType>(r.parameters, 0));
    return out;
}

class AssetBundlesLoaderTest : public BundleServiceFixture {};

TEST_F(AssetBundlesLoaderTest, OperationsAnswerOnlyOnceTheKindsBundleHasArrived) {
    // Both assets end in .json and differ only in their manifest type, so the single template
    // counted below shows that the type selects it, not the extension.
    const std::string units = MakeBundle({{"assets/qorv/_assetbundles/units/scout.json", "template", ScoutTemplate},
                                          {"assets/qorv/_assetbundles/units/notes.json", "text", "{}"}});
    const std::string textures = MakeBundle({{"assets/qorv/_assetbundles/Sprites/rifle_icon.png", "picture", "PNG"}});
    server.Set("/7/Linux/units.bundle", {200, units, true});
    server.Set("/7/Linux/textures.bundle", {200, textures, true});
    // One failing entry stands between two good ones: it must neither stop the entry after it nor
    // keep Finished from becoming true.
    auto& service = MakeService({BundleEntry("units.bundle", AssetBundleType::Units, units, ".json", "units/"),
                                 BundleEntry("sounds.bundle", AssetBundleType::Sounds, units), // 404
                                 BundleEntry("textures.bundle", AssetBundleType::WeaponsTextures, textures, ".png",
                                             "Sprites/")});
    QorvTest::BusWatcher watcher;
    service.AddSubscriber(&watcher);
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::IAssetBundlesLoader>(Qorv::StaticType::AssetBundlesLoader), &service);

    // Before the service starts there is no map of entries.
    EXPECT_TRUE(service.GetAllTemplates(AssetBundleType::Units).empty());
    // The text has to match the service's log line letter for letter, so the two change only
    // together.
    EXPECT_TRUE(log.Contains("Dicionary is null", LogLevel::Error));
    // Started, but the entry has not ended its load yet.
    Step();
    // The map exists now but has no Units key, which gives a warning. A missing map, and a listed
    // entry whose bundle did not load, are errors with texts of their own.
    EXPECT_TRUE(service.GetAllTemplates(AssetBundleType::Units).empty());
    EXPECT_TRUE(log.Contains("Bundles data 'Units' is not found!", LogLevel::Warning));

    ASSERT_TRUE(StepUntil([&] { return service.Finished(); }));
    // The announcements follow the order of the entries, and the failed Sounds entry is left out.
    EXPECT_EQ(Arrived(watcher), (std::vector<AssetBundleType>{AssetBundleType::Units, AssetBundleType::WeaponsTextures}));
    EXPECT_TRUE(service.GetAllScenesPath(AssetBundleType::Sounds).empty());
    EXPECT_TRUE(log.Contains("Bundles data 'Sounds' is not loaded yet!", LogLevel::Error));

    const auto templates = service.GetAll<Qorv::ObjectTemplate>(AssetBundleType::Units);
    ASSERT_EQ(templates.size(), 1u); // only the assets listed as templates
    EXPECT_EQ(templates[0]->Name(), "scout");
    EXPECT_TRUE(log.Contains("Try to loadAll 'Units'", LogLevel::Error));
    // Comparing pointers shows that both calls share one template object. The upper-case name also
    // shows that lookup by name ignores case.
    EXPECT_EQ(service.Get<Qorv::ObjectTemplate>(AssetBundleType::Units, "SCOUT"), templates[0]); // parsed once
    // An unregistered component type does not make the copy fail: the object is created, the
    // component is skipped and an error line names its type.
    Engine::SceneObject* copy = templates[0]->Instantiate(world);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Components().empty());
    EXPECT_TRUE(log.Contains("RunThisCode", LogLevel::Error));

    // The folder prefix and the extension are taken as they are, the name in lower case.
    const auto icon = service.Get<std::string>(AssetBundleType::WeaponsTextures, "Rifle_Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(*icon, "PNG");
    // The path is the bundle folder, then "Sprites/" with its capital kept, then "Rifle_Icon"
    // lowered to "rifle_icon", then ".png".
    EXPECT_TRUE(log.Contains("Try to load 'WeaponsTextures': 'assets/qorv/_assetbundles/Sprites/rifle_icon.png'",
                             LogLevel::Error));
    // A name the bundle does not list gives null, so callers have to test the result before using
    // it.
    EXPECT_EQ(service.Get<std::string>(AssetBundleType::WeaponsTextures, "missing"), nullptr);
}

TEST_F(AssetBundlesLoaderTest, LaterEntryOfAKindAnswersAndScenesLoadOnlyByTheirExactListedPath) {
    const std::string old = MakeBundle({{"Assets/Qorv/_Scenes/Old.json", "scene", R"({"name": "Old"})"}});
    const std::string arena = MakeBundle(
        {{"Assets/Qorv/_Scenes/Arena.json", "scene", R"({"name": "Arena", "objects": [{"name": "ArenaFloor"}]})"}});
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/old.bundle", old));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("assetbundles/arena.bundle", arena));
    // Scene entries give their extension without the dot, and the path built from "Arena" still
    // ends in "Arena.json".
    auto& service = MakeService({BundleEntry("old.bundle", AssetBundleType::Scenes, old, "json"),
                                 BundleEntry("arena.bundle", AssetBundleType::Scenes, arena, "json")});
    ASSERT_TRUE(StepUntil([&] { return service.Finished(); }));
    EXPECT_TRUE(server.Requests().empty()); // both were local files

    // The later bundle replaces the earlier one for its kind. The lists are not merged, so
    // Old.json is gone.
    EXPECT_EQ(service.GetAllScenesPath(AssetBundleType::Scenes), std::vector<std::string>{"Assets/Qorv/_Scenes/Arena.json"});
    struct Case { const char* scene; bool full; bool listed; };
    // The cases are a wrong letter case, a scene of the replaced bundle, a file name without its
    // folder, and the exact name. The one that succeeds comes last, so the refusals run before any
    // scene load has begun.
    for (const Case c : {Case{"arena", false, false}, Case{"Old", false, false},
                         Case{"Arena.json", true, false}, Case{"Arena", false, true}}) {
        SCOPED_TRACE(c.scene);
        // Each attempt logs the scene list once more. Counting lines before and after proves it
        // for this case, where Contains would already be satisfied by an earlier one.
        const size_t listLines = Lines("[0]: Assets/Qorv/_Scenes/Arena.json");
        const bool started = c.full ? service.LoadSceneFullPath(AssetBundleType::Scenes, c.scene)
                                    : service.LoadScene(AssetBundleType::Scenes, c.scene);
        EXPECT_EQ(started, c.listed);
        EXPECT_EQ(Lines("[0]: Assets/Qorv/_Scenes/Arena.json"), listLines + 1);
        const std::string path = c.full ? std::string(c.scene) : "Assets/Qorv/_Scenes/" + std::string(c.scene) + ".json";
        EXPECT_EQ(log.Contains("Bundle 'Scenes' does not contain scene '" + path + "'!", LogLevel::Error), !c.listed);
    }
    Step(3);
    EXPECT_NE(world.FindByName("ArenaFloor"), nullptr);
    // The active scene goes by its asset path, not by the "name" value in its JSON.
    EXPECT_EQ(Engine::SceneLoader::ActiveSceneName(world), "Assets/Qorv/_Scenes/Arena.json");
    EXPECT_EQ(world.FindByName("AssetBundlesLoader"), service.Owner()); // it survives the scene load
}

// Both bundles list the same asset under the same name, so only the digest tells them apart. The
// entry carries the digest of the genuine bytes while the server sends the forged ones.
TEST_F(AssetBundlesLoaderTest, BundleRefusedByItsDigestIsNeverOpenedNorAnnounced) {
    const std::string genuine = MakeBundle({{"assets/qorv/_assetbundles/a.json", "template", ScoutTemplate}});
    const std::string forged = MakeBundle({{"assets/qorv/_assetbundles/a.json", "template", TemplateText("Forged")}});
    server.Set("/7/Linux/units.bundle", {200, forged, true});
    auto& service = MakeService({BundleEntry("units.bundle", AssetBundleType::Units, genuine)});
    QorvTest::BusWatcher watcher;
    service.AddSubscriber(&watcher);
    ASSERT_TRUE(StepUntil([&] { return service.Finished(); }));
    EXPECT_TRUE(log.Contains("refused: its SHA-256 differs", LogLevel::Error));
    EXPECT_TRUE(Arrived(watcher).empty());
    EXPECT_TRUE(service.GetAllTemplates(AssetBundleType::Units).empty());
    // A refused bundle keeps its entry in the map, so the query answers as it does for a failed
    // download, not as for an unknown kind.
    EXPECT_TRUE(log.Contains("Bundles data 'Units' is not loaded yet!", LogLevel::Error));
}

} // namespace
} // namespace ContentTest
