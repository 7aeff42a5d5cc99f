/*
 * Exercises the scene service from request to loaded map. Map records written as JSON form its
 * list, a request or a console cheat goes in, and a watcher on the bus records which messages come
 * out and in what order. For a synchronous request the base service announces the map but loads
 * nothing, while the bundle variant passes it to a fake bundle service; an asynchronous request
 * runs over several frames. Random draws are scripted so that the drawn map is known. The random
 * source and the development flag are global, so setup replaces them and teardown puts them back.
 */
#include "content/scenes/IScenesBundle.h"
#include "content/scenes/MapEntity.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ScenesFromBundles.h"
#include "core/types/Cheat.h"
#include "core/program/DevelopmentBuild.h"
#include "core/bus/Message.h"
#include "core/registry/StaticContainer.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/IRandomSource.h"
#include "engine/Random.h"
#include "tests/content/ContentFixture.h"
#include "content/bundles/AssetBundlesLoader.h"
#include "content/lines/Lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Qorv::Cheat;
using Qorv::IMapEntity;
using Qorv::Message;
using Qorv::MessageParameters;
namespace EM = Qorv::ExtensionMethods;

namespace {

// Gives the scripted integer draws in turn (then 0).
class ScriptedRandom : public Engine::IRandomSource {
public:
    std::vector<int> draws;
    // The bounds of the integer draws, in order, so a test can check how many maps were offered.
    std::vector<std::pair<int, int>> asked;
    int Range(int min, int max) override {
        asked.emplace_back(min, max);
        // With the script used up, the lower bound is returned, which picks the first entry of a
        // list. Scripted values are handed out as they are, without a check against the range.
        if (draws.empty()) return min;
        const int v = draws.front();
        draws.erase(draws.begin());
        return v;
    }
    float Range(float min, float) override { return min; }
};

// The asset bundle service as the bundle scene service sees it: lists scene names and loads the
// scene documents it holds in memory.
class FakeBundles : public Qorv::StaticBehaviour, public Qorv::IScenesBundle {
public:
    // Takes the registry place of the asset bundle service, so that whoever asks for that type
    // gets this fake.
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    std::vector<std::string> GetAllScenesPath(Qorv::AssetBundleType type) override {
        return type == Qorv::AssetBundleType::Scenes ? names : std::vector<std::string>{};
    }
    bool LoadSceneFullPath(Qorv::AssetBundleType, const std::string& sceneName) override {
        // Noted before the load, so the name is on record even if the load fails. The document
        // built next holds a name and no objects, and the result is true only when the load
        // counted no errors.
        asked.push_back(sceneName);
        Engine::ValueDict doc{{"name", Engine::Value(sceneName)}};
        return Engine::SceneLoader::LoadSceneFromDocument(*GetWorld(), sceneName, doc, "bundle/" + sceneName)
            ->ErrorCount() == 0;
    }
    std::vector<std::string> names;
    std::vector<std::string> asked;
};

// Builds the text of one map record. The path goes in unescaped, so it must not contain quotes or
// backslashes. A battle map gets type 4 and any other map type 2, which is the one the tests look
// up as Hangar.
std::string MapJson(int id, const std::string& path, bool battle, bool available = true) {
    return R"({"title": "maps.)" + path + R"(", "id": )" + std::to_string(id) + R"(, "path": ")" + path +
           R"(", "isBattle": )" + (battle ? "true" : "false") + R"(, "mapType": )" + (battle ? "4" : "2") +
           R"(, "isAvailable": )" + (available ? "true" : "false") + "}";
}

// Picks the progress values out of the received messages in order of arrival, leaving the other
// messages out.
std::vector<float> Progress(const QorvTest::BusWatcher& watcher) {
    std::vector<float> out;
    for (const auto& r : watcher.received)
        if (r.message == Message::LevelLoading) out.push_back(EM::Get<float>(r.parameters, 0));
    return out;
}

} // namespace

