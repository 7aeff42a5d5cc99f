// The program's window path: when it opens a window, what it does when one cannot open, and a run
// in a real window (skipped without a display; CI runs it under Xvfb): closing it saves, its place
// is kept for the next run, F3 saves a screenshot beside the data folder.

#include "apps/tessarks/GameSession.h"

#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SqliteSettings.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/platform/TestPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

using Qorv::GameOptions;
using Qorv::GameResult;
using Qorv::GameSession;
namespace fs = std::filesystem;

// A run of the shipped scene with its data in "<temporary>/data", so that its screenshots go to
// "<temporary>/Screenshots".
GameOptions InFolder(const Engine::TempDataFolder& folder, bool window) {
    GameOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
    options.window = window;
    return options;
}

GameOptions Parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "tessarks");
    GameOptions options;
    std::string error;
    EXPECT_TRUE(Qorv::ParseGameOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, error))
        << error;
    return options;
}

void PushToWindow(GameSession& session, SDL_Event e) {
    const Uint32 id = session.Window()->WindowId();
    if (e.type == SDL_WINDOWEVENT) e.window.windowID = id;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = id;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(GameSession& session, Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    PushToWindow(session, e);
}

void PushClose(GameSession& session) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    PushToWindow(session, e);
}

TEST(GameWindow, AWindowOpensWhenADisplayIsThereAndHeadlessIsNotAskedFor) {
    struct Case {
        std::vector<const char*> args;
        const char* display;
        const char* wayland;
        bool window;
        const char* reason;
    };
    const Case cases[] = {
        {{}, ":0", nullptr, true, "DISPLAY=:0"},
        {{}, nullptr, "wayland-0", true, "WAYLAND_DISPLAY=wayland-0"},
        {{}, "", "", false, "no display"},
        {{}, nullptr, nullptr, false, "no display"},
        {{"--headless"}, ":0", "wayland-0", false, "--headless"},
        {{"--frames", "10", "--headless"}, nullptr, nullptr, false, "--headless"},
    };
    for (const Case& c : cases) {
        const Qorv::WindowDecision decision = Qorv::DecideWindow(Parsed(c.args), c.display, c.wayland);
        EXPECT_EQ(decision.window, c.window) << decision.reason;
        EXPECT_NE(decision.reason.find(c.reason), std::string::npos) << decision.reason;
    }
}

TEST(GameWindow, TheCommandLineSaysWhatAWindowRunIsAskedToDo) {
    struct Case {
        std::vector<const char*> args;
        bool lengthGiven, stepGiven;
    };
    const Case cases[] = {
        {{}, false, false},
        {{"--frames", "5"}, true, false},
        {{"--seconds", "2"}, true, false},
        {{"--step", "0.01"}, false, true},
        {{"--headless", "--seconds", "1", "--step", "0.5"}, true, true},
    };
    for (const Case& c : cases) {
        const GameOptions options = Parsed(c.args);
        EXPECT_EQ(options.lengthGiven, c.lengthGiven) << c.args.size();
        EXPECT_EQ(options.stepGiven, c.stepGiven) << c.args.size();
    }
    EXPECT_NE(Qorv::GameUsage().find("--headless"), std::string::npos);
    EXPECT_NE(Qorv::GameUsage().find("F3"), std::string::npos);
}

TEST(GameWindow, AWindowThatCannotOpenIsReportedAndTheRunGoesOnHeadless) {
    PlatformTest::ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameOptions options = InFolder(folder, true);
    options.frames = 30;
    options.lengthGiven = true;
    GameSession session(options);
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.Window(), nullptr);
    EXPECT_EQ(&Engine::Platform::Platform::Current(), &Engine::Platform::Platform::Headless());
    EXPECT_TRUE(log.Contains("tessarks: no window (the video driver did not start", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("running headless", Engine::LogLevel::Warning));
    while (session.Step()) {
    }
    const GameResult& result = session.Quit();
    EXPECT_EQ(result.status, Qorv::ExitOk) << result.notSaved;
    EXPECT_EQ(result.frames, 30);
    EXPECT_TRUE(fs::exists(folder.Path() / "data" / "players" / "resources.json"));
    EXPECT_FALSE(fs::exists(folder.Path() / "Screenshots")); // no window, no screenshot service
}

class GameInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
};

TEST_F(GameInWindow, ItRunsUntilTheWindowIsClosedWhichSavesLikeSigterm) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameSession session(InFolder(folder, true));
    ASSERT_TRUE(session.Start());
    ASSERT_NE(session.Window(), nullptr);
    EXPECT_EQ(Engine::UI::Screen::Width(), Engine::Desktop::WindowSettings::DefaultWidth);
    // The window is named after the start scene (the kids' scene's is "Wumpe").
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(session.Window()->WindowId())), "Tessarks");
    // Far beyond the headless default of five seconds' worth of frames: a window has no length.
    for (int i = 0; i < 310; ++i) ASSERT_TRUE(session.Step()) << i;
    SDL_SetWindowSize(SDL_GetWindowFromID(session.Window()->WindowId()), 480, 720);
    for (int i = 0; i < 100 && Engine::UI::Screen::Width() != 480; ++i) ASSERT_TRUE(session.Step());
    EXPECT_EQ(Engine::UI::Screen::Height(), 720);
    PushClose(session);
    EXPECT_FALSE(session.Step());
    const GameResult& result = session.Quit();
    EXPECT_EQ(result.status, Qorv::ExitOk) << result.notSaved;
    EXPECT_GE(result.frames, 310);
    EXPECT_TRUE(fs::exists(folder.Path() / "data" / "players" / "resources.json"));
    EXPECT_EQ(&Engine::Platform::Platform::Current(), &Engine::Platform::Platform::Headless());

    // The next run opens the window as it was left.
    Engine::Files::SetRoot(folder.Path() / "data");
    {
        Engine::SqliteSettings stored;
        EXPECT_EQ(stored.GetInt("desktop.windowWidth"), 480);
        EXPECT_EQ(stored.GetInt("desktop.windowHeight"), 720);
    }
    GameOptions again = InFolder(folder, true);
    again.frames = 3;
    again.lengthGiven = true;
    GameSession second(again);
    ASSERT_TRUE(second.Start());
    ASSERT_NE(second.Window(), nullptr);
    EXPECT_EQ(Engine::UI::Screen::Width(), 480);
    EXPECT_EQ(Engine::UI::Screen::Height(), 720);
    while (second.Step()) {
    }
    EXPECT_EQ(second.Quit().status, Qorv::ExitOk);
}

TEST_F(GameInWindow, F3SavesAScreenshotBesideTheDataFolderAndLengthsStillEndARun) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameOptions options = InFolder(folder, true);
    // Longer than the five frames before the key can last on a loaded machine (each at most
    // MaxWindowStep), so the run is still going when the key arrives.
    options.seconds = 2.0;
    options.lengthGiven = true;
    GameSession session(options);
    ASSERT_TRUE(session.Start());
    ASSERT_NE(session.Window(), nullptr);
    for (int i = 0; i < 5; ++i) session.Step();
    PushKey(session, SDL_KEYDOWN, SDLK_F3);
    PushKey(session, SDL_KEYUP, SDLK_F3);
    while (session.Step()) {
    }
    const GameResult& result = session.Quit();
    EXPECT_EQ(result.status, Qorv::ExitOk) << result.notSaved;
    // Two seconds of game time, each frame stepping by the time it took.
    EXPECT_GE(result.gameSeconds, 2.0 - 1e-6);
    EXPECT_LT(result.gameSeconds, 2.0 + Qorv::GameSession::MaxWindowStep);

    EXPECT_TRUE(log.Contains("Screenshot saved: " + (folder.Path() / "Screenshots").string() + "/Screen_",
                             Engine::LogLevel::Info));
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "Screenshots")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        ++shots;
    }
    EXPECT_EQ(shots, 1);
}

} // namespace
