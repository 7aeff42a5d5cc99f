// The window back end in a real window (skipped without a display; CI runs it under Xvfb): what
// it paints, captures and hears, and how it follows a resize.

#include "tests/engine/ui/UiFixture.h"

#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "tests/engine/platform/TestPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace PlatformTest {

using namespace UiTest;
using Engine::Desktop::DesktopPlatform;
using Engine::Desktop::WindowOptions;
namespace fs = std::filesystem;

TEST(DesktopWindow, AWindowThatCannotOpenSaysWhy) {
    // SDL picks its video back end from this variable, so a name it does not know makes opening
    // fail on any machine. This test therefore needs no display and stays outside the fixture
    // below.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    std::string why;
    auto platform = DesktopPlatform::Open(WindowOptions(), why);
    EXPECT_EQ(platform, nullptr);
    EXPECT_NE(why.find("video driver"), std::string::npos) << why;
}

// Each test gets its own window of 300 by 200 pixels and its own temporary folder; the expected
// pixels and scale factors below depend on that size.
class InWindow : public UiFixture {
protected:
    void SetUp() override {
        // Skipping leaves SetUp here and the test's body does not run, but TearDown still does,
        // with no platform and an empty folder path.
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        WindowOptions options;
        options.title = "window test";
        options.settings.width = 300;
        options.settings.height = 200;
        std::string why;
        platform = DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(platform.get());
        std::string pattern = (fs::temp_directory_path() / "qorv-window-XXXXXX").string();
        // The call replaces the X characters in place, so the pattern has to be a writable string.
        // The folder is new each time, so runs do not see each other's files.
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The window is closed here because only one can be open at a time, and the next test
        // opens its own.
        platform.reset();
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Frames as the program runs them: events, step, paint.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Events are read before the step so that input acts in the same frame, and the canvas
            // is drawn after it so that the paint shows the result.
            platform->PollEvents();
            Step();
            platform->Present(Draw());
        }
    }

    // Pushes an event as the window system would send it to our window.
    void Push(SDL_Event e) {
        // An SDL event is a union, so the window id is written only into the member that matches
        // the type. A test that pushes another kind of window event has to add it here.
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) e.button.windowID = platform->WindowId();
        if (e.type == SDL_WINDOWEVENT) e.window.windowID = platform->WindowId();
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = platform->WindowId();
        // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative
        // number on failure. The queue holds a copy, so the local event may go out of scope.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    std::unique_ptr<DesktopPlatform> platform;
    fs::path folder;
};

TEST_F(InWindow, ItPaintsTheCanvasAndSavesWhatItPaintedAsPng) {
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 200);
    SceneObject* canvas = MakeCanvas();
    ImageBox(canvas, "Left", Rect(0, 0, 150, 200))->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    auto* label = Box(canvas, "Label", Rect(160, 80, 140, 40))->AddComponent<Text>();
    label->SetText("Score");
    label->SetFontSize(24);
    Frames(2);

    const fs::path file = folder / "shot.png";
    int told = 0;
    bool saved = false;
    // True means only that the request was accepted; the outcome comes later through the callback.
    // It captures locals by reference, so a frame has to be painted before they go out of scope.
    ASSERT_TRUE(platform->CaptureScreenshot(file, [&](bool ok) {
        ++told;
        saved = ok;
    }));
    EXPECT_EQ(told, 0); // taken from the next painted frame
    Frames(1);
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(saved);
    // No temporary file may be left beside the finished picture.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In this format the bytes lie in memory as red, green, blue, alpha whatever the machine's
    // byte order, which the pixel reader below relies on. The conversion makes a new surface, so
    // both have to be freed.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 300);
    ASSERT_EQ(shot->h, 200);
    const auto pixel = [&](int x, int yFromTop) {
        // Rows are stepped by the pitch, which is in bytes and can be more than width times 4.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + yFromTop * shot->pitch + x * 4;
        return glm::u8vec4(p[0], p[1], p[2], p[3]);
    };
    // The first two points lie near opposite corners of the red half, so it must fill the full
    // height. The third is right of it and above the label, where only the black background shows.
    EXPECT_EQ(pixel(10, 10), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(140, 190), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(290, 10), glm::u8vec4(0, 0, 0, 255));
    // The label's white glyphs between window rows 80 and 120.
    int ink = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 160; x < 300; ++x)
            if (pixel(x, y).r > 200 && pixel(x, y).g > 200) ++ink;
    // This asks only that a fair amount of text was drawn, not for exact glyph shapes. Testing
    // green as well as red keeps the red panel's colour from counting as ink.
    EXPECT_GT(ink, 100);
    SDL_FreeSurface(shot);

    // Frames that change nothing upload nothing.
    const auto before = platform->GetPainter().Stats();
    Frames(10);
    // The counters are compared with a copy taken before the ten frames: frames go up by 10 while
    // uploads stand still, so painting reuses what was uploaded.
    EXPECT_EQ(platform->GetPainter().Stats().textUploads, before.textUploads);
    EXPECT_EQ(platform->GetPainter().Stats().pictureUploads, before.pictureUploads);
    EXPECT_EQ(platform->GetPainter().Stats().frames, before.frames + 10);

    // A folder that does not exist: reported, not written, and told.
    ASSERT_TRUE(platform->CaptureScreenshot(folder / "missing" / "shot.png", [&](bool ok) { saved = ok; }));
    // The flag is still true from the first capture, so finding it false proves that the callback
    // ran and reported the failure.
    Frames(1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("could not be written", Engine::LogLevel::Error));
}