class ScenesTest : public ContentTest::ContentFixture {
protected:
    void SetUp() override {
        previousRandom = Engine::Random::SetSource(&random);
        wasDevelopment = Qorv::IsDevelopmentBuild();
        Qorv::SetDevelopmentBuild(true);
        // Maps 1 and 2 are available battle maps, 3 is an unavailable one, 4 the hangar.
        Write("Entities/Maps/a_desert.json", MapJson(1, "Desert", true));
        Write("Entities/Maps/b_city.json", MapJson(2, "CityRuins", true));
        Write("Entities/Maps/c_closed.json", MapJson(3, "Closed", true, false));
        Write("Entities/Maps/d_hangar.json", MapJson(4, "Hangar", false));
        Write("scenes/Desert.json", R"({"name": "Desert", "objects": [{"name": "Sand"}]})");
        Write("scenes/Stray.json", R"({"name": "Stray", "objects": []})");
    }
    void TearDown() override {
        // The scripted source is a member of the fixture; if it stayed installed, the global
        // source would point to a destroyed object after the test.
        Engine::Random::SetSource(previousRandom);
        Qorv::SetDevelopmentBuild(wasDevelopment);
    }

    template <class T = Qorv::Scenes>
    T& MakeScenes(const std::string& folder = "Entities/Maps") {
        Engine::SceneObject* object = world.CreateObject("Scenes");
        // Inactive while the component is added, so that the map folder is set before activation
        // brings the service to life. Without this the service could start with its default
        // folder.
        object->SetActive(false);
        auto* scenes = object->AddComponent<T>();
        scenes->mapsPath = folder;
        object->SetActive(true);
        scenes->AddSubscriber(&watcher);
        Step(); // started: subscribed to the console
        return *scenes;
    }

    void Request(Qorv::Scenes& scenes, MessageParameters parameters = {}) {
        // Calls the handler directly, so the messages of a synchronous request are already in the
        // watcher when this returns.
        scenes.Reaction(Message::LoadLevelRequest, parameters);
    }
    // Sent as an event of the console service, so it arrives only once the scene service has
    // subscribed; the frame stepped in MakeScenes sees to that.
    void Console(float value, Cheat cheat) { console->Event(Message::Cheat, {cheat, value, std::string()}); }

    ScriptedRandom random;
    Engine::IRandomSource* previousRandom = nullptr;
    bool wasDevelopment = false;
    QorvTest::BusWatcher watcher;
    // Created together with the fixture's members, so the console is there before any scene
    // service starts and looks for it.
    QorvTest::TestService* console = Create<QorvTest::TestService>("Console", Qorv::StaticType::Console);
};

TEST_F(ScenesTest, RequestWithoutNameDrawsAmongAvailableBattleMapsAndTheBaseLoadsNoScene) {
    auto& scenes = MakeScenes();
    EXPECT_EQ(Qorv::StaticContainer::Get<Qorv::ISceneManager>(Qorv::StaticType::SceneManager), &scenes);
    ASSERT_EQ(scenes.Maps().size(), 4u);
    EXPECT_EQ(scenes.CurrentMap()->Path(), "Desert"); // the first map until a scene loads
    EXPECT_TRUE(scenes.InBattle());
    ASSERT_EQ(scenes.GetMapsByType(Qorv::MapType::Hangar).size(), 1u);

    struct Case { int draw; const char* scene; };
    for (const Case c : {Case{0, "Desert"}, Case{1, "CityRuins"}}) {
        SCOPED_TRACE(c.scene);
        watcher.received.clear();
        // One scripted value per round: 0 picks the first available battle map, 1 the second.
        random.draws = {c.draw};
        random.asked.clear();
        Request(scenes);
        EXPECT_EQ(scenes.BattleScenes(), (std::vector<std::string>{"Desert", "CityRuins"}));
        // The upper bound is exclusive: with two available battle maps the range is 0 to 2, and
        // only 0 and 1 can be drawn. Closed and Hangar are not on offer.
        ASSERT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
        ASSERT_EQ(watcher.Messages(), (std::vector<Message>{Message::ToBattle, Message::LevelLoading, Message::LevelLoading}));
        // The index counts among values of the asked type. Both the name and the map pointer are
        // therefore at index 0, although they travel in the same parameter list.
        EXPECT_EQ(EM::Get<std::string>(watcher.received[0].parameters, 0), c.scene);
        const IMapEntity* map = EM::Get<IMapEntity*>(watcher.received[0].parameters, 0);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->Path(), c.scene);
        EXPECT_EQ(Progress(watcher), (std::vector<float>{0.85f, 0.95f}));
        // A few frames are stepped so that a load put off to a later frame would show up too.
        Step(3);
        EXPECT_EQ(world.FindByName("Sand"), nullptr); // no scene was loaded
    }
    EXPECT_TRUE(log.Contains("LoadLevelRequest: ", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("a synchronous request for 'Desert' loads no scene", Engine::LogLevel::Error));
}

