// The follower-gathering edition's scene in a window: once the profile has loaded, the player's
// band stands on the floor as its display group, the leader and two rows of followers, and F3 saves
// what the window shows.

#include "apps/tessarks/GameSession.h"
#include "editions/followers/GameManagerMabbex.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/ManualClock.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/apps/WindowEvents.h"
#include "tests/support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
// Seconds per frame: the session options and the manual clock both take this value, so 60 frames
// move each by one second.
constexpr double Step = 1.0 / 60.0;

class MabbexInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        docs = QorvWindowTest::ScreenshotsCopyFolder();
        const Qorv::GameOptions options = QorvWindowTest::SceneInWindow(folder.Path() / "data", "Mabbex", Step);
        session = std::make_unique<Qorv::GameSession>(options);
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on with its next
    // line.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(Step);
            ASSERT_TRUE(session->Step());
        }
    }

    // Members are destroyed in reverse order, so the session goes before the log, clock and folder
    // declared above it, even when an ASSERT ends the test early.
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::LogCapture log;
    fs::path docs;
    std::unique_ptr<Qorv::GameSession> session;
};

TEST_F(MabbexInWindow, ThePlayersBandStandsOnTheBasePage) {
    ASSERT_TRUE(session->Start());
    ASSERT_NE(session->Window(), nullptr) << "the window did not open";
    Frames(60);
    Qorv::MABBEX::GameManagerMabbex* manager = Qorv::MABBEX::GameManagerMabbex::Find();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Group().size(), 9u);

    const fs::path shots = folder.Path() / "Screenshots";
    // Press and release only wait in SDL's queue here; the frames stepped next let the session
    // handle them and write the picture.
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)})
        QorvWindowTest::PushKey(session->Window()->WindowId(), type, SDLK_F3);
    Frames(2);
    // The temporary folder starts without screenshots, so whatever file is found came from this
    // key press; the path stays empty if the folder is missing or has no files.
    fs::path made;
    if (fs::is_directory(shots))
        for (const auto& entry : fs::directory_iterator(shots)) made = entry.path();
    ASSERT_FALSE(made.empty()) << "F3 saved nothing";
    // Overwriting lets a repeated run replace the kept picture, where a plain copy would throw.
    if (!docs.empty()) fs::copy_file(made, docs / "Mabbex.png", fs::copy_options::overwrite_existing);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    session->Quit();
}

} // namespace