TEST_F(InWindow, RealEventsReachTheCanvasAndTheCloseButtonAsksToQuit) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* buttonObject = ImageBox(canvas, "Button", Rect(50, 50, 100, 100));
    int clicks = 0;
    buttonObject->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Frames(1);

    // The button covers window rows 50 to 150.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 100;
    // The point (100, 100) is the centre of the button, which spans 50 to 150 on both axes.
    down.button.y = 100;
    Push(down);
    // Copying the press keeps the position and the mouse button the same, so press and release
    // both land on the button and make a click.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    Push(up);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(escape);
    // Press, release and key all arrive in one poll and are handled by one step, so a click that
    // begins and ends within a frame must still count. The key is checked before another step
    // because its down state lasts one frame.
    platform->PollEvents();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Engine::UI::Input::GetButtonDown("Cancel"));

    // Checked before the close event is sent, to show that Escape alone does not ask to quit.
    EXPECT_FALSE(platform->QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(close);
    Frames(1);
    EXPECT_TRUE(platform->QuitRequested());
}

TEST_F(InWindow, AResizedWindowIsANewScreenSizeAndTheScalerFollows) {
    SceneObject* canvasObject = MakeCanvas();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({150.0f, 100.0f});
    Frames(1);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    // The window is twice the reference resolution on both axes: 300 / 150 = 200 / 100 = 2.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);

    SDL_SetWindowSize(SDL_GetWindowFromID(platform->WindowId()), 450, 320);
    // The window system answers in its own time.
    for (int i = 0; i < 200 && Screen::Width() != 450; ++i) {
        // Running frames polls the events that carry the new size. The wait ends once the width
        // arrives, or after 200 rounds of at least 5 ms, about a second.
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Screen::Width(), 450);
    EXPECT_EQ(Screen::Height(), 320);
    // One more frame lets the scaler and the layout work with the new size before they are
    // checked.
    Frames(1);
    // The axes now disagree, 450 / 150 = 3 against 320 / 100 = 3.2, and the width decides. The
    // canvas is then 450 / 3 = 150 by 320 / 3, about 106.7 units.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
    EXPECT_EQ(RectTransform::Of(canvasObject)->GetRect().Size(), glm::vec2(150.0f, 320.0f / 3.0f));
    EXPECT_EQ(platform->CurrentSettings().width, 450);
    EXPECT_EQ(platform->CurrentSettings().height, 320);
}

TEST_F(InWindow, OneWindowAtATime) {
    std::string why;
    // The fixture's window is still open, so a second one is refused with a null result and a
    // reason.
    EXPECT_EQ(DesktopPlatform::Open(WindowOptions(), why), nullptr);
    EXPECT_NE(why.find("open already"), std::string::npos) << why;
}

} // namespace PlatformTest
