// One frame of a team deathmatch in the offline room: the level of the headless team deathmatch
// (floor, cover, spawn points by team, a baked navigation mesh), the player's unit from the unit
// loader and 15 bots spawned by the room, the rival ones hunting the player, in the game phase
// (the rules, the spawn points, the frag ladder and the statistics all live). The frame is
// World::Step at 1/60 s. Beside it the bare reference: the same 16 units' movement as a plain loop
// of positions walking towards targets at the bots' running speed. The same battle with 1, 10 and
// 50 bots shows how the frame grows with them: per_unit is the frame's time over its units.

#include "action/ActionComponents.h"
#include "action/match/BattleRankSystem.h"
#include "action/match/Statistics.h"
#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/loading/UnitsLoader.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "content/ContentComponents.h"
#include "content/ObjectTemplate.h"
#include "content/spawns/IBundleTemplates.h"
#include "core/types/Page.h"
#include "core/routines/Routines.h"
#include "data/profile/Profile.h"
#include "data/profile/Saves.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/LogEntry.h"
#include "engine/ILogSink.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsComponents.h"
#include "flow/game/GameManager.h"
#include "tests/action/units/ActionDoubles.h"
#include "tests/battle/HunterBrain.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using namespace Qorv;

// The step in seconds. The match and the bare movement loop both advance by it, so their times per
// frame compare directly.
constexpr double Frame = 1.0 / 60.0;
// Bots only: the player comes on top, so 15 bots make 16 units, and the bare loop sizes its arrays
// as Bots + 1.
constexpr int Bots = 15;

// Fills the AssetBundlesLoader slot with templates handed over in memory. Both lists have to be
// set before a loader asks for its type.
class Bundles : public StaticBehaviour, public IBundleTemplates {
public:
    std::vector<std::shared_ptr<const ObjectTemplate>> units;
    std::vector<std::shared_ptr<const ObjectTemplate>> weapons;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }
    // A type other than Units or Weapons gets an empty list. It is spelled decltype(units){} so
    // that all branches of the conditional have one type.
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override {
        return type == AssetBundleType::Units ? units : type == AssetBundleType::Weapons ? weapons : decltype(units){};
    }
};

// Counts the log lines and drops them: the frame pays for making its lines, not for a terminal.
class CountingLog : public Engine::ILogSink {
public:
    // Runs from the installation of the sink, so it includes the lines of the set-up. A reader
    // wanting the measured frames takes a difference.
    uint64_t lines = 0;
    void Write(const Engine::LogEntry&) override { ++lines; }
};

// The UI hub, hearing nothing.
class QuietUI : public StaticBehaviour {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UI; }
};

// The folders come first because an output stream does not create them. The stream is a temporary,
// so the text is flushed and the file closed by the end of the statement, ready to be read back.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The match's world, in a temporary asset folder with an in-memory settings store.
class MatchWorld {
public:
    // The old asset root is taken in the initializer list, before the body replaces it, so that
    // the destructor can put it back. Files, root, settings and component registration all precede
    // Build, which loads templates by paths relative to the new root.
    explicit MatchWorld(int bots = Bots) : bots(bots), previousRoot(Engine::Assets::Root()) {
        // The process id keeps benchmarks running at the same time out of each other's folder.
        // Worlds within one process reuse the name, so they have to live one after another.
        root = std::filesystem::temp_directory_path() / ("qorv_match_bench_" + std::to_string(::getpid()));
        std::ifstream level(std::string(QORV_SOURCE_DIR) + "/tests/battle/TeamDeathmatch.json");
        std::stringstream text;
        text << level.rdbuf();
        WriteFile(root / "Levels/TeamDeathmatch.json", text.str());
        WriteFile(root / "Weapons/Weapon_DesertEagle_Name.json",
                  R"({"name": "Weapon_DesertEagle_Name", "object": {"name": "Weapon_DesertEagle_Name",
                      "components": [{"type": "WeaponInitializer"}],
                      "children": [{"name": "use_point", "position": [0.0, 0.0, 0.6]}]}})");
        WriteFile(root / "Units/Soldier.json", R"({"name": "Soldier", "object": {"name": "Soldier", "children": [
            {"name": "Root", "children": [{"name": "Head", "position": [0.0, 1.7, 0.0]}]},
            {"name": "WeaponContainer", "position": [0.3, 1.3, 0.5]}]}})");
        Engine::Assets::SetRoot(root);
        // The store in use until now is returned and held here until the destructor hands it back.
        previousStore = Engine::Settings::SetCurrent(nullptr);
        // Dropped here and again in the destructor, so the saves of one battle are not carried
        // into the next or into the caller's settings.
        Saves::ResetInstance();
        Engine::RegisterPhysicsComponents();
        RegisterActionComponents();
        RegisterContentComponents();
        Build();
    }
    // Undoes the constructor in a deliberate order. The maker goes first, as it holds a reference
    // to the player's unit; the world goes next, while its asset root and settings are still in
    // place; the global state is restored last.
    ~MatchWorld() {
        BotBrains::SetMaker({});
        world.reset();
        Saves::ResetInstance();
        Engine::Settings::SetCurrent(std::move(previousStore));
        Engine::Assets::SetRoot(previousRoot);
        std::error_code ignored;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the process.
        std::filesystem::remove_all(root, ignored);
    }

    bool Ready() const { return ready; }
    void Step() { world->Step(Frame); }
    int Units() const { return units; }

