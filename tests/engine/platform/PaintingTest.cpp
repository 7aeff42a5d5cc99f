// The painter on a software renderer that draws into memory: what a canvas's draw list becomes in
// pixels, and what it costs in uploads. No window is needed.

#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ContentLimits.h"
#include "engine/desktop/Painter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include "tests/support/SourceDir.h"

namespace PlatformTest {

using namespace UiTest;
using Engine::Desktop::Painter;
namespace fs = std::filesystem;

using Rgba = glm::u8vec4;

const Rgba kBlack(0, 0, 0, 255);
const Rgba kRed(255, 0, 0, 255);
const Rgba kGreen(0, 255, 0, 255);
const Rgba kBlue(0, 0, 255, 255);
const Rgba kYellow(255, 255, 0, 255);

// Writes a PNG whose pixel (x, y from the top) has the colour fn gives.
void WritePicture(const fs::path& file, int w, int h, const std::function<Rgba(int, int)>& fn) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = fn(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

/// A 200 x 160 pixel target painted by a software renderer, the screen of that size, and an asset
/// folder with the font and two pictures: "pictures/frame" (16 x 16, a red border 4 pixels wide
/// around blue) and "pictures/halves" (8 x 4, green left, yellow right).
class Painting : public UiFixture {
protected:
    static constexpr int W = 200, H = 160;

    Painting() {
        std::string pattern = (fs::temp_directory_path() / "qorv-paint-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "fonts");
        fs::copy_file(fs::path(Qorv::Testing::SourceDir()) / "assets" / "fonts" / "DejaVuSans.ttf", root / "fonts" / "DejaVuSans.ttf");
        WritePicture(root / "pictures" / "frame.png", 16, 16, [](int x, int y) {
            return (x < 4 || y < 4 || x >= 12 || y >= 12) ? kRed : kBlue;
        });
        WritePicture(root / "pictures" / "halves.png", 8, 4, [](int x, int) { return x < 4 ? kGreen : kYellow; });
        Engine::Assets::SetRoot(root);
        Screen::Headless().SetSize(W, H);
        target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        painter = std::make_unique<Painter>(renderer);
    }
    ~Painting() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void Paint() {
        painter->Paint(Draw());
        SDL_RenderFlush(renderer);
    }

    // The pixel at screen coordinates (y up).
    Rgba Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(target->pixels) + (H - 1 - y) * target->pitch + x * 4;
        return Rgba(p[0], p[1], p[2], p[3]);
    }

    // Pixels of a screen rectangle that satisfy a test.
    int Count(Rect r, const std::function<bool(Rgba)>& test) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                if (x >= 0 && y >= 0 && x < W && y < H && test(Pixel(x, y))) ++n;
        return n;
    }

    // Screen columns holding a pixel that is not black.
    std::pair<int, int> InkColumns(Rect r) const {
        int lo = W, hi = -1;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                if (Pixel(x, y) != kBlack) lo = std::min(lo, x), hi = std::max(hi, x);
        return {lo, hi};
    }

    Image* Picture(SceneObject* parent, const char* name, Rect r, const char* path) {
        auto* image = ImageBox(parent, name, r)->GetComponent<Image>();
        image->SetSpritePath(path);
        return image;
    }

    fs::path root;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};

TEST_F(Painting, ColoursAndPicturesLandWhereTheDrawListPutsThem) {
    SceneObject* canvas = MakeCanvas();
    ImageBox(canvas, "Red", Rect(10, 10, 50, 40))->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    Picture(canvas, "Halves", Rect(100, 20, 80, 40), "pictures/halves");
    SceneObject* faded = ImageBox(canvas, "Faded", Rect(10, 100, 40, 40));
    faded->GetComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A filled bar: only its left quarter shows.
    auto* bar = ImageBox(canvas, "Bar", Rect(100, 100, 80, 20))->GetComponent<Image>();
    bar->SetColor(Color(0, 1, 0, 1));
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Paint();

    EXPECT_EQ(Pixel(12, 12), kRed);
    EXPECT_EQ(Pixel(58, 48), kRed);
    EXPECT_EQ(Pixel(61, 30), kBlack);
    EXPECT_EQ(Pixel(5, 5), kBlack);
    // The picture stretched over its rectangle, its left half green and its right half yellow.
    EXPECT_EQ(Pixel(105, 40), kGreen);
    EXPECT_EQ(Pixel(128, 25), kGreen);
    EXPECT_EQ(Pixel(150, 55), kYellow);
    EXPECT_EQ(Pixel(175, 40), kYellow);
    // Half alpha over black.
    const Rgba half = Pixel(30, 120);
    EXPECT_NEAR(half.b, 128, 2);
    EXPECT_EQ(half.r, 0);
    EXPECT_EQ(Pixel(105, 110), kGreen);
    EXPECT_EQ(Pixel(125, 110), kBlack);
}

TEST_F(Painting, ASlicedPictureKeepsItsBorderAtTheCanvasScale) {
    SceneObject* canvas = MakeCanvas();
    canvas->AddComponent<CanvasScaler>()->SetScaleFactor(2.0f); // 100 x 80 canvas units
    Sprite frame;
    frame.path = "pictures/frame";
    frame.border = glm::vec4(4.0f);
    auto* big = ImageBox(canvas, "Big", Rect(5, 5, 60, 40))->GetComponent<Image>();
    big->SetSprite(frame);
    big->SetType(ImageType::Sliced);
    // Smaller than its border: the border shrinks to fit and no centre shows.
    auto* small = ImageBox(canvas, "Small", Rect(80, 60, 5, 5))->GetComponent<Image>();
    small->SetSprite(frame);
    small->SetType(ImageType::Sliced);
    Paint();

    // 120 x 80 pixels from (10, 10); the border is 4 canvas units, 8 pixels.
    EXPECT_EQ(Pixel(11, 50), kRed);
    EXPECT_EQ(Pixel(17, 50), kRed);
    EXPECT_EQ(Pixel(19, 50), kBlue);
    EXPECT_EQ(Pixel(70, 50), kBlue);
    EXPECT_EQ(Pixel(70, 88), kRed);
    EXPECT_EQ(Pixel(70, 80), kBlue);
    EXPECT_EQ(Pixel(128, 11), kRed);
    EXPECT_EQ(Pixel(120, 20), kBlue);
    EXPECT_EQ(Count(Rect(160, 120, 10, 10), [](Rgba c) { return c == kBlue; }), 0);
    EXPECT_GT(Count(Rect(160, 120, 10, 10), [](Rgba c) { return c.r > 200; }), 80);
}

TEST_F(Painting, RadialFillsShowTheirSweep) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<glm::vec2> shown, hidden; // points as fractions of the image
    };
    const Case cases[] = {
        {"a clock from the top, a quarter", FillMethod::Radial360, 2, true, 0.25f, {{0.75f, 0.75f}},
         {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        {"a clock from the top, backwards", FillMethod::Radial360, 2, false, 0.25f, {{0.25f, 0.75f}},
         {{0.75f, 0.75f}, {0.25f, 0.25f}}},
        {"from the bottom, half way round", FillMethod::Radial360, 0, true, 0.5f, {{0.2f, 0.5f}, {0.3f, 0.9f}},
         {{0.8f, 0.5f}, {0.7f, 0.1f}}},
        {"from the bottom, nearly all", FillMethod::Radial360, 0, true, 0.9f, {{0.8f, 0.5f}, {0.2f, 0.2f}},
         {{0.6f, 0.05f}}},
        {"about the bottom-left corner, half", FillMethod::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {"about the top-right corner, half", FillMethod::Radial90, 2, true, 0.5f, {{0.8f, 0.2f}}, {{0.2f, 0.8f}}},
        {"about the bottom edge, half", FillMethod::Radial180, 0, true, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"about the left edge, a quarter", FillMethod::Radial180, 1, true, 0.25f, {{0.3f, 0.9f}},
         {{0.9f, 0.3f}, {0.3f, 0.1f}}},
        {"whole", FillMethod::Radial360, 3, true, 1.0f, {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.5f, 0.5f}}, {}},
        {"a horizontal fill from the right", FillMethod::Horizontal, 1, true, 0.25f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}}},
    };
    SceneObject* canvas = MakeCanvas();
    const Rect area(50, 30, 100, 100);
    auto* image = ImageBox(canvas, "Dial", area)->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Paint();
        const auto at = [&](glm::vec2 f) {
            return Pixel(static_cast<int>(area.x + f.x * area.width), static_cast<int>(area.y + f.y * area.height));
        };
        for (glm::vec2 f : c.shown) EXPECT_NE(at(f), kBlack) << c.name << " at " << f.x << ", " << f.y;
        for (glm::vec2 f : c.hidden) EXPECT_EQ(at(f), kBlack) << c.name << " at " << f.x << ", " << f.y;
    }
}

