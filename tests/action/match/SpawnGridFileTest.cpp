// The spawn grid command's file side: the points written into the scene document where the spawn
// root stands, refusals that leave the document alone, and a whole run over a scene file that
// loads again with its points.

#include "action/ActionComponents.h"
#include "action/match/spawns/RespawnController.h"
#include "action/match/spawns/SpawnGridFile.h"
#include "action/units/Spawn.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/physics/PhysicsComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Qorv;

namespace {

// Text that is no JSON, or whose top value is no object, gives an empty dictionary. The dictionary
// is copied out because the parsed value ends with this function.
Engine::ValueDict Parse(const std::string& text) {
    std::optional<Engine::Value> value = Engine::Json::Parse(text);
    return value && value->AsDict() ? *value->AsDict() : Engine::ValueDict{};
}

// A name is enough here: the test follows which points are written and where, not what they hold.
Engine::ValueDict Point(const std::string& name) {
    Engine::ValueDict point;
    point.Set("name", name);
    return point;
}

// Works on documents in memory, without files. The path runs from a top-level object down to the
// spawn root, whose children are to be replaced by the two points.
TEST(SpawnGridFile, WritesThePointsWhereTheRootStandsAndRefusesWhatItCannotTellApart) {
    const std::string scene = R"({"objects": [
        {"name": "Map", "children": [
            {"name": "Respawns", "children": [{"name": "Spawns", "id": 7, "children": [{"name": "Old"}]}]},
            {"name": "Bare"},
            {"name": "Twin"}, {"name": "Twin"},
            {"name": "Prefab", "template": "templates/Arena.json"}]}]})";
    struct Case {
        const char* name;
        std::vector<std::string> path;
        // The children list expected at path once written; empty: refused.
        const char* written;
        // A part of the expected message; null where the points are written.
        const char* error;
    };
    const std::vector<Case> cases{
        {"the old points give way, the root's other keys stay", {"Map", "Respawns", "Spawns"},
         R"({"name": "Spawns", "id": 7, "children": [{"name": "A"}, {"name": "B"}]})", nullptr},
        {"a root the tool made joins its parent", {"Map", "Bare", "Spawns"},
         R"({"name": "Bare", "children": [{"name": "Spawns", "children": [{"name": "A"}, {"name": "B"}]}]})",
         nullptr},
        {"a missing parent", {"Map", "Gone", "Spawns"}, nullptr, "no object 'Gone' under 'Map'"},
        {"a missing parent under one without children", {"Map", "Bare", "Deeper", "Spawns"}, nullptr,
         "no object 'Deeper' under 'Bare'"},
        {"siblings sharing a name", {"Map", "Twin", "Spawns"}, nullptr, "two objects are named 'Twin'"},
        {"a root of a template", {"Map", "Prefab", "Spawns"}, nullptr, "comes from a template"},
        {"no path", {}, nullptr, "no spawn root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, so points written by one do not show in the next. The copy
        // below is what a refused document must still equal.
        Engine::ValueDict document = Parse(scene);
        const Engine::ValueDict before = document;
        std::string error;
        const bool written = SpawnGridFile::WritePoints(document, c.path, {Point("A"), Point("B")}, error);
        EXPECT_EQ(written, c.written != nullptr);
        if (!c.written) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(document, before);
            continue;
        }
        // The entry written is the second-last name's (the parent) or the last's.
        const Engine::ValueList& map = *document.Find("objects")->AsList()->at(0).AsDict()->Find("children")->AsList();
        const Engine::ValueDict* found = nullptr;
        for (const Engine::Value& entry : map)
            if (entry.AsDict()->Find("name")->TextOr("") == c.path[1]) found = entry.AsDict();
        ASSERT_NE(found, nullptr);
        const Engine::ValueDict expected = Parse(c.written);
        // Under Respawns the spawn root existed already, and it is compared itself: its id stays
        // and Old is gone. Under Bare it had to be added, so the whole parent is compared to show
        // the new child list.
        if (c.path[1] == "Respawns")
            EXPECT_EQ(*found->Find("children")->AsList()->at(0).AsDict(), expected);
        else
            EXPECT_EQ(*found, expected);
    }
}