private:
    template <class T>
    T* Create(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }

    // Builds services, then the level, then the units. Any failed stage returns early and leaves
    // ready false, so callers have to ask Ready before they time a step.
    void Build() {
        world = std::make_unique<Engine::World>();
        Create<Routines>("Routines");
        Create<QuietUI>("UI");
        auto* bundles = Create<Bundles>("Bundles");
        // Filled before the weapons loader's Load below and before the units loader is sent its
        // page.
        bundles->weapons = {ObjectTemplate::Load("Weapons/Weapon_DesertEagle_Name")};
        bundles->units = {ObjectTemplate::Load("Units/Soldier")};
        auto* weapons = Create<WeaponsLoader>("WeaponsLoader");
        weapons->assetBundleType = AssetBundleType::Weapons;
        weapons->Load();
        Create<QorvActionTest::AimingCamera>("Camera");
        Create<CollidersContainer>("Colliders");
        Create<OfflineMaster>("Master");
        Create<OfflineEventsDispatcher>("Events");
        Create<RespawnController>("Respawns");
        auto* rules = Create<GameRules>("Rules");
        // No waiting and a very long game keep the measured frames inside the game phase. The
        // minimum of 2 players is met even by the smallest run, one bot and the player.
        rules->teamDeathmatchProcessor.waitTime = 0;
        rules->teamDeathmatchProcessor.gameTime = 1000000;
        rules->teamDeathmatchProcessor.minPlayers = 2;
        Create<BattleRankSystem>("Ladder")->levels = {3, 5, 10};
        Create<Statistics>("Statistics");
        Create<GameManager>("GameManager");
        Create<Profile>("Profile");
        Create<UnitsContainer>("UnitsContainer");
        Create<WaysContainer>("Ways");
        Create<BOTS::ActionsFactory>("ActionsFactory");
        auto* loader = Create<UnitsLoader>("UnitsLoader");
        loader->assetBundleType = AssetBundleType::Units;
        loader->unitPointBase.Reset(world->CreateObject("BasePoint"));
        auto* connector = Create<OfflineConnector>("Connector");
        // One place more than the bots, for the player who joins first.
        connector->maxPlayers = bots + 1;
        Step();

        loader->Reaction(Message::SetPage, {Page::Base});
        // The order matters: without a current unit the level is not even loaded. An empty result
        // from the loader counts as a failed level.
        if (!loader->CurrentUnit() || Engine::SceneLoader::LoadScene(*world, "Levels/TeamDeathmatch.json").empty()) return;
        // Baked once the level's objects are in the world, and before the navigation component
        // that follows is created.
        if (!Engine::NavMesh::BakeWorld(*world)) return;
        Create<NavigationSystemNavMesh>("Navigation");
        loader->Reaction(Message::ToBattle, {});
        loader->Reaction(Message::LevelLoaded, {});
        ExtensionsBase::Reaction(StaticType::Ways, Message::LevelLoaded, {});
        Step();
        // Copied into the maker below, which outlives this function, so a reference to the local
        // would dangle.
        const Engine::Ref<Engine::SceneObject> player(loader->CurrentUnit());
        if (!connector->Join(player.Get(), false)) return;
        // Set before the bots are spawned and given their AI. A unit of a team other than 0 hunts
        // the player, while one of team 0 gets a null target. The unit must already carry its
        // OfflineSync, as the team is read from it.
        BotBrains::SetMaker([player](Engine::SceneObject& unit) {
            const bool rival = unit.GetComponent<OfflineSync>()->Team() != 0;
            return std::make_unique<QorvBattleTest::HunterBrain>(&unit, rival ? player.Get() : nullptr);
        });
        for (int i = 0; i < bots; ++i) {
            Engine::SceneObject* bot = connector->SpawnWithTeam(true, 0);
            if (!bot) return;
            loader->SetAI(bot);
        }
        // Counted before the warm-up of 120 frames, which is two seconds of battle.
        units = connector->PlayersCount();
        // Into the game, the bots on their way.
        for (int i = 0; i < 120; ++i) Step();
        // The full head count is required, 16 for 15 bots, so a battle short of units is never
        // timed.
        ready = units == bots + 1;
    }

    int bots;
    std::filesystem::path root;
    std::filesystem::path previousRoot;
    std::unique_ptr<Engine::ISettingsStore> previousStore;
    std::unique_ptr<Engine::World> world;
    int units = 0;
    bool ready = false;
};