TEST_F(Painting, MasksClipWhatLiesUnderThem) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* viewport = Box(canvas, "Viewport", Rect(20, 20, 60, 60));
    viewport->AddComponent<RectMask>();
    ImageBox(viewport, "Content", Rect(-50, -50, 200, 200))->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    SceneObject* text = Box(viewport, "Label", Rect(-40, 10, 200, 40));
    auto* label = text->AddComponent<Text>();
    label->SetText("<color=#00ff00>MMMMMMMMMMMMMMMM</color>");
    label->SetFontSize(30);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Paint();

    EXPECT_EQ(Pixel(21, 21), kRed);
    EXPECT_EQ(Pixel(78, 78), kRed);
    EXPECT_EQ(Count(Rect(0, 0, W, 20), [](Rgba c) { return c != kBlack; }), 0);
    EXPECT_EQ(Count(Rect(80, 0, W - 80, H), [](Rgba c) { return c != kBlack; }), 0);
    EXPECT_EQ(Count(Rect(0, 0, 20, H), [](Rgba c) { return c != kBlack; }), 0);
    EXPECT_GT(Count(Rect(20, 30, 60, 40), [](Rgba c) { return c.g > 200; }), 50);
}

TEST_F(Painting, TextRunsShowTheirGlyphsInTheirColourSizeAndStyle) {
    SceneObject* canvas = MakeCanvas();
    auto* label = Box(canvas, "Label", Rect(10, 100, 190, 40))->AddComponent<Text>();
    label->SetText("Hi <color=#00ff00>there</color>");
    label->SetFontSize(24);
    label->SetColor(Color(1, 0, 0, 1));
    auto* plain = Box(canvas, "Plain", Rect(10, 60, 190, 40))->AddComponent<Text>();
    plain->SetText("Wide");
    plain->SetFontSize(24);
    auto* bold = Box(canvas, "Bold", Rect(10, 20, 190, 40))->AddComponent<Text>();
    bold->SetText("<b>Wide</b>");
    bold->SetFontSize(24);
    Paint();

    // Each run's glyphs inside the box the layout gave it, in its own colour.
    const auto runs = Draw().Of(label->Owner());
    ASSERT_EQ(runs.size(), 2u);
    const Rect hi = runs[0]->rect, there = runs[1]->rect;
    EXPECT_GT(Count(hi, [](Rgba c) { return c.r > 200 && c.g < 60; }), 40);
    EXPECT_EQ(Count(hi, [](Rgba c) { return c.g > 200; }), 0);
    EXPECT_GT(Count(there, [](Rgba c) { return c.g > 200 && c.r < 60; }), 80);
    EXPECT_EQ(Count(Rect(0, 100, W, 40), [](Rgba c) { return c != kBlack; }),
              Count(Rect(hi.x - 1, hi.y - 1, there.XMax() - hi.x + 2, hi.height + 2), [](Rgba c) { return c != kBlack; }));

    // Bold glyphs are wider, and they fill the width the layout measured for them.
    const auto [plainLo, plainHi] = InkColumns(Rect(0, 60, W, 40));
    const auto [boldLo, boldHi] = InkColumns(Rect(0, 20, W, 40));
    EXPECT_GT(boldHi - boldLo, plainHi - plainLo);
    const Rect boldRun = Draw().Of(bold->Owner()).at(0)->rect;
    EXPECT_NEAR(boldHi + 1 - boldLo, boldRun.width, 3.0f);
}

