// Cost of the UI canvas on a screen of 2,000 UI objects: a scrolled list of 100 rows, each a
// horizontal layout group holding images, texts and nested groups. "Changed" sets one text on
// screen (in the third row) and resolves layout and the draw list; "ChangedEveryRow" changes the
// list's top padding, which moves every row down or up; "ChangedEveryRowResized" changes the padding
// on all four sides, which moves every row and makes it narrower or wider, and so every part of it
// that stretches with it; "Unchanged" is a whole frame of the world (its step, the canvas's update in
// the draw step) in which nothing changed; "Raycast" finds the topmost raycast target under one
// pointer. The bare references beside them, "BareLayoutAndQuads" and "BareLayoutAndQuadsResized":
// the same 100 rows placed by plain arithmetic (rows stacked, each row's parts side by side with its
// padding and spacing, text sizes known; in the second the rows' width and their info column's
// follow the padding) and one quad or text run pushed for every graphic inside the viewport, into a
// list of plain records.

#include "engine/Assets.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Engine::UI;
using Engine::SceneObject;

constexpr int kRows = 100;

struct Screen2000 {
    Engine::World world;
    SceneObject* canvas = nullptr;
    Text* changing = nullptr;
    size_t objects = 0;

    SceneObject* Make(const std::string& name, SceneObject* parent) {
        ++objects;
        return CreateUIObject(world, name, parent);
    }
    Image* MakeImage(const std::string& name, SceneObject* parent, const char* path, glm::vec2 size,
                     glm::vec4 border = glm::vec4(0.0f)) {
        SceneObject* o = Make(name, parent);
        auto* image = o->AddComponent<Image>();
        Sprite sprite;
        sprite.path = path;
        sprite.size = size;
        sprite.border = border;
        image->SetSprite(sprite);
        return image;
    }
    Text* MakeText(const std::string& name, SceneObject* parent, const std::string& text, int size) {
        SceneObject* o = Make(name, parent);
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(size);
        return t;
    }

    Screen2000() {
        Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
        Screen::Headless().SetSize(1080, 1920);
        canvas = Make("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        SceneObject* viewport = Make("Viewport", canvas);
        RectTransform::Of(viewport)->Stretch();
        viewport->AddComponent<RectMask>();
        SceneObject* content = Make("Content", viewport);
        auto* contentRect = RectTransform::Of(content);
        contentRect->SetAnchorMin({0.0f, 1.0f});
        contentRect->SetAnchorMax({1.0f, 1.0f});
        contentRect->SetPivot({0.5f, 1.0f});
        contentRect->SetSizeDelta({0.0f, 0.0f});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(8.0f);
        column->SetPadding({4, 4, 4, 4});
        column->SetChildForceExpandHeight(false);
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        for (int r = 0; r < kRows; ++r) {
            const std::string n = std::to_string(r);
            SceneObject* row = Make("Row" + n, content);
            row->AddComponent<Image>()->SetSpritePath("ui/row_back.png");
            auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
            rowGroup->SetPadding({12, 12, 8, 8});
            rowGroup->SetSpacing(10.0f);
            rowGroup->SetChildForceExpandWidth(false);
            MakeImage("Icon", row, "ui/icon_ship.png", {96.0f, 96.0f})->SetPreserveAspect(true);
            SceneObject* info = Make("Info", row);
            info->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
            Text* title = MakeText("Title", info, "Ship level " + n, 32);
            Text* income = MakeText("Income", info, "<color=#FFD700>+" + n + "00</color> per second", 24);
            if (r == 2) changing = income; // on screen: the first rows show
            (void)title;
            SceneObject* stats = Make("Stats", info);
            stats->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4.0f);
            for (int s = 0; s < 4; ++s) {
                Image* stat = MakeImage("Stat" + std::to_string(s), stats, "ui/stat.png", {48.0f, 48.0f});
                MakeText("Value", stat->Owner(), std::to_string(s * 7 + r), 18);
            }
            Image* button = MakeImage("Button", row, "ui/button.png", {160.0f, 64.0f}, glm::vec4(24.0f));
            button->SetType(ImageType::Sliced);
            button->Owner()->AddComponent<LayoutElement>()->SetPreferredWidth(180.0f);
            Text* label = MakeText("Label", button->Owner(), "<b>Upgrade</b>", 28);
            label->SetAlignment(TextAnchor::MiddleCenter);
            label->SetRaycastTarget(false);
            Image* badge = MakeImage("Badge", row, "ui/badge.png", {48.0f, 48.0f});
            MakeText("Count", badge->Owner(), "x" + n, 20);
            MakeImage("Lock", row, "ui/lock.png", {32.0f, 32.0f});
            Image* progress = MakeImage("Progress", row, "ui/bar.png", {120.0f, 16.0f});
            progress->SetType(ImageType::Filled);
            progress->SetFillMethod(FillMethod::Horizontal);
            progress->SetFillAmount(0.5f);
        }
        world.Step(1.0 / 60.0);
    }
};

