// A player's session in a real window (skipped without a display; CI runs it under Xvfb): the
// window back end with a real canvas gets real SDL input events (a click on a toggle, a drag of a
// slider), F3 saves a screenshot through the screenshot service, and the saved picture shows what
// the canvas says it shows.

#include "tests/engine/ui/ControlsFixture.h"

#include "devtools/ScreenshotMaker.h"
#include "engine/Files.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <functional>
#include "tests/support/SourceDir.h"

namespace DevtoolsTest {

using namespace UiTest;
using Engine::Desktop::DesktopPlatform;
namespace fs = std::filesystem;
using Rgba = glm::u8vec4;

class PlayerWindow : public ControlsFixture {
protected:
    static constexpr int W = 400, H = 300;

    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        // An asset folder with the font and a picture: green on its left half, yellow on its right.
        fs::create_directories(temporary.Path() / "assets" / "fonts");
        fs::copy_file(fs::path(Qorv::Testing::SourceDir()) / "assets" / "fonts" / "DejaVuSans.ttf",
                      temporary.Path() / "assets" / "fonts" / "DejaVuSans.ttf");
        fs::create_directories(temporary.Path() / "assets" / "pictures");
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                auto* p = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
                p[0] = 255 * (x >= 4), p[1] = 255, p[2] = 0, p[3] = 255;
            }
        ASSERT_EQ(IMG_SavePNG(picture, (temporary.Path() / "assets" / "pictures" / "halves.png").c_str()), 0);
        SDL_FreeSurface(picture);
        Engine::Assets::SetRoot(temporary.Path() / "assets");
        Engine::Files::SetRoot(temporary.Path() / "data");

        Engine::Desktop::WindowOptions options;
        options.settings.width = W;
        options.settings.height = H;
        std::string why;
        platform = DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(platform.get());
        ASSERT_EQ(Screen::Width(), W);
    }
    void TearDown() override { platform.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->PollEvents();
            Step();
            platform->Present(Draw());
        }
    }

    // Real events into the window's queue, at window coordinates (y down).
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = platform->WindowId();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = platform->WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = platform->WindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    Engine::TempDataFolder temporary;
    std::unique_ptr<DesktopPlatform> platform;
};

TEST_F(PlayerWindow, AClickADragAndF3GiveAScreenshotOfWhatThePlayerSees) {
    world.CreateObject("Tools")->AddComponent<Qorv::ScreenshotMaker>();
    // A picture, a label, a toggle with a blue check mark, a slider with a red fill.
    SceneObject* picture = ImageBox(canvas, "Picture", Rect(20, 200, 160, 80));
    picture->GetComponent<Image>()->SetSpritePath("pictures/halves");
    auto* label = Box(canvas, "Label", Rect(200, 220, 200, 60))->AddComponent<Text>();
    label->SetText("Tessarks <b>F3</b>");
    label->SetFontSize(28);
    auto* toggle = Control<Toggle>(canvas, "Toggle", Rect(20, 120, 60, 60));
    toggle->Owner()->GetComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    SceneObject* check = ImageBox(toggle->Owner(), "Check", Rect(10, 10, 40, 40));
    check->GetComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    check->GetComponent<Image>()->SetRaycastTarget(false);
    toggle->SetGraphic(check->GetComponent<Image>());
    toggle->SetIsOn(false);
    auto* slider = Control<Slider>(canvas, "Slider", Rect(120, 40, 260, 30));
    slider->Owner()->GetComponent<Image>()->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    SceneObject* fillArea = Box(slider->Owner(), "Fill Area", Rect(0, 0, 260, 30));
    SceneObject* fill = ImageBox(fillArea, "Fill", Rect(0, 0, 0, 0));
    fill->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    fill->GetComponent<Image>()->SetRaycastTarget(false);
    slider->SetFillRect(RectTransform::Of(fill));
    Frames(2);

    // Click the toggle (window y is 300 - screen y), then drag the slider from its left end.
    Mouse(SDL_MOUSEMOTION, 50, 150);
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 150);
    Mouse(SDL_MOUSEBUTTONUP, 50, 150);
    Frames(2);
    EXPECT_TRUE(toggle->IsOn());
    Mouse(SDL_MOUSEMOTION, 121, 245);
    Mouse(SDL_MOUSEBUTTONDOWN, 121, 245);
    Frames(1);
    for (int x = 140; x <= 320; x += 20) {
        Mouse(SDL_MOUSEMOTION, x, 245);
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, 320, 245);
    Frames(1);
    EXPECT_NEAR(slider->Value(), 200.0f / 260.0f, 0.02f);

    Key(SDL_KEYDOWN, SDLK_F3, SDL_SCANCODE_F3);
    Key(SDL_KEYUP, SDLK_F3, SDL_SCANCODE_F3);
    Frames(3);
    ASSERT_TRUE(log.Contains("Screenshot saved: ", Engine::LogLevel::Info));
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(temporary.Path() / "Screenshots")) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u); // one press, one picture, no temporary file left
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_EQ(shots[0].filename().string().rfind("Screen_", 0), 0u);

    SDL_Surface* loaded = IMG_Load(shots[0].c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, W);
    ASSERT_EQ(shot->h, H);
    // Pixels by screen coordinates (y up).
    const auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + (H - 1 - y) * shot->pitch + x * 4;
        return Rgba(p[0], p[1], p[2], p[3]);
    };
    const auto count = [&](Rect r, const std::function<bool(Rgba)>& test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) n += test(at(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(at(40, 240), Rgba(0, 255, 0, 255));      // the picture's green half
    EXPECT_EQ(at(160, 240), Rgba(255, 255, 0, 255));   // and its yellow half
    EXPECT_EQ(at(50, 150), Rgba(0, 0, 255, 255));      // the check mark the click showed
    EXPECT_EQ(at(300, 55), Rgba(255, 0, 0, 255));      // the fill the drag pulled out
    EXPECT_NE(at(360, 55), Rgba(255, 0, 0, 255));      // and no further
    EXPECT_EQ(at(390, 150), Rgba(0, 0, 0, 255));       // nothing drawn there
    EXPECT_GT(count(Rect(200, 220, 200, 60), [](Rgba c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 150);
    SDL_FreeSurface(shot);
}

} // namespace DevtoolsTest
