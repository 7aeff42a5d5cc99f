// The platform seam: the display decision, the headless platform, frame pacing and where the
// window opens.

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"
#include "engine/desktop/DisplayArea.h"
#include "engine/desktop/WindowSettings.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Input.h"
#include "tests/engine/platform/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace PlatformTest {

using namespace Engine::Platform;
using Engine::Desktop::DisplayArea;
using Engine::Desktop::PlaceWindow;
using Engine::Desktop::WindowSettings;

// A display counts as named only when its string is neither null nor empty, and either one of the
// two is enough. The values are passed in as arguments, so the result does not depend on the
// environment the tests run in.
TEST(Platform, ADisplayIsThereWhenX11OrWaylandIsNamed) {
    struct Case {
        const char* display;
        const char* wayland;
        bool has;
    };
    const Case cases[] = {
        {nullptr, nullptr, false}, {"", "", false},     {":0", nullptr, true},
        {nullptr, "wayland-0", true}, {"", "wayland-1", true}, {":99", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasDisplay(c.display, c.wayland), c.has)
            << (c.display ? c.display : "unset") << " / " << (c.wayland ? c.wayland : "unset");
}

TEST(Platform, HeadlessThereIsNothingToCapture) {
    Engine::LogCapture log;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qorv-never-written.png";
    bool told = false;
    // The refusal is told by the return value alone: the callback must not run as well, or a
    // caller that handles both would hear of the same failure twice.
    EXPECT_FALSE(Platform::Headless().CaptureScreenshot(file, [&](bool) { told = true; }));
    EXPECT_TRUE(log.Contains("nothing to capture", Engine::LogLevel::Warning));
    EXPECT_FALSE(told);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Platform, InstallingAPlatformInstallsItsScreenAndInput) {
    // A platform of its own, as a window's would be.
    TestPlatform other;
    // A size given to the double's own screen before it is installed, so that reading 320 through
    // the static Width() below shows that the call reaches this screen.
    other.screen.SetSize(320, 480);

    Platform::SetCurrent(&other);
    EXPECT_EQ(&Platform::Current(), &other);
    EXPECT_EQ(Engine::UI::Screen::Width(), 320);
    EXPECT_EQ(&Engine::UI::Input::Current(), &other.input);
    EXPECT_EQ(&Engine::UI::Input::Pointers(), &other.input);

    // Null puts the headless platform back, together with its screen and input. It must happen
    // before the test returns, because other is a local and the current pointers would otherwise
    // outlive it.
    Platform::SetCurrent(nullptr);
    EXPECT_EQ(&Platform::Current(), &Platform::Headless());
    EXPECT_EQ(&Engine::UI::Screen::Current(), &Engine::UI::Screen::Headless());
    EXPECT_EQ(&Engine::UI::Input::Current(), &Engine::UI::Input::Headless());
    EXPECT_EQ(&Engine::UI::Input::Pointers(), &Engine::UI::Input::Headless());
    // The headless platform's keys and the UI's named buttons are one input.
    Engine::World world;
    Platform::Headless().Input().KeyDown(KeyCode::Escape);
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(Engine::UI::Input::Headless().GetButtonDown("Cancel"));
    EXPECT_TRUE(Platform::Headless().Input().GetKeyDown(KeyCode::Escape));
    // The headless input is shared by the whole process, so an Escape left down here would still
    // be seen by tests that run later.
    Platform::Headless().Input().Reset();
}

// ---- frame pacing ----

struct FakeClock {
    double now = 100.0;
    std::vector<double> sleeps;
    // The pacer reads now through the first function and sleeps through the second, which only
    // moves now forward, so no test really waits. Both functions hold this, so the clock must
    // outlive its pacers and stay where it is.
    FramePacer Pacer(double interval) {
        return FramePacer(interval, [this] { return now; }, [this](double s) {
            sleeps.push_back(s);
            now += s;
        });
    }
};

TEST(FramePacing, FramesComeOneIntervalApartWithoutDrift) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(0.02);
    // The first call has no earlier frame to measure from, so it returns 0 and does not sleep.
    EXPECT_EQ(pacer.Wait(), 0.0);
    // Work of 5 ms a frame: each frame sleeps the rest of its interval.
    for (int i = 0; i < 5; ++i) {
        clock.now += 0.005;
        EXPECT_NEAR(pacer.Wait(), 0.02, 1e-9);
    }
    ASSERT_EQ(clock.sleeps.size(), 5u);
    for (double s : clock.sleeps) EXPECT_NEAR(s, 0.015, 1e-9);
    // Five frames of 20 ms end at 100.0 + 5 * 0.02 = 100.1, with the 5 ms of work absorbed by each
    // 15 ms sleep and not added to it.
    EXPECT_NEAR(clock.now, 100.1, 1e-9);

    // A presentation that waited for the display itself finds its frame due: no sleep.
    clock.now += 0.0201;
    // The frame was due at 100.12 and the clock stands at 100.1201. Wait returns the time that
    // really passed since the last frame, not the nominal interval.
    EXPECT_NEAR(pacer.Wait(), 0.0201, 1e-9);
    EXPECT_EQ(clock.sleeps.size(), 5u);
}

