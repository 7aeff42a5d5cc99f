#include "apps/tessarks/GameApp.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <vector>

using Qorv::GameOptions;

namespace {

bool Parse(std::vector<const char*> args, GameOptions& options, std::string& error) {
    args.insert(args.begin(), "tessarks");
    return Qorv::ParseGameOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, error);
}

TEST(GameApp, CommandLine) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int64_t frames;
        double seconds;
    };
    const Case cases[] = {
        {{}, true, 0, 5.0},
        {{"--frames", "120"}, true, 120, 0.0},
        {{"--seconds", "2.5"}, true, 0, 2.5},
        {{"--frames", "-3"}, false, 0, 0},
        {{"--frames", "ten"}, false, 0, 0},
        {{"--seconds"}, false, 0, 0},
        {{"--step", "0"}, false, 0, 0},
        {{"--bogus"}, false, 0, 0},
    };
    for (const auto& c : cases) {
        GameOptions options;
        std::string error;
        EXPECT_EQ(Parse(c.args, options, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(options.frames, c.frames);
            EXPECT_DOUBLE_EQ(options.seconds, c.seconds);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(GameApp, RunsTheStartSceneAndQuitsCleanly) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameOptions options;
    options.frames = 30;
    options.dataDir = Engine::Files::Root().string();
    options.assetDir = std::string(QORV_SOURCE_DIR) + "/assets";
    EXPECT_EQ(Qorv::RunGame(options), 0);
    // A first start reports nothing but the missing screen layer: the profile adds the UI service
    // as its subscriber, and the headless program has no UI router.
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level == Engine::LogLevel::Error) {
            EXPECT_NE(entry.text.find("Subscriber is null!"), std::string::npos) << entry.text;
        }
    }
    EXPECT_TRUE(Engine::Files::Exists("players/resources.json")) << "the quit saves the new player";
}

TEST(GameApp, AMissingStartSceneFailsTheRun) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameOptions options;
    options.frames = 5;
    options.scene = "NoSuchScene";
    options.dataDir = Engine::Files::Root().string();
    options.assetDir = std::string(QORV_SOURCE_DIR) + "/assets";
    EXPECT_EQ(Qorv::RunGame(options), 1);
    EXPECT_TRUE(log.Contains("NoSuchScene", Engine::LogLevel::Error));
}

} // namespace