Screen2000& Shared() {
    static Screen2000 screen;
    return screen;
}

void BM_UiChangedFrame(benchmark::State& state) {
    Screen2000& s = Shared();
    CanvasSystem& system = CanvasSystem::Of(s.world);
    const uint64_t passesBefore = system.LayoutPasses();
    int i = 0;
    for (auto _ : state) {
        s.changing->SetText("<color=#FFD700>+" + std::to_string(1000 + (i++ % 500)) + "</color> per second");
        system.Update();
        benchmark::DoNotOptimize(system.GetDrawList().items.size());
    }
    state.counters["objects"] = static_cast<double>(s.objects);
    state.counters["on_screen"] = RectTransform::Of(s.changing->Owner())->ScreenRect().Overlaps(
                                      RectTransform::Of(s.canvas)->ScreenRect()) ? 1.0 : 0.0;
    state.counters["items"] = static_cast<double>(system.GetDrawList().items.size());
    state.counters["layout_passes"] = static_cast<double>(system.LayoutPasses() - passesBefore);
}
BENCHMARK(BM_UiChangedFrame)->Unit(benchmark::kMicrosecond);

// Frames that each change the list's padding between 4 and 8 units: the top alone (every row and
// all that it holds moves by 4 units; nothing changes size), or every side (the worst one value:
// every row moves and changes its width, so its info column and the texts and stats in it take new
// widths too; all 2,000 objects are laid out again). The padding is put back after.
void ChangedPadding(benchmark::State& state, bool everySide) {
    Screen2000& s = Shared();
    CanvasSystem& system = CanvasSystem::Of(s.world);
    auto* column = s.canvas->Find("Viewport/Content")->GetComponent<VerticalLayoutGroup>();
    int i = 0;
    for (auto _ : state) {
        const int pad = 4 + (i++ % 2) * 4;
        column->SetPadding(everySide ? RectOffset{pad, pad, pad, pad} : RectOffset{4, 4, pad, 4});
        system.Update();
        benchmark::DoNotOptimize(system.GetDrawList().items.size());
    }
    column->SetPadding({4, 4, 4, 4});
    system.Update();
}

void BM_UiChangedFrameEveryRow(benchmark::State& state) { ChangedPadding(state, false); }
BENCHMARK(BM_UiChangedFrameEveryRow)->Unit(benchmark::kMicrosecond);

void BM_UiChangedFrameEveryRowResized(benchmark::State& state) { ChangedPadding(state, true); }
BENCHMARK(BM_UiChangedFrameEveryRowResized)->Unit(benchmark::kMicrosecond);

void BM_UiUnchangedFrame(benchmark::State& state) {
    Screen2000& s = Shared();
    CanvasSystem& system = CanvasSystem::Of(s.world);
    system.Update();
    const uint64_t passesBefore = system.LayoutPasses();
    const uint64_t buildsBefore = system.DrawListBuilds();
    for (auto _ : state) s.world.Step(1.0 / 60.0);
    state.counters["layout_passes"] = static_cast<double>(system.LayoutPasses() - passesBefore);
    state.counters["draw_builds"] = static_cast<double>(system.DrawListBuilds() - buildsBefore);
}
BENCHMARK(BM_UiUnchangedFrame)->Unit(benchmark::kNanosecond);