TEST(FramePacing, ALateFrameStartsANewCadence) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(0.02);
    pacer.Wait();
    clock.now += 0.5; // a stall
    // The stall is 25 intervals long. It comes back whole as the frame time, and no sleep is added
    // to a frame that is already late.
    EXPECT_NEAR(pacer.Wait(), 0.5, 1e-9);
    EXPECT_TRUE(clock.sleeps.empty());
    // The next frame is due one interval after the late one, not at once to catch up.
    clock.now += 0.001;
    // The late frame came at 100.5, so the next is due at 100.52. After 1 ms of work the pacer
    // sleeps 19 ms; had it kept the old cadence, that frame would be long overdue and there would
    // be no sleep.
    EXPECT_NEAR(pacer.Wait(), 0.02, 1e-9);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 0.019, 1e-9);

    // No interval: never waits.
    FramePacer free = clock.Pacer(0.0);
    free.Wait();
    clock.now += 0.001;
    EXPECT_NEAR(free.Wait(), 0.001, 1e-9);
    // Both pacers record into the same clock, so the count staying at 1 shows that the second one
    // added no sleep.
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

// ---- where the window opens ----

TEST(WindowPlace, TheStoredWindowOpensWhereItWasWhenItStillFits) {
    // Each area is an origin and a size. The second display begins at x = 1920, where the first
    // ends, so window positions are in one space that spans both.
    const std::vector<DisplayArea> two = {{{0, 0}, {1920, 1040}}, {{1920, 0}, {1280, 1000}}};
    struct Case {
        const char* name;
        WindowSettings settings;
        std::vector<DisplayArea> displays;
        int display;
        glm::ivec2 position, size;
        // Whether the placement must carry a note, which is expected just where the stored
        // settings could not be followed.
        bool noted;
    };
    // The default window is 540 x 960. Centred in 1920 x 1040 it lands at (1920 - 540) / 2 = 690
    // and (1040 - 960) / 2 = 40.
    WindowSettings plain;
    WindowSettings placed;
    placed.position = glm::ivec2(100, 50);
    WindowSettings second = placed;
    second.display = 1;
    second.position = glm::ivec2(2000, 20);
    // Only indices 0 and 1 exist. The stored position would fit the first display, yet it is
    // dropped along with the missing display and the window is centred.
    WindowSettings gone = placed;
    gone.display = 3;
    // The two displays end at x = 1920 + 1280 = 3200, so 5000 lies beyond both.
    WindowSettings offScreen;
    offScreen.position = glm::ivec2(5000, 300);
    // A height of 1920 must fit 1040, so both sides scale by 1040 / 1920: the width becomes 1080 *
    // 1040 / 1920 = 585. The left edge is (1920 - 585) / 2 = 667.5, cut to 667.
    WindowSettings tall;
    tall.width = 1080;
    tall.height = 1920;
    // Full screen does not skip the placement: the windowed size and position are still worked
    // out.
    WindowSettings full;
    full.fullScreen = true;
    // With an empty display list there is nothing to check a position against, so the last case
    // keeps the stored place as it is and makes no note.
    const Case cases[] = {
        {"nothing stored: centred on the first", plain, two, 0, {690, 40}, {540, 960}, false},
        {"a stored place", placed, two, 0, {100, 50}, {540, 960}, false},
        {"on the second display", second, two, 1, {2000, 20}, {540, 960}, false},
        {"a display that is gone", gone, two, 0, {690, 40}, {540, 960}, true},
        {"a place off every display", offScreen, two, 0, {690, 40}, {540, 960}, true},
        {"too tall: shrunk, keeping its shape", tall, two, 0, {667, 0}, {585, 1040}, true},
        {"full screen", full, two, 0, {690, 40}, {540, 960}, false},
        {"no display known", placed, {}, 0, {100, 50}, {540, 960}, false},
    };
    for (const Case& c : cases) {
        const auto place = PlaceWindow(c.settings, c.displays);
        EXPECT_EQ(place.display, c.display) << c.name;
        EXPECT_EQ(place.position, c.position) << c.name;
        EXPECT_EQ(place.size, c.size) << c.name;
        EXPECT_EQ(!place.note.empty(), c.noted) << c.name << ": " << place.note;
        EXPECT_EQ(place.fullScreen, c.settings.fullScreen) << c.name;
    }
}

TEST(WindowPlace, TheWindowsSettingsAreStoredSettings) {
    Engine::LogCapture log;
    Engine::MemorySettings store;
    EXPECT_EQ(WindowSettings::Load(store), WindowSettings());

    WindowSettings s;
    s.width = 700;
    s.height = 900;
    // A negative coordinate is a legal stored position and must survive the round trip.
    s.position = glm::ivec2(-20, 40);
    s.fullScreen = true;
    s.display = 1;
    s.Save(store);
    EXPECT_EQ(WindowSettings::Load(store), s);
    EXPECT_EQ(store.GetInt("desktop.windowWidth"), 700);
    EXPECT_EQ(store.GetInt("desktop.fullScreen"), 1);

    // Saving what is stored changes nothing, so the quit flush has nothing to write.
    store.Flush();
    s.Save(store);
    EXPECT_FALSE(store.IsDirty());

    // A value out of range is reported and its default taken; the rest is read.
    store.SetInt("desktop.windowHeight", 5);
    // The store held 1 from the save above, so reading false shows that a bad value gives the
    // default and not the last good one. The same goes for the height, which was 900.
    store.SetInt("desktop.fullScreen", 7);
    const WindowSettings read = WindowSettings::Load(store);
    EXPECT_EQ(read.height, WindowSettings::DefaultHeight);
    EXPECT_FALSE(read.fullScreen);
    EXPECT_EQ(read.width, 700);
    EXPECT_TRUE(log.Contains("desktop.windowHeight", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("desktop.fullScreen", Engine::LogLevel::Warning));
}

} // namespace PlatformTest