TEST_F(Painting, AnUnchangedFrameUploadsNothing) {
    SceneObject* canvas = MakeCanvas();
    Picture(canvas, "A", Rect(0, 0, 40, 40), "pictures/frame");
    Picture(canvas, "B", Rect(50, 0, 40, 40), "pictures/frame");
    Picture(canvas, "C", Rect(100, 0, 40, 40), "pictures/halves");
    Picture(canvas, "Gone", Rect(150, 0, 40, 40), "pictures/none");
    auto* label = Box(canvas, "Label", Rect(0, 100, 200, 40))->AddComponent<Text>();
    label->SetText("Gold <b>250</b>");
    Paint();
    const Painter::Counters first = painter->Stats();
    EXPECT_EQ(first.pictureUploads, 2u);
    EXPECT_EQ(first.textUploads, 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("pictures/none"));

    for (int i = 0; i < 5; ++i) {
        Step();
        Paint();
    }
    EXPECT_EQ(painter->Stats().pictureUploads, first.pictureUploads);
    EXPECT_EQ(painter->Stats().textUploads, first.textUploads);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u); // a missing picture is reported once

    // A new number renders only its own run; a new colour renders nothing.
    label->SetText("Gold <b>260</b>");
    Paint();
    EXPECT_EQ(painter->Stats().textUploads, first.textUploads + 1);
    label->SetColor(Color(0, 1, 1, 1));
    Paint();
    EXPECT_EQ(painter->Stats().textUploads, first.textUploads + 1);
    EXPECT_EQ(painter->Stats().pictureUploads, first.pictureUploads);

    // Runs no longer painted are let go after a while; pictures stay.
    for (uint64_t i = 0; i < Painter::kTextFramesKept + 60; ++i) Paint();
    EXPECT_EQ(painter->TextsKept(), 2u);
    EXPECT_EQ(painter->PicturesKept(), 3u);

    // A text that changes every frame keeps a bounded number of old runs.
    for (size_t i = 0; i < Painter::kTextsKeptMax + 100; ++i) {
        label->SetText(std::to_string(i));
        Paint();
    }
    EXPECT_LE(painter->TextsKept(), Painter::kTextsKeptMax + 1);

    // Lost textures are made again.
    painter->DropTextures();
    Paint();
    EXPECT_EQ(painter->Stats().pictureUploads, first.pictureUploads + 2);
}

} // namespace PlatformTest

