// Cost of painting a frame in the window back end, under a display (run it with xvfb-run; it
// takes the software renderer, the renderer of a machine without graphics). The screen is the
// default window (540 x 960) full of UI objects: a grid of 500 cells, each a sliced frame picture,
// an icon picture, a radial fill and a label, 2,001 UI objects in all, every one of them visible.
// "Unchanged" paints the same draw list again (no upload); "OneTextChanged" changes one label
// (layout, draw list, one text rendered); "EveryTextChanged" changes all 500 labels each frame;
// "EmptyFrame" is the bare reference: clearing and showing the window with nothing on it.
// "ShippedBoard" is the shipped game's board screen at its fullest (every slot the designer data
// allows holds a ship, every lane sails), a whole frame each iteration: the world's step (ships
// sailing, counters, layout, draw list) and the painting; "ShippedBoardStill" is the same screen
// with the game's time stopped, so nothing on it changes.

#include "engine/ui/DrawItem.h"
#include "tests/apps/FullBoardScreen.h"

#include "apps/shipped/ShippedComponents.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The renderer of a machine without graphics, unless the caller's environment asks for another.
// SDL would still show the software renderer's pixels through a GL texture of the window: with
// framebuffer acceleration off they go to the window's surface, as on such a machine.
void UseSoftwareRenderer() {
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

using namespace Engine::UI;
using Engine::SceneObject;
using Engine::Desktop::DesktopPlatform;
namespace fs = std::filesystem;

constexpr int kColumns = 20;
constexpr int kRows = 25;

// An asset folder with the font and two pictures, made once for the program.
const fs::path& Assets() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "qorv-paint-bench-XXXXXX").string();
        fs::path dir = ::mkdtemp(pattern.data());
        fs::create_directories(dir / "fonts");
        fs::copy_file(fs::path(QORV_SOURCE_DIR) / "assets" / "fonts" / "DejaVuSans.ttf", dir / "fonts" / "DejaVuSans.ttf");
        fs::create_directories(dir / "pictures");
        for (const char* name : {"frame", "icon"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                    const bool edge = x < 8 || y < 8 || x >= 56 || y >= 56;
                    p[0] = static_cast<Uint8>(edge ? 200 : x * 4), p[1] = static_cast<Uint8>(y * 4), p[2] = 120;
                    p[3] = name[0] == 'i' && (x - 32) * (x - 32) + (y - 32) * (y - 32) > 900 ? 0 : 255;
                }
            IMG_SavePNG(s, (dir / "pictures" / (std::string(name) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        return dir;
    }();
    return root;
}

struct PaintScene {
    std::unique_ptr<DesktopPlatform> platform;
    std::unique_ptr<Engine::World> world;
    std::vector<Text*> labels;
    size_t objects = 0;
    std::string why;

    SceneObject* Box(const std::string& name, SceneObject* parent, glm::vec2 position, glm::vec2 size) {
        ++objects;
        SceneObject* o = CreateUIObject(*world, name, parent);
        RectTransform* rt = RectTransform::Of(o);
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({0.0f, 0.0f});
        rt->SetPivot({0.0f, 0.0f});
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return o;
    }

    explicit PaintScene(bool filled) {
        if (!Engine::Platform::HasDisplay()) {
            why = "no display: run under xvfb-run";
            return;
        }
        // The software renderer unless another is asked for (SDL_RENDER_DRIVER=opengl).
        UseSoftwareRenderer();
        Engine::Assets::SetRoot(Assets());
        Engine::Desktop::WindowOptions options;
        options.title = "paint bench";
        options.vsync = false;
        platform = DesktopPlatform::Open(options, why);
        if (!platform) return;
        Engine::Platform::Platform::SetCurrent(platform.get());
        world = std::make_unique<Engine::World>();
        SceneObject* canvas = CreateUIObject(*world, "Canvas");
        canvas->AddComponent<Canvas>();
        ++objects;
        if (!filled) return;
        const glm::vec2 cell(540.0f / kColumns, 960.0f / kRows);
        Sprite frame;
        frame.path = "pictures/frame";
        frame.border = glm::vec4(4.0f);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const std::string id = std::to_string(r * kColumns + c);
                SceneObject* back = Box("Cell" + id, canvas, {c * cell.x, r * cell.y}, cell);
                auto* image = back->AddComponent<Image>();
                image->SetSprite(frame);
                image->SetType(ImageType::Sliced);
                Box("Icon", back, {2.0f, 12.0f}, {cell.x - 4.0f, cell.x - 4.0f})->AddComponent<Image>()->SetSpritePath("pictures/icon");
                auto* dial = Box("Dial", back, {2.0f, 2.0f}, {10.0f, 10.0f})->AddComponent<Image>();
                dial->SetType(ImageType::Filled);
                dial->SetFillAmount(0.3f + 0.001f * static_cast<float>(r * kColumns + c));
                auto* label = Box("Label", back, {12.0f, 0.0f}, {cell.x - 12.0f, 14.0f})->AddComponent<Text>();
                label->SetFontSize(10);
                label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                label->SetText(id);
                labels.push_back(label);
            }
    }
    ~PaintScene() {
        world.reset();
        platform.reset();
    }

    void Frame() {
        world->Step(1.0 / 60.0);
        platform->Present(CanvasSystem::Of(*world).GetDrawList());
    }
};

void Report(benchmark::State& state, DesktopPlatform& platform, Engine::World& world, size_t objects,
            const Engine::Desktop::Painter::Counters& before) {
    const auto& after = platform.GetPainter().Stats();
    const double frames = static_cast<double>(after.frames - before.frames);
    state.counters["uiObjects"] = static_cast<double>(objects);
    state.counters["items"] = static_cast<double>(CanvasSystem::Of(world).GetDrawList().items.size());
    state.counters["textUploads/frame"] = static_cast<double>(after.textUploads - before.textUploads) / frames;
    state.counters["pictureUploads/frame"] = static_cast<double>(after.pictureUploads - before.pictureUploads) / frames;
    state.counters["batches/frame"] = static_cast<double>(after.batches - before.batches) / frames;
}

// Paints frames of a scene (full or empty), changing it before each frame as asked.
void Paint(benchmark::State& state, bool filled, const std::function<void(PaintScene&, int)>& change) {
    PaintScene scene(filled);
    if (!scene.platform) return state.SkipWithError(scene.why.c_str());
    scene.Frame();
    const auto before = scene.platform->GetPainter().Stats();
    int n = 0;
    for (auto _ : state) {
        if (change) change(scene, ++n);
        scene.Frame();
    }
    Report(state, *scene.platform, *scene.world, scene.objects, before);
}

void Unchanged(benchmark::State& state) { Paint(state, true, {}); }
BENCHMARK(Unchanged)->Unit(benchmark::kMillisecond);

void OneTextChanged(benchmark::State& state) {
    Paint(state, true, [](PaintScene& scene, int n) { scene.labels[250]->SetText(std::to_string(1000 + n)); });
}
BENCHMARK(OneTextChanged)->Unit(benchmark::kMillisecond);

void EveryTextChanged(benchmark::State& state) {
    Paint(state, true, [](PaintScene& scene, int n) {
        for (size_t i = 0; i < scene.labels.size(); ++i) scene.labels[i]->SetText(std::to_string(n * 1000 + static_cast<int>(i)));
    });
}
BENCHMARK(EveryTextChanged)->Unit(benchmark::kMillisecond);

void EmptyFrame(benchmark::State& state) { Paint(state, false, {}); }
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

size_t CountObjects(const SceneObject* object) {
    size_t n = object->ActiveInHierarchy() ? 1 : 0;
    for (const SceneObject* child : object->Children()) n += CountObjects(child);
    return n;
}

// The shipped start scene in the window with the full board on the base page, frames stepped
// with the game's time running (sailing) or stopped (still).
void ShippedBoardFrames(benchmark::State& state, bool still) {
    if (!Engine::Platform::HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    UseSoftwareRenderer();
    Engine::TempDataFolder data;
    Engine::Assets::SetRoot(fs::path(QORV_SOURCE_DIR) / "assets");
    Engine::Desktop::WindowOptions options;
    options.title = "paint bench";
    options.vsync = false;
    std::string why;
    std::unique_ptr<DesktopPlatform> platform = DesktopPlatform::Open(options, why);
    if (!platform) return state.SkipWithError(why.c_str());
    Engine::Platform::Platform::SetCurrent(platform.get());
    Qorv::RegisterShippedGameComponents();
    {
        Engine::World world;
        auto load = Engine::SceneLoader::LoadSceneByName(world, "Tessarks");
        const auto frame = [&] {
            world.Step(1.0 / 60.0);
            platform->Present(CanvasSystem::Of(world).GetDrawList());
        };
        if (!QorvAppTest::WaitForProfile(frame)) {
            state.SkipWithError("the shipped profile did not load");
        } else {
            const int64_t lanes = QorvAppTest::ShowFullBoard();
            for (int i = 0; i < 240; ++i) frame(); // ships leave the port, counters settle
            if (still) world.SetTimeScale(0.0);
            for (int i = 0; i < 5; ++i) frame();
            const auto before = platform->GetPainter().Stats();
            for (auto _ : state) frame();
            size_t objects = 0;
            for (const SceneObject* root : world.Roots()) objects += CountObjects(root);
            Report(state, *platform, world, objects, before);
            state.counters["lanes"] = static_cast<double>(lanes);
        }
    }
    platform.reset();
}

void ShippedBoard(benchmark::State& state) { ShippedBoardFrames(state, false); }
BENCHMARK(ShippedBoard)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ShippedBoardStill(benchmark::State& state) { ShippedBoardFrames(state, true); }
BENCHMARK(ShippedBoardStill)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