// Gives a test its own assets folder with at most one scene in it, and captures the log for the
// refusals.
class SpawnGridRunTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene names its components by type, such as BoxCollider and RespawnController; they
        // must be registered before a scene is loaded.
        Engine::RegisterPhysicsComponents();
        RegisterActionComponents();
        // mkdtemp replaces the six X characters in place and creates the folder, so the string
        // must be writable and is taken as the path only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "qorv-spawn-grid-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        assets = pattern;
        std::filesystem::create_directories(assets / "scenes");
    }
    void TearDown() override { std::filesystem::remove_all(assets); }

    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a run reads it.
    void WriteScene(const std::string& text) { std::ofstream(assets / "scenes" / "Grid.json") << text; }
    // Returns the file as it stands, so comparisons also catch changes in spacing or key order.
    std::string SceneText() const {
        std::ifstream in(assets / "scenes" / "Grid.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path assets;
    Engine::LogCapture log;
};

// A 20 m floor with a pillar over one cell, and the service with its corners 10 m apart.
constexpr const char* GridScene = R"({"name": "Grid", "objects": [
    {"name": "Floor", "position": [10.0, -0.5, 10.0],
     "components": [{"type": "BoxCollider", "size": [40.0, 1.0, 40.0]}]},
    {"name": "Pillar", "position": [10.0, 2.0, 10.0],
     "components": [{"type": "BoxCollider", "size": [1.0, 4.0, 1.0]}]},
    {"name": "Level", "children": [
        {"name": "Respawns", "components": [{"type": "RespawnController", "step": 10.0}], "children": [
            {"name": "Root", "children": [
                {"name": "StartCorner"}, {"name": "EndCorner", "position": [20.0, 0.0, 20.0]}]},
            {"name": "Spawns", "children": [{"name": "Stale", "position": [99.0, 0.0, 99.0]}]}]}]}]})";

TEST_F(SpawnGridRunTest, LaysOutTheGridAndTheSceneLoadsAgainWithItsPoints) {
    WriteScene(GridScene);
    // A check run reports and leaves the file alone.
    auto checked = SpawnGridFile::Run(assets, "Grid", false);
    ASSERT_TRUE(checked);
    EXPECT_EQ(SceneText(), GridScene);

    auto result = SpawnGridFile::Run(assets, "Grid", true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->controllers, 1);
    // Nine cells, minus the pillar's.
    EXPECT_EQ(result->points, 8);
    EXPECT_EQ(result->points, checked->points);
    const std::string first = SceneText();
    // The old point is replaced, not kept beside the new ones.
    EXPECT_EQ(first.find("Stale"), std::string::npos);

    // Loaded again, the points are there, on the floor, as neutral spawns; a second run writes the
    // same file.
    {
        const std::filesystem::path before = Engine::Assets::Root();
        // The asset root is global, so it is pointed at the temporary folder for this load and put
        // back straight after.
        Engine::Assets::SetRoot(assets);
        Engine::World world;
        const auto roots = Engine::SceneLoader::LoadScene(world, "scenes/Grid.json");
        Engine::Assets::SetRoot(before);
        // Floor, Pillar and Level; the points are further down, under Level.
        EXPECT_EQ(roots.size(), 3u);
        Engine::SceneObject* spawns = world.FindByName("Spawns");
        ASSERT_NE(spawns, nullptr);
        ASSERT_EQ(spawns->Children().size(), 8u);
        for (Engine::SceneObject* point : spawns->Children()) {
            Spawn* spawn = point->GetComponent<Spawn>();
            ASSERT_NE(spawn, nullptr);
            // Team -1 marks a spawn that belongs to neither side.
            EXPECT_EQ(spawn->Team(), -1);
            // The floor box is centred at -0.5 and 1 high, so its top is at 0; half a metre of
            // play is allowed.
            EXPECT_NEAR(point->Position().y, 0.0f, 0.5f);
            EXPECT_FALSE(point->Position().x == 10.0f && point->Position().z == 10.0f) << point->Name();
        }
    }
    ASSERT_TRUE(SpawnGridFile::Run(assets, "Grid", true));
    // The second run starts from a file that already holds its points. It must replace them with
    // the same ones, neither adding to them nor changing their order or form.
    EXPECT_EQ(SceneText(), first);
}

TEST_F(SpawnGridRunTest, ARunThatCannotLayOutTheGridLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        // Empty means that no file is written at all, which is the first case.
        std::string scene;
        const char* error;
    };
    const std::vector<Case> cases{
        {"no scene file", "", "cannot read"},
        {"no spawn-point service", R"({"name": "Grid", "objects": [{"name": "Floor"}]})", "no spawn-point service"},
        {"no corners", R"({"name": "Grid", "objects": [{"name": "R", "components": [{"type": "RespawnController"}]}]})",
         "needs a start and an end corner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file name, so the previous scene must go or the first case's absence
        // could not be relied on.
        std::filesystem::remove(assets / "scenes" / "Grid.json");
        if (!c.scene.empty()) WriteScene(c.scene);
        // Cleared so that an error from an earlier case cannot satisfy this one.
        log.Clear();
        EXPECT_FALSE(SpawnGridFile::Run(assets, "Grid", true));
        EXPECT_TRUE(log.Contains(c.error, Engine::LogLevel::Error));
        if (!c.scene.empty()) {
            // The run was asked to write, so an unchanged text shows that it gave up before
            // touching the file.
            EXPECT_EQ(SceneText(), c.scene);
        }
    }
}

} // namespace