// The inner block destroys the world while the counting sink is still installed, so the lines of
// its teardown are dropped too. Only then does the previous sink return, before the local log goes
// out of scope.
void MatchFrames(benchmark::State& state, int bots) {
    CountingLog log;
    Engine::ILogSink* previous = Engine::Log::SetSink(&log);
    {
        MatchWorld match(bots);
        if (!match.Ready()) {
            state.SkipWithError("the match did not start");
        } else {
            // Taken after the build, so set-up and warm-up lines stay out of the count per frame.
            const uint64_t before = log.lines;
            for (auto _ : state) match.Step();
            state.counters["units"] = match.Units();
            // An inverted rate is time divided by the value: 100 frames of 16 units in 1.6 ms give
            // 0.0016 s / 1600, or 1 microsecond per unit.
            state.counters["per_unit"] =
                benchmark::Counter(static_cast<double>(state.iterations()) * match.Units(),
                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
            state.counters["log lines/frame"] =
                static_cast<double>(log.lines - before) / static_cast<double>(state.iterations());
        }
    }
    Engine::Log::SetSink(previous);
}

void BM_MatchFrame16Units(benchmark::State& state) { MatchFrames(state, Bots); }
BENCHMARK(BM_MatchFrame16Units)->Unit(benchmark::kMicrosecond);

// The argument is the count of bots beside the player.
void BM_MatchFrameBots(benchmark::State& state) { MatchFrames(state, static_cast<int>(state.range(0))); }
// With the player these are 2, 11 and 51 units.
BENCHMARK(BM_MatchFrameBots)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// The bare reference: 16 positions walking at 5 m/s towards targets that move on when reached.
void BM_BareMovement16Units(benchmark::State& state) {
    std::vector<glm::vec3> positions(Bots + 1), targets(Bots + 1);
    for (int i = 0; i <= Bots; ++i) {
        // Even and odd units start on opposite sides and cross: unit 0 goes from (-15, -15) to
        // (15, 12) in x and z, unit 1 from (-13, 10) to (13, -10).
        positions[static_cast<size_t>(i)] = glm::vec3(-15.0f + 2.0f * i, 0.0f, i % 2 ? 10.0f : -15.0f);
        targets[static_cast<size_t>(i)] = glm::vec3(15.0f - 2.0f * i, 0.0f, i % 2 ? -10.0f : 12.0f);
    }
    // 5 / 60, about 0.083 m a frame.
    const float step = 5.0f * static_cast<float>(Frame);
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            const glm::vec3 to = targets[i] - positions[i];
            const float distance = glm::length(to);
            // Snapping within the last step prevents overshoot and also keeps a zero distance out
            // of the division below.
            if (distance <= step) {
                positions[i] = targets[i];
                // Mirrored through the origin, so the walk never ends: unit 1, on reaching (13,
                // -10), turns for (-13, 10).
                targets[i] = -targets[i];
            } else {
                positions[i] += to / distance * step;
            }
        }
        // Together with the memory clobber this makes the compiler treat the positions as read, so
        // the loop's writes cannot be removed.
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["units"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_BareMovement16Units)->Unit(benchmark::kMicrosecond);

} // namespace