namespace PlatformTest {

// A picture above the limit is refused with one line before it is decoded (its header states a
// size far larger than its file), and painted as a plain quad; the limit is the painter's setting.
TEST_F(Painting, APictureAboveTheLimitIsRefusedBeforeItIsDecoded) {
    std::ifstream in(root / "pictures" / "halves.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.replace(16, 8, std::string("\x00\x00\x40\x00\x00\x00\x40\x00", 8)); // 16384 x 16384
    std::ofstream(root / "pictures" / "huge.png", std::ios::binary) << bytes;
    EXPECT_EQ(painter->PictureLimit(), Engine::ContentLimits::MaxPictureSide);
    painter->SetPictureLimit(8);
    SceneObject* canvas = MakeCanvas();
    Picture(canvas, "Huge", Rect(0, 0, 40, 40), "pictures/huge")->SetColor(Color(0, 0, 1, 1));
    Picture(canvas, "Frame", Rect(50, 0, 40, 40), "pictures/frame");
    Picture(canvas, "Halves", Rect(100, 0, 40, 40), "pictures/halves");
    Engine::LogCapture log;
    Paint();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("is 16384 x 16384 pixels, above the limit of 8 x 8", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("is 16 x 16 pixels, above the limit of 8 x 8", Engine::LogLevel::Error));
    EXPECT_EQ(painter->Stats().pictureUploads, 1u) << "only the 8 x 4 picture is decoded";
    EXPECT_EQ(Pixel(20, 20), kBlue) << "a plain quad of its colour";
}

} // namespace PlatformTest
