// A whole frame of the shipped game: the start scene with its services, the board screen with
// every slot the designers allow holding a ship, every lane sailing, and the HUD's gold counter
// redrawn every frame (the gold changes each frame, as with many ships paid in a row). The frame is
// World::Step: the behaviours, the routines, the tweens, the canvas's layout and draw list. Beside
// it the same screen with nothing changing, which runs no layout pass and builds no draw list
// (the check is the test ShippedFrame): its floating random bonuses, which come every so many
// seconds and move all the while they show, are taken off the screen for it. An empty world's Step
// is the bare reference.

#include "editions/idle_merge/hud/ItemRandomBonus.h"
#include "editions/idle_merge/hud/PanelRandomBonus.h"
#include "tests/editions/idle_merge/ShippedScreen.h"

#include <benchmark/benchmark.h>

namespace {

using QorvEditionTest::ShippedScreen;

void Report(benchmark::State& state, ShippedScreen& screen, uint64_t passes, uint64_t builds) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["layout/frame"] = static_cast<double>(screen.Canvas().LayoutPasses() - passes) / frames;
    state.counters["draws/frame"] = static_cast<double>(screen.Canvas().DrawListBuilds() - builds) / frames;
    state.counters["slots"] = static_cast<double>(screen.Board().Items().size());
    state.counters["lanes"] = static_cast<double>(screen.Board().Spawns());
}

// No floating random bonus comes or shows: their spawners go, and so do those on the way.
void NoRandomBonuses(ShippedScreen& screen) {
    for (Engine::SceneObject* root : screen.world->Roots()) {
        for (Qorv::PanelRandomBonus* spawner : root->GetComponentsInChildren<Qorv::PanelRandomBonus>(true))
            screen.world->DestroyImmediate(spawner);
        for (Qorv::ItemRandomBonus* item : root->GetComponentsInChildren<Qorv::ItemRandomBonus>(true))
            screen.world->DestroyImmediate(item->Owner());
    }
    screen.Frames(2);
}

// Steps frames of the screen, the gold changing in each when goldEveryFrame, and reports the
// layout passes and draw-list builds a frame.
void Frames(benchmark::State& state, bool sailing, bool goldEveryFrame) {
    ShippedScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("the shipped scene did not load");
        return;
    }
    screen.FillBoard();
    if (sailing) screen.SailEveryLane();
    if (!sailing && !goldEveryFrame) NoRandomBonuses(screen);
    Qorv::DataResource& gold = screen.Gold();
    const uint64_t passes = screen.Canvas().LayoutPasses();
    const uint64_t builds = screen.Canvas().DrawListBuilds();
    for (auto _ : state) {
        if (goldEveryFrame) gold.Increment(1.0);
        screen.clock.Advance(ShippedScreen::FrameTime);
        screen.world->Step(ShippedScreen::FrameTime);
    }
    Report(state, screen, passes, builds);
}

void FullBoardSailingFrame(benchmark::State& state) { Frames(state, true, true); }
BENCHMARK(FullBoardSailingFrame)->Unit(benchmark::kMicrosecond);

void UnchangedScreenFrame(benchmark::State& state) { Frames(state, false, false); }
BENCHMARK(UnchangedScreenFrame)->Unit(benchmark::kMicrosecond);

void EmptyWorldFrame(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) world.Step(ShippedScreen::FrameTime);
}
BENCHMARK(EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

} // namespace