TEST_F(ScenesTest, LookupsIgnoreCaseAndTheFirstOfTwoSamePathsWins) {
    // This file sorts after a_desert.json, so the record with ID 9 is the later of the two and ID
    // 1 is the one expected below.
    Write("Entities/Maps/e_desert_again.json", MapJson(9, "DESERT", true));
    auto& scenes = MakeScenes();
    for (const char* name : {"desert", "DESERT", "Desert", "dEsErT"}) {
        SCOPED_TRACE(name);
        const IMapEntity* map = scenes.GetMapEntity(name);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->ID(), 1);
    }
    watcher.received.clear();
    Request(scenes, {std::string("cityruins")});
    EXPECT_EQ(watcher.Count(Message::ToBattle), 1u);
    Request(scenes, {std::string("hangar")}); // not a battle map: no ToBattle, still the progress
    EXPECT_EQ(watcher.Count(Message::ToBattle), 1u);
    // Two progress posts for each of the two requests so far. The unknown name that follows adds
    // none, so the count is still 4 at the end.
    EXPECT_EQ(watcher.Count(Message::LevelLoading), 4u);
    Request(scenes, {std::string("Nowhere")});
    EXPECT_TRUE(log.Contains("Scene by name 'Nowhere' is not found!", Engine::LogLevel::Error));
    EXPECT_EQ(watcher.Count(Message::LevelLoading), 4u);
}

TEST_F(ScenesTest, SetMapRestrictsTheDrawToOneBattleMap) {
    auto& scenes = MakeScenes();
    struct Case { float value; int32_t mapId; std::optional<std::string> drawn; };
    // The rows run in order on one service, each value replacing the filter left by the row
    // before. The last row shows that drawing works again after three empty results: the random
    // script is empty, so the draw gives 0, the first of Desert and CityRuins.
    const Case cases[] = {
        {1.9f, 1, "Desert"},         // truncated toward zero
        {2.0f, 2, "CityRuins"},
        {3.7f, 3, std::nullopt},     // not available
        {4.0f, 4, std::nullopt},     // not a battle map
        {-0.5f, 0, std::nullopt},    // truncates to 0: no map has ID 0
        {-1.0f, -1, "Desert"},       // the filter lifted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Console(c.value, Cheat::SetMap);
        EXPECT_EQ(scenes.MapId(), c.mapId);
        EXPECT_EQ(scenes.GetRandomMap(), c.drawn);
    }
    // Restricts the draw to map 3, which is unavailable. The request then has no candidate, its
    // name stays empty, and it ends with an error before anything is posted.
    Console(3.7f, Cheat::SetMap);
    watcher.received.clear();
    Request(scenes);
    EXPECT_TRUE(log.Contains("Scene by name '' is not found!", Engine::LogLevel::Error));
    EXPECT_TRUE(watcher.received.empty());

    Qorv::SetDevelopmentBuild(false);
    Console(1.0f, Cheat::SetMap);
    // Still 3 from the 3.7 above: outside a development build the cheat is dropped before it
    // touches the filter.
    EXPECT_EQ(scenes.MapId(), 3);
    EXPECT_TRUE(log.Contains("cheat SetMap ignored outside a development build", Engine::LogLevel::Warning));
}

