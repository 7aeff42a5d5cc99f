// One frame of the Arena's battle in the program's own session (headless, the Arena scene from the
// source tree's assets): the team deathmatch built by the scene's match from the lobby's request,
// with the player and 16 bots in the game phase (the bots of both teams hunting each other and
// the player), and the battle canvas on the battle page: every HUD panel of the scene, the kill
// feed and the indicators window with its 16 name labels (one a bot) and the damage numbers the
// hits raise. Beside it the same battle with the indicators window destroyed (the HUD alone), and
// with every window of the canvas destroyed (the router stays): the differences are what the
// labels and the whole HUD cost a frame. The player's hit points are made too many to lose, so
// that no death table changes the page while it runs. The frame is the session's step at 1/60 s;
// the log lines are counted and dropped.

#include "apps/tessarks/GameOptions.h"
#include "apps/tessarks/GameSession.h"
#include "core/contracts/IUI.h"
#include "core/registry/ExtensionsBase.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "data/settings/Clamper.h"
#include "editions/shooter/login/LoginContext.h"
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
constexpr int Bots = 16;

// What of the battle canvas stays.
enum class Canvas { HudAndLabels, HudOnly, None };

class CountingLog : public Engine::ILogSink {
public:
    uint64_t lines = 0;
    void Write(const Engine::LogEntry&) override { ++lines; }
};

class ArenaBattle {
public:
    explicit ArenaBattle(Canvas canvas) {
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
        if (auto* hitPoints = match->Player()->GetComponent<Qorv::HitPointsSystem>())
            if (Qorv::Clamper* points = hitPoints->HitPoints()) points->max = points->current = 1.0e9f;
        auto* ui = Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI);
        Engine::SceneObject* root = ui ? ui->Root() : nullptr;
        if (!root) return;
        if (canvas == Canvas::None)
            for (Engine::SceneObject* window : root->Children()) session->World()->Destroy(window);
        else if (canvas == Canvas::HudOnly)
            session->World()->Destroy(root->Find("Battle/WindowIndicators"));
        // Into the game phase, the bots on their way.
        for (int i = 0; i < 120; ++i) Step();
        labels = 0;
        if (Engine::SceneObject* window = root->Find("Battle/WindowIndicators"))
            for (Qorv::UI::LoginContext* label : window->GetComponentsInChildren<Qorv::UI::LoginContext>()) labels += label ? 1 : 0;
        ready = units == Bots + 1 && labels == (canvas == Canvas::HudAndLabels ? Bots : 0);
    }
    ~ArenaBattle() {
        if (session) session->Quit();
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    bool Ready() const { return ready; }
    int Units() const { return units; }
    int Labels() const { return labels; }
    void Step() {
        clock.Advance(Frame);
        session->Step();
    }

private:
    std::filesystem::path data;
    Engine::ManualClock clock;
    std::unique_ptr<Qorv::GameSession> session;
    int units = 0;
    int labels = 0;
    bool ready = false;
};

void Battle(benchmark::State& state, Canvas canvas) {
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
            state.counters["labels"] = battle.Labels();
            state.counters["log lines/frame"] =
                static_cast<double>(log.lines - before) / static_cast<double>(state.iterations());
        }
    }
    Engine::Log::SetSink(previous);
}

void BM_ArenaBattleFrameWithHudAndLabels(benchmark::State& state) { Battle(state, Canvas::HudAndLabels); }
BENCHMARK(BM_ArenaBattleFrameWithHudAndLabels)->Unit(benchmark::kMicrosecond);

void BM_ArenaBattleFrameWithHudOnly(benchmark::State& state) { Battle(state, Canvas::HudOnly); }
BENCHMARK(BM_ArenaBattleFrameWithHudOnly)->Unit(benchmark::kMicrosecond);

void BM_ArenaBattleFrameWithoutHud(benchmark::State& state) { Battle(state, Canvas::None); }
BENCHMARK(BM_ArenaBattleFrameWithoutHud)->Unit(benchmark::kMicrosecond);

} // namespace