void BM_UiRaycast(benchmark::State& state) {
    Screen2000& s = Shared();
    CanvasSystem& system = CanvasSystem::Of(s.world);
    system.Update();
    // Over the button of the third row.
    SceneObject* button = s.canvas->Find("Viewport/Content/Row2/Button");
    const glm::vec2 point = RectTransform::Of(button)->ScreenRect().Center();
    bool hit = false;
    for (auto _ : state) {
        RaycastResult r = system.RaycastTop(point);
        hit = r.object.Get() == button;
        benchmark::DoNotOptimize(r);
    }
    state.counters["hit_button"] = hit ? 1.0 : 0.0;
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// One record of the bare pass: a quad (or a text run's box) with its picture and colour.
struct BareQuad {
    glm::vec2 min, max;
    int picture;
    uint32_t color;
};

// resized: the list's padding is on every side, so the rows' width follows it, and their info
// column takes what the row's other parts leave.
void BareLayoutAndQuads(benchmark::State& state, bool resized) {
    constexpr float kWidth = 1080.0f, kHeight = 1920.0f, kRowHeight = 112.0f, kSpacing = 8.0f;
    // Widths of a row's parts left to right: icon, info column, button, badge, lock, progress.
    float parts[] = {96.0f, 400.0f, 180.0f, 48.0f, 32.0f, 120.0f};
    // Every object's box is placed (2,000 of them); only those inside the viewport are drawn.
    std::vector<BareQuad> boxes, quads;
    int i = 0;
    const auto place = [&](bool visible, glm::vec2 min, glm::vec2 max, int picture, uint32_t color) {
        boxes.push_back({min, max, picture, color});
        if (visible) quads.push_back(boxes.back());
    };
    for (auto _ : state) {
        boxes.clear();
        quads.clear();
        const float pad = 4.0f + static_cast<float>(i++ % 2) * 4.0f;
        const float left = resized ? pad : 4.0f, width = kWidth - 2.0f * left;
        if (resized) {
            // The row's padding (12 a side) and five spacings of 10 apart, the other parts keep
            // their widths.
            float others = 0.0f;
            for (int part = 0; part < 6; ++part)
                if (part != 1) others += parts[part];
            parts[1] = width - 24.0f - 50.0f - others;
        }
        for (int r = 0; r < kRows; ++r) {
            const float top = pad + static_cast<float>(r) * (kRowHeight + kSpacing);
            const float bottom = top + kRowHeight;
            const bool visible = top < kHeight && bottom > 0.0f;
            place(visible, {left, top}, {left + width, bottom}, 1, 0xffffffffu);
            float x = left + 12.0f;
            for (int part = 0; part < 6; ++part) {
                const float w = parts[part];
                const glm::vec2 min{x, top + 8.0f}, max{x + w, bottom - 8.0f};
                if (part == 1) {
                    // Title, income, and the four stats with their values.
                    place(visible, min, {max.x, min.y + 38.0f}, 0, 0xffffffffu);
                    place(visible, {min.x, min.y + 38.0f}, {max.x, min.y + 66.0f}, 0, 0xffd700ffu);
                    for (int stat = 0; stat < 4; ++stat) {
                        const glm::vec2 at{min.x + static_cast<float>(stat) * 52.0f, min.y + 66.0f};
                        place(visible, at, at + glm::vec2(48.0f), 2, 0xffffffffu);
                        place(visible, at, at + glm::vec2(48.0f, 22.0f), 0, 0xffffffffu);
                    }
                } else if (part == 2) {
                    place(visible, min, max, 3, 0xffffffffu); // sliced: one record, as in the draw list
                    place(visible, min, max, 0, 0xffffffffu); // its label
                } else {
                    place(visible, min, max, 4 + part, 0xffffffffu);
                    if (part == 3) place(visible, min, max, 0, 0xffffffffu); // the badge's count
                }
                x += w + 10.0f;
            }
        }
        benchmark::DoNotOptimize(quads.data());
        benchmark::DoNotOptimize(boxes.data());
    }
    state.counters["items"] = static_cast<double>(quads.size());
}

void BM_BareLayoutAndQuads(benchmark::State& state) { BareLayoutAndQuads(state, false); }
BENCHMARK(BM_BareLayoutAndQuads)->Unit(benchmark::kMicrosecond);

void BM_BareLayoutAndQuadsResized(benchmark::State& state) { BareLayoutAndQuads(state, true); }
BENCHMARK(BM_BareLayoutAndQuadsResized)->Unit(benchmark::kMicrosecond);

} // namespace
