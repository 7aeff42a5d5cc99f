/*
 * Tests loading scenes by name in one call, loading one from a document over several frames, and
 * the listeners told about finished loads. SetUp points the asset root at the assets in the source
 * tree and registers a listener that collects the reported names in heard; TearDown undoes both,
 * because they are global and outlive the fixture. The tests then compare the operation's result,
 * the active scene name and heard.
 */
#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

using Engine::LogLevel;
using Engine::SceneLoader;

// Scene loads by name at once and from a document, and the scene-loaded listeners.
class SceneLoadByNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "tests/engine/assets");
        listener = SceneLoader::AddSceneLoadedListener([this](Engine::World& w, const std::string& name) {
            heard.push_back(name);
            EXPECT_EQ(&w, &world);
        });
    }
    void TearDown() override {
        // The listener holds this; left registered, a load in a later test would call into a
        // destroyed fixture.
        SceneLoader::RemoveSceneLoadedListener(listener);
        Engine::Assets::SetRoot(previousRoot);
    }

    // The document names itself Doc while the test loads it as FromBundle: the name passed to the
    // load is the one that listeners and ActiveSceneName report.
    static Engine::ValueDict SceneOf(const std::string& objectName) {
        Engine::ValueDict object{{"name", Engine::Value(objectName)}};
        return Engine::ValueDict{{"name", Engine::Value(std::string("Doc"))},
                                 {"objects", Engine::Value(Engine::ValueList{Engine::Value(object)})}};
    }

    std::filesystem::path previousRoot;
    Engine::World world;
    std::vector<std::string> heard;
    int listener = 0;
};

TEST_F(SceneLoadByNameTest, LoadNowReplacesTheSceneInTheCallAndTellsListenersOfSuccessesOnly) {
    Engine::LogCapture log;
    world.CreateObject("Old");
    struct Case { const char* name; bool succeeds; };
    // Plain has to come first, since the failing cases after it expect its name to stay active.
    for (const Case c : {Case{"Plain", true}, Case{"Missing", false}, Case{"../secret", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const auto load = SceneLoader::LoadSceneByNameNow(world, c.name);
        EXPECT_TRUE(load->IsDone());
        EXPECT_EQ(load->Succeeded(), c.succeeds);
        EXPECT_EQ(heard, c.succeeds ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        EXPECT_EQ(SceneLoader::ActiveSceneName(world), "Plain"); // a failed load leaves the last one
    }
    EXPECT_EQ(world.FindByName("Old"), nullptr);
    Engine::World other;
    EXPECT_EQ(SceneLoader::ActiveSceneName(other), "");
}

TEST_F(SceneLoadByNameTest, LoadFromDocumentRunsOverFramesAndRefusesASecondLoad) {
    Engine::LogCapture log;
    const auto load = SceneLoader::LoadSceneFromDocument(world, "FromBundle", SceneOf("Built"), "bundle/FromBundle");
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Path(), "bundle/FromBundle");
    EXPECT_FALSE(SceneLoader::LoadSceneByNameNow(world, "Plain")->Succeeded()) << "one load at a time per world";
    EXPECT_TRUE(log.Contains("scene 'FromBundle' is still loading", LogLevel::Error));
    // Five frames bound the wait, so a load that does not finish fails below instead of hanging.
    for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) {
        EXPECT_TRUE(heard.empty());
        world.Step(1.0 / 60.0);
    }
    ASSERT_TRUE(load->Succeeded());
    EXPECT_NE(world.FindByName("Built"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"FromBundle"}));
    EXPECT_EQ(SceneLoader::ActiveSceneName(world), "FromBundle");
}

TEST_F(SceneLoadByNameTest, AListenerRemovedDuringTheCallsIsNotCalledAgain) {
    int second = 0;
    int calls = 0;
    // Registered first so that it runs first and removes the second in the middle of the same
    // round of calls. The id is captured by reference since it is not known yet. On the next load
    // it is already gone, and removing it again must have no effect.
    const int first = SceneLoader::AddSceneLoadedListener([&](Engine::World&, const std::string&) {
        SceneLoader::RemoveSceneLoadedListener(second);
    });
    second = SceneLoader::AddSceneLoadedListener([&](Engine::World&, const std::string&) { ++calls; });
    SceneLoader::LoadSceneByNameNow(world, "Plain");
    SceneLoader::LoadSceneByNameNow(world, "Plain");
    SceneLoader::RemoveSceneLoadedListener(first);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
