// Every window of the shipped scene, opened in turn as the menu buttons open them, looked at through
// the draw list as a player would read it (devtools/ScreenCheck.h): the contrast of every text, texts
// that fit, images with pictures, the HUD and the menu strip below the window and unable to take the
// pointer through it, and the back key closing it. At the window's default size and at 360 x 640,
// headless; and once more in a real window (skipped without a display), where each window is also
// photographed. The kids' scene is walked as a child goes: the consent, the map, the first
// location's level choice and the first screen of each of its levels. With
// QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree, e.g. docs/screenshots) the
// pictures are kept there as <window>.png for docs/screens.md.

#include "tests/apps/ScreenWalk.h"

#include "core/contracts/ILocalization.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "core/text/SystemLanguage.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace {

using QorvSessionTest::ScreenWalk;

// Runs a walk at the window's default size and at 360 x 640, each over a data folder of its own.
void AtBothSizes(const std::function<void(ScreenWalk&)>& walkThrough) {
    struct ScreenSize {
        const char* name;
        int width;
        int height;
    };
    for (const ScreenSize size : {ScreenSize{"540 x 960", 540, 960}, ScreenSize{"360 x 640", 360, 640}}) {
        SCOPED_TRACE(size.name);
        Engine::LogCapture log;
        Engine::TempDataFolder folder;
        Engine::ManualClock clock;
        ScreenWalk walk(folder.Path(), clock, size.width, size.height);
        walkThrough(walk);
        walk.Quit();
    }
}

TEST(ScreensRead, EveryWindowOfTheShippedSceneReadsAndClosesByTheBackKey) {
    AtBothSizes([](ScreenWalk& walk) {
        ASSERT_TRUE(walk.StartAtTheBoard());
        for (const std::string& finding : walk.TheBoard().findings) ADD_FAILURE() << finding;
        const ScreenWalk::Report report = walk.EveryWindow();
        EXPECT_GE(report.windowsOpened.size(), 20u) << "the shipped scene's windows were opened";
        for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    });
}

// The same walk in the other languages the game offers: their texts are longer and must fit too.
TEST(ScreensRead, EveryWindowOfTheShippedSceneReadsInGermanAndFrench) {
    for (const Qorv::SystemLanguage language : {Qorv::SystemLanguage::German, Qorv::SystemLanguage::French}) {
        SCOPED_TRACE(Qorv::ToString(language));
        AtBothSizes([&](ScreenWalk& walk) {
            ASSERT_TRUE(walk.StartAtTheBoard());
            auto* localization = Qorv::ExtensionsBase::Instance<Qorv::UI::ILocalization>(Qorv::StaticType::Localization);
            ASSERT_NE(localization, nullptr);
            localization->SetSystemLanguage(language);
            walk.Driver().Frame();
            for (const std::string& finding : walk.TheBoard().findings) ADD_FAILURE() << finding;
            const ScreenWalk::Report report = walk.EveryWindow();
            for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
        });
    }
}

TEST(ScreensRead, EveryWindowOfTheKidsSceneReadsAndClosesByTheBackKey) {
    AtBothSizes([](ScreenWalk& walk) {
        ASSERT_TRUE(walk.StartScene("Wumpe"));
        const ScreenWalk::Report report = walk.KidsScreens();
        for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
        EXPECT_GE(report.windowsOpened.size(), 9u) << "the level choice and the location's eight levels";
    });
}

// Whatever the window shows now, saved as <folder>/<name>.png; false when it was not written.
bool Photograph(ScreenWalk& walk, const std::filesystem::path& folder, const std::string& name) {
    Engine::Desktop::DesktopPlatform* window = walk.Driver().Session()->Window();
    if (!window) return false;
    bool written = false;
    window->CaptureScreenshot(folder / (name + ".png"), [&](bool saved) { written = saved; });
    walk.Driver().Frame();
    walk.Driver().Frame();
    return written;
}

// Where the pictures of a walk go: QORV_UPDATE_SCREENSHOTS when set, else a folder of the run.
std::filesystem::path ShotsFolder(const Engine::TempDataFolder& folder) {
    std::filesystem::path shots = folder.Path() / "shots";
    if (const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS"); update && *update)
        shots = std::filesystem::path(update).is_absolute() ? std::filesystem::path(update)
                                                            : std::filesystem::path(Qorv::Testing::SourceDir()) / update;
    std::filesystem::create_directories(shots);
    return shots;
}

TEST(ScreensInWindow, EveryWindowOfTheShippedSceneIsPhotographedAndReads) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    const std::filesystem::path shots = ShotsFolder(folder);

    ScreenWalk walk(folder.Path() / "data", clock, 540, 960, true);
    ASSERT_TRUE(walk.StartAtTheBoard());
    ASSERT_NE(walk.Driver().Session()->Window(), nullptr) << "the window did not open";
    EXPECT_TRUE(Photograph(walk, shots, "Board"));
    for (const std::string& finding : walk.TheBoard().findings) ADD_FAILURE() << finding;
    const ScreenWalk::Report report =
        walk.EveryWindow([&](const std::string& name) { EXPECT_TRUE(Photograph(walk, shots, name)) << name; });
    EXPECT_GE(report.windowsOpened.size(), 20u);
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    walk.Quit();
}

TEST(ScreensInWindow, EveryScreenOfTheKidsSceneIsPhotographedAndReads) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    const std::filesystem::path shots = ShotsFolder(folder);

    ScreenWalk walk(folder.Path() / "data", clock, 540, 960, true);
    ASSERT_TRUE(walk.StartScene("Wumpe"));
    ASSERT_NE(walk.Driver().Session()->Window(), nullptr) << "the window did not open";
    const ScreenWalk::Report report = walk.KidsScreens([&](const std::string& name) {
        std::string file = "Wumpe" + name;
        std::erase(file, ' ');
        EXPECT_TRUE(Photograph(walk, shots, file)) << name;
    });
    EXPECT_GE(report.windowsOpened.size(), 9u);
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    walk.Quit();
}

} // namespace
