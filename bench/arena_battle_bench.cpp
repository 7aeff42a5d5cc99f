// One frame of the Arena's battle in the program's own session (headless, the Arena scene from the
// source tree's assets): the team deathmatch built by the scene's match from the lobby's request,
// with the player and 15 bots in the game phase (the rival bots hunting the player), and the
// battle canvas on the battle page (the crosshair, the kill feed, and the HUD panels and labels
// once the scene has them). Beside it the same battle with every window of the canvas
// deactivated (the router stays), so the difference is what the canvas costs a frame. The frame
// is the session's step at 1/60 s; the log lines are counted and dropped.

#include "apps/tessarks/GameOptions.h"
#include "apps/tessarks/GameSession.h"
#include "core/contracts/IUI.h"
#include "core/registry/ExtensionsBase.h"
#include "editions/shooter/match/ArenaMatch.h"
#include "engine/ILogSink.h"
#include "engine/Log.h"
#include "engine/LogEntry.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int Bots = 15;

class CountingLog : public Engine::ILogSink {
public:
    uint64_t lines = 0;
    void Write(const Engine::LogEntry&) override { ++lines; }
};

class ArenaBattle {
public:
    explicit ArenaBattle(bool canvas) {
        data = std::filesystem::temp_directory_path() / ("qorv_arena_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Qorv::GameOptions options;
        options.headless = true;
        options.scene = "Arena";
        options.frames = Qorv::GameOptions::MaxFrames;
        options.lengthGiven = true;
        options.dataDir = data.string();
        options.assetDir = std::string(QORV_SOURCE_DIR) + "/assets";
        session = std::make_unique<Qorv::GameSession>(options);
        if (!session->Start()) return;
        for (int i = 0; i < 60; ++i) Step();
        Engine::SceneObject* object = session->World()->FindByName("Match");
        Qorv::ArenaMatch* match = object ? object->GetComponent<Qorv::ArenaMatch>() : nullptr;
        if (!match) return;
        match->bots = Bots;
        match->waitTime = 0;
        match->gameTime = 1000000;
        match->Reaction(Qorv::Message::ToBattle, {});
        for (int i = 0; i < 180 && !(match->Player() && match->Bots().size() == Bots); ++i) Step();
        if (!match->Player()) return;
        units = 1 + static_cast<int>(match->Bots().size());
        // Into the game phase, the bots on their way.
        for (int i = 0; i < 120; ++i) Step();
        if (!canvas) {
            auto* ui = Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI);
            if (Engine::SceneObject* root = ui ? ui->Root() : nullptr)
                for (Engine::SceneObject* window : root->Children()) window->SetActive(false);
        }
        ready = units == Bots + 1;
    }
    ~ArenaBattle() {
        if (session) session->Quit();
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    bool Ready() const { return ready; }
    int Units() const { return units; }
    void Step() {
        clock.Advance(Frame);
        session->Step();
    }

private:
    std::filesystem::path data;
    Engine::ManualClock clock;
    std::unique_ptr<Qorv::GameSession> session;
    int units = 0;
    bool ready = false;
};

void Battle(benchmark::State& state, bool canvas) {
    CountingLog log;
    Engine::ILogSink* previous = Engine::Log::SetSink(&log);
    {
        ArenaBattle battle(canvas);
        if (!battle.Ready()) {
            state.SkipWithError("the battle did not start");
        } else {
            const uint64_t before = log.lines;
            for (auto _ : state) battle.Step();
            state.counters["units"] = battle.Units();
            state.counters["log lines/frame"] =
                static_cast<double>(log.lines - before) / static_cast<double>(state.iterations());
        }
    }
    Engine::Log::SetSink(previous);
}

void BM_ArenaBattleFrameWithCanvas(benchmark::State& state) { Battle(state, true); }
BENCHMARK(BM_ArenaBattleFrameWithCanvas)->Unit(benchmark::kMicrosecond);

void BM_ArenaBattleFrameWithoutCanvas(benchmark::State& state) { Battle(state, false); }
BENCHMARK(BM_ArenaBattleFrameWithoutCanvas)->Unit(benchmark::kMicrosecond);

} // namespace
