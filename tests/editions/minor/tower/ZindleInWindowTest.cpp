// The tower-building edition's screens painted in a window (under Xvfb): the daily bonus a new
// player meets first, the main menu with the build offer, the end of a round, the fortune wheel,
// the skins and the seasons, each saved as a
// screenshot. With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree) the pictures go
// there, else into the test's data folder; the test checks that each was written.

#include "tests/editions/minor/tower/ZindleScene.h"
#include "tests/support/SourceDir.h"

#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataTowerZindle.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"

#include <cstdlib>
#include <filesystem>

using namespace Qorv;

namespace {

namespace fs = std::filesystem;

class ZindleWindow : public QorvTowerTest::ZindleScene {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Desktop::WindowOptions options;
        options.title = "Zindle";
        options.settings.width = 540;
        options.settings.height = 960;
        std::string why;
        window = Engine::Desktop::DesktopPlatform::Open(options, why);
        ASSERT_NE(window, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(window.get());
        afterFrame = [this] {
            window->PollEvents();
            window->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        };
        const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS");
        shots = update && *update ? fs::path(Qorv::Testing::SourceDir()) / update : folder.Path() / "shots";
        fs::create_directories(shots);
    }
    void TearDown() override {
        Quit();
        afterFrame = {};
        Engine::Platform::Platform::SetCurrent(nullptr);
        window.reset();
    }
    // Paints a few frames, then saves the next one.
    void Shot(const std::string& name) {
        Step(10);
        const fs::path file = shots / (name + ".png");
        bool saved = false;
        ASSERT_TRUE(window->CaptureScreenshot(file, [&saved](bool ok) { saved = ok; }));
        Step(2);
        EXPECT_TRUE(saved) << file;
        EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0u, 1000u) << file;
    }

    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    fs::path shots;
};

TEST_F(ZindleWindow, TheDailyBonusTheMainMenuAndTheWheel) {
    Start();
    ASSERT_EQ(CurrentPage(), Page::DailyBonus);
    Shot("zindle_daily_bonus");
    Press(At("DailyBonus", "Content/Vertical/Collect"));
    Seconds(3.0);
    Request({Page::Base});
    Tower().SetLevel(2);
    Long("longs.score.best").Set(128);
    Gold().Set(275.0);
    Shot("zindle_main_menu");
    Gold().Set(100.0);
    Request({Page::Result});
    Shot("zindle_end_of_round");
    Gold().Set(420.0);
    Request({Page::Roulette, Page::Result});
    Shot("zindle_wheel");
    Request({Page::CloakRoom, Page::Base});
    Shot("zindle_skins");
    Request({Page::Seasons, Page::Base});
    Shot("zindle_seasons");
    EXPECT_EQ(UnexpectedErrors({"Roulette rewards"}), std::vector<std::string>{});
}

} // namespace