TEST_F(ScenesTest, SlomoSetsTheTimeScaleAndRefusesNegativeValues) {
    MakeScenes();
    struct Case { float value; double scale; bool refused; };
    // The refused -1 expects 0.2 because the scale of the row before it stays in force. Zero is
    // accepted and stops the game time.
    const Case cases[] = {{0.2f, 0.2, false}, {-1.0f, 0.2, true}, {2.0f, 2.0, false}, {0.0f, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The log is not cleared between rows, so the earlier count is subtracted to see only this
        // row's warning.
        const size_t warnings = Lines("Slomo");
        Console(c.value, Cheat::Slomo);
        EXPECT_NEAR(Engine::Time::TimeScale(), c.scale, 1e-6);
        EXPECT_EQ(Lines("Slomo") - warnings, c.refused ? 1u : 0u);
    }
    // The last row left time standing still, so a running scale has to be set before the frames
    // are measured.
    Console(0.2f, Cheat::Slomo);
    const double before = Engine::Time::Now();
    Step(10);
    EXPECT_NEAR(Engine::Time::Now() - before, 10 * FrameTime * 0.2, 1e-6); // a fifth of normal speed
}

TEST_F(ScenesTest, AsynchronousRequestPostsProgressEveryFrameThenTheLoadedMap) {
    auto& scenes = MakeScenes();
    watcher.received.clear();
    // The true after the name asks for the asynchronous load.
    Request(scenes, {std::string("desert"), true});
    for (int i = 0; i < 5; ++i) Step();
    ASSERT_NE(world.FindByName("Sand"), nullptr);
    EXPECT_NE(world.FindByName("Scenes"), nullptr); // the service survives the scene load
    const std::vector<float> progress = Progress(watcher);
    // Only a lower bound, as the number of posts depends on how many frames the load takes.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1); // 1 only with the post after the load
    // Equal neighbours pass this check, so a frame without new progress may repeat the last value;
    // a step back may not occur.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_EQ(watcher.Messages().back(), Message::LevelLoaded);
    const auto& loaded = watcher.received.back().parameters;
    EXPECT_EQ(EM::Get<int32_t>(loaded, 0), 1);
    EXPECT_EQ(EM::Get<std::string>(loaded, 0), "Desert");
    EXPECT_TRUE(EM::Get<bool>(loaded, 0));
    EXPECT_EQ(EM::Get<IMapEntity*>(loaded, 0), scenes.CurrentMap());
    EXPECT_TRUE(log.Contains("LevelLoaded: current.ID '1', current.Path 'Desert', current.IsBattle 'True'!",
                             Engine::LogLevel::Info));

    // A scene without a record: an error, and a simple battle map stands in for it.
    watcher.received.clear();
    // Loads past the service, without a request. The service hears of it through the scene loaded
    // event and has to find the map by the scene's name.
    Engine::SceneLoader::LoadSceneByNameNow(world, "Stray");
    EXPECT_TRUE(log.Contains("Stray is absent in maps, fix it!", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Create map: stray", Engine::LogLevel::Warning));
    ASSERT_NE(scenes.CurrentMap(), nullptr);
    EXPECT_EQ(scenes.CurrentMap()->Path(), "stray");
    EXPECT_TRUE(scenes.InBattle());
    EXPECT_EQ(watcher.Messages(), (std::vector<Message>{Message::LevelLoading, Message::LevelLoaded}));
    EXPECT_EQ(scenes.Maps().size(), 4u); // stand-ins join the lookup, not the list
}

TEST_F(ScenesTest, WithoutMapRecordsTheLoadedSceneMakesTheOnlyMap) {
    // Loaded before the service exists, so the service gets no event for it and must take the name
    // from the scene that is current when it starts.
    Engine::SceneLoader::LoadSceneByNameNow(world, "Desert");
    auto& scenes = MakeScenes("Entities/None");
    ASSERT_EQ(scenes.Maps().size(), 1u);
    EXPECT_EQ(scenes.CurrentMap()->Path(), "Desert");
    EXPECT_TRUE(log.Contains("Create map: Desert", Engine::LogLevel::Warning));
    EXPECT_EQ(scenes.GetMapEntity("DESERT"), scenes.CurrentMap());
}

TEST_F(ScenesTest, BundleScenesDrawFromTheBundleAndLoadItsScene) {
    // Created before the scene service so that the bundle list can be asked from the start.
    auto* bundles = Create<FakeBundles>("Bundles");
    auto& scenes = MakeScenes<Qorv::ScenesFromBundles>();
    EXPECT_EQ(scenes.GetRandomMap(), std::nullopt); // the bundle lists nothing yet
    bundles->names = {"Desert", "Bunker"};
    // Draw 1 picks Bunker, the second name. It has no map record, so the request warns instead of
    // stopping, sends no ToBattle and still goes on to the load.
    random.draws = {1};
    watcher.received.clear();
    Request(scenes);
    EXPECT_EQ(bundles->asked, (std::vector<std::string>{"Bunker"}));
    EXPECT_TRUE(log.Contains("Scene by name 'Bunker' is not found!", Engine::LogLevel::Warning));
    EXPECT_EQ(watcher.Count(Message::ToBattle), 0u);
    EXPECT_EQ(Progress(watcher), (std::vector<float>{0.85f, 0.95f}));
    Step(4);
    // The final 1.0 comes in a later frame than the two values posted during the request, together
    // with the loaded map.
    EXPECT_EQ(Progress(watcher), (std::vector<float>{0.85f, 0.95f, 1.0f}));
    ASSERT_EQ(watcher.Messages().back(), Message::LevelLoaded);
    EXPECT_EQ(EM::Get<std::string>(watcher.received.back().parameters, 0), "Bunker");
    // The stand-in made on the request is the scene's map, so it is not absent.
    EXPECT_FALSE(log.Contains("is absent in maps", Engine::LogLevel::Error));
}

TEST_F(ScenesTest, ServiceLeavesTheSceneLoadedEventWhenDestroyed) {
    auto& scenes = MakeScenes();
    world.Destroy(scenes.Owner());
    // Lets the destruction complete before the next load; a handler still attached to the event
    // would then be called on a service that is gone.
    Step();
    Engine::SceneLoader::LoadSceneByNameNow(world, "Desert");
    EXPECT_EQ(watcher.Count(Message::LevelLoaded), 0u);
    EXPECT_FALSE(log.Contains("LevelLoaded:", Engine::LogLevel::Info));
}

TEST(MapEntityTest, RecordDefaultsAndWrongKinds) {
    Engine::LogCapture log;
    // Mixes good values with wrong kinds. Text for isBattle is reported and leaves false; of the
    // themes, 1 is kept and 9 is skipped. Fields not given, such as the location and the item
    // type, take their defaults.
    const auto map = Qorv::MapEntity::FromValue(
        Engine::ValueDict{{"id", Engine::Value(int64_t{7})}, {"isBattle", Engine::Value(std::string("yes"))},
                          {"themes", Engine::Value(Engine::ValueList{Engine::Value(int64_t{1}), Engine::Value(int64_t{9})})},
                          {"icon", Engine::Value(std::string("dunes"))}},
        "Entities/Maps/x.json");
    EXPECT_EQ(map.ID(), 7);
    EXPECT_FALSE(map.IsBattle());
    EXPECT_TRUE(map.IsAvailable());
    EXPECT_EQ(map.Location(), Qorv::DefaultMapLocation);
    EXPECT_EQ(static_cast<int>(map.ItemType()), -1);
    EXPECT_EQ(map.Themes(), (std::vector<Qorv::MapTheme>{Qorv::MapTheme::Military}));
    // The record holds the bare icon name; the folder is put in front of it.
    EXPECT_EQ(map.IconSprite(), "Textures/UI/Maps/dunes");
    EXPECT_TRUE(log.Contains("\"isBattle\" is not true or false", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("a theme that is not known was skipped", Engine::LogLevel::Error));
}
