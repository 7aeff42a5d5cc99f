// The program with --scene Wumpe: the kids' scene starts with its own designer data and saves
// its own player files beside (never over) the shipped edition's.

#include "apps/tessarks/GameApp.h"
#include "apps/tessarks/GameSession.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogEntry.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

TEST(KidsScene, StartsWithItsOwnDataAndSavesItsOwnFiles) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    std::vector<const char*> args{"tessarks", "--headless", "--scene", "Wumpe", "--frames", "120", "--data-dir"};
    const std::string dir = folder.Path().string();
    const std::string assets = std::string(Qorv::Testing::SourceDir()) + "/assets";
    args.push_back(dir.c_str());
    args.push_back("--assets");
    args.push_back(assets.c_str());
    testing::internal::CaptureStdout();
    const int status = Qorv::GameMain(static_cast<int>(args.size()), const_cast<char**>(args.data()));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, Qorv::ExitOk);
    // The run's summary names the player and the data folder, none of the shipped edition's figures.
    EXPECT_NE(printed.find("player:   new player"), std::string::npos) << printed;
    EXPECT_NE(printed.find("saves:    " + dir), std::string::npos) << printed;
    for (const char* other : {"gold:", "ships:", "sailing:", "rank:", "tutorial:"})
        EXPECT_EQ(printed.find(other), std::string::npos) << other << " in\n" << printed;
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    EXPECT_TRUE(Engine::Files::Exists("wumpe/players/locations.json"));
    EXPECT_FALSE(Engine::Files::Exists("players/resources.json")) << "the shipped edition's files are left alone";
}

} // namespace
