// The 3D view in a real window (skipped without a display; CI runs it under Xvfb): the small test
// level drawn from its main camera under the canvas, read back from a screenshot.
// QORV_UPDATE_SCREENSHOTS=<folder> keeps the picture as ShapesTestLevel.png there.

#include "tests/support/ThreeDView.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/SceneLoader.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraComponents.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/render/CameraView.h"
#include "engine/render/FlatScene.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Image.h"
#include "tests/engine/platform/TestPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include "tests/support/SourceDir.h"

namespace RenderTest {

using namespace UiTest;
using Engine::Desktop::DesktopPlatform;
using Engine::Desktop::SceneView;
namespace fs = std::filesystem;

// A screenshot read back as RGBA rows from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<glm::u8vec4> pixels;
    glm::vec3 At(int x, int yFromTop) const {
        const glm::u8vec4 p = pixels[static_cast<size_t>(yFromTop * width + x)];
        return glm::vec3(p.r, p.g, p.b) / 255.0f;
    }
};

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 3.0f / 255.0f) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tolerance)));
}

class ShapesInWindow : public UiFixture {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        if (const std::string missing = Qorv::Testing::ThreeDViewMissing(); !missing.empty()) GTEST_SKIP() << missing;
        Engine::Desktop::WindowOptions options;
        options.title = "3D view test";
        options.settings.width = 320;
        options.settings.height = 240;
        std::string why;
        platform = DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(platform.get());
        ASSERT_NE(platform->View3D(), nullptr) << "no 3D view on this display";
        std::string pattern = (fs::temp_directory_path() / "qorv-shapes-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::RegisterRenderComponents();
        Engine::RegisterCameraComponents();
    }
    void TearDown() override {
        platform.reset();
        if (!folder.empty()) fs::remove_all(folder);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->PollEvents();
            Step();
            platform->Present(Draw());
        }
    }

    Shot Capture(const std::string& name) {
        const fs::path file = folder / (name + ".png");
        bool saved = false;
        platform->CaptureScreenshot(file, [&](bool ok) { saved = ok; });
        Frames(1);
        EXPECT_TRUE(saved);
        Shot shot;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) return shot;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        shot.width = rgba->w;
        shot.height = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const glm::u8vec4*>(static_cast<const void*>(
                static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
            shot.pixels.insert(shot.pixels.end(), row, row + rgba->w);
        }
        SDL_FreeSurface(rgba);
        if (const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS"); update && *update) {
            const fs::path docs = fs::path(update).is_absolute() ? fs::path(update) : fs::path(Qorv::Testing::SourceDir()) / update;
            fs::create_directories(docs);
            fs::copy_file(file, docs / (name + ".png"), fs::copy_options::overwrite_existing);
        }
        return shot;
    }

    std::unique_ptr<DesktopPlatform> platform;
    fs::path folder;
};

TEST_F(ShapesInWindow, TheTestLevelShowsTheFloorAndTheUnitUnderTheCanvas) {
    ASSERT_EQ(Engine::SceneLoader::LoadScene(world, "scenes/ShapesTestLevel.json").size(), 4u);
    // A canvas box in the top-left corner (canvas rects count from the bottom): the canvas paints
    // over the 3D view.
    SceneObject* canvas = MakeCanvas();
    ImageBox(canvas, "Badge", Rect(0, 210, 30, 30))->GetComponent<Image>()->SetColor(Color(1, 0, 1, 1));
    Frames(2);
    const Shot shot = Capture("ShapesTestLevel");
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 240);
    const SceneView::Counters& drawn = platform->View3D()->Stats();
    EXPECT_EQ(drawn.renderers, 4u);

    EXPECT_TRUE(Near(shot.At(10, 10), {1.0f, 0.0f, 1.0f})) << "the canvas is on top";
    // Above the horizon: the clear colour all across the top rows.
    const glm::vec3 sky(SceneView::ClearColor);
    for (int x : {60, 160, 300}) EXPECT_TRUE(Near(shot.At(x, 8), sky)) << "sky at " << x;
    // The lower part is floor, lit from above.
    const glm::vec3 floor(Engine::FlatScene::Shade({0.35f, 0.55f, 0.3f, 1.0f}, {0.0f, 1.0f, 0.0f}));
    int floorPixels = 0, lowerPixels = 0;
    for (int y = shot.height * 3 / 4; y < shot.height; ++y)
        for (int x = 0; x < shot.width; x += 4) {
            if (x > 120 && x < 200) continue; // the unit's feet
            ++lowerPixels;
            if (Near(shot.At(x, y), floor)) ++floorPixels;
        }
    EXPECT_GT(floorPixels, lowerPixels * 95 / 100) << floorPixels << " of " << lowerPixels;

    // The unit's red body around where the camera projects its chest, skin-coloured at its head.
    Engine::Camera* camera = Engine::CameraView::MainCamera(world);
    ASSERT_NE(camera, nullptr);
    const auto onScreen = [&](const char* path) {
        const glm::vec3 p = camera->WorldToScreenPoint(world.FindByPath(path)->Position());
        return glm::ivec2(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
    };
    const glm::ivec2 chest = onScreen("Unit/Root/Hips/Spine");
    int red = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const glm::vec3 c = shot.At(chest.x + dx, chest.y + dy);
            if (c.r > 0.3f && c.g < c.r * 0.45f && c.b < c.r * 0.45f) ++red;
        }
    EXPECT_EQ(red, 49) << "the body at " << chest.x << ", " << chest.y;
    const glm::ivec2 head = onScreen("Unit/Head");
    const glm::vec3 skin = shot.At(head.x, head.y);
    EXPECT_TRUE(skin.r > 0.4f && skin.g > skin.b && skin.r > skin.g) << "the head at " << head.x << ", " << head.y;
    // Beside the unit's head there is sky, beside its body floor.
    EXPECT_TRUE(Near(shot.At(head.x - 70, head.y), sky));
    EXPECT_TRUE(Near(shot.At(chest.x - 70, chest.y), floor));

    // A disabled camera leaves the 3D view out: the painter's background and the canvas only.
    camera->SetEnabled(false);
    const Shot none = Capture("Empty");
    EXPECT_TRUE(Near(none.At(160, 8), glm::vec3(0.0f)));
    EXPECT_TRUE(Near(none.At(10, 10), {1.0f, 0.0f, 1.0f}));
}

} // namespace RenderTest
