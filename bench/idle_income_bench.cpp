// The idle merge board's income, over the number of slots, which is what its cost grows with: a
// new player's 4 slots, the full shipped board of 15, and 60 to show the growth per slot. Every slot
// holds a ship (levels 1 to 15 in turn) and every ship sails. Income per second is what the HUD shows
// at every change of the board; the offline income is collected when the player comes back. The
// length of the time away costs nothing (one multiplication a slot, whatever the seconds), so it is
// fixed at a day. The bonus summaries are the real service with two factors each, fed by plain
// player records. The bare reference beside them: the same sums over a plain array of numbers.
// The ships' figures are kept between reads: IncomePerSecond reads them with nothing changed
// since, IncomeAfterAStamp after a record changed that none of them rests on (a ship paid on the
// track renews its slot's stamp), which makes each kept figure check what it rests on.

#include "core/contracts/IPayer.h"
#include "core/registry/StaticBehaviour.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResources.h"
#include "data/reference/IReferencesContainer.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"
#include "editions/idle_merge/reference/ReferenceUnits.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Qorv;

class BenchProfile : public StaticBehaviour, public IPayer {
public:
    using IPayer::GetDatas;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(ReferenceType, const std::string&) override { return 0; }
    DataCollection* GetDatas(ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }
    std::map<ReferenceType, DataCollection*> collections;
};

class BenchContainer : public StaticBehaviour, public IReferencesContainer {
public:
    using IReferencesContainer::GetRefs;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ReferencesContainer; }
    ReferenceCollection* GetRefs(ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }
    std::map<ReferenceType, ReferenceCollection*> collections;
};

class BonusRecord : public Data {
public:
    float GetBonus(SettingName) const override { return bonus; }
    float bonus = 0.25f;
};

class BonusRecords : public DataCollection {
public:
    Qorv::ReferenceType ReferenceType() const override { return Qorv::ReferenceType::PermatentBonuses; }
};

// A board of `count` slots, all sailing; the designer limits are raised to fit.
struct Board {
    explicit Board(int64_t count) {
        profile = world.CreateObject("Profile")->AddComponent<BenchProfile>();
        container = world.CreateObject("Container")->AddComponent<BenchContainer>();
        summaries = world.CreateObject("Summaries")->AddComponent<SummaryInfoTessarks>();
        container->collections[ReferenceType::Units] = &designerUnits;
        container->collections[ReferenceType::Slots] = &designerSlots;
        profile->collections[ReferenceType::Resources] = &resources;
        profile->collections[ReferenceType::Units] = &units;
        profile->collections[ReferenceType::Slots] = &slots;
        profile->collections[ReferenceType::PermatentBonuses] = &bonuses;

        std::vector<std::shared_ptr<DataBonusSummary>> list;
        for (SettingName name : {SettingName::Earning, SettingName::Speed, SettingName::OfflineEarning}) {
            auto summary = std::make_shared<DataBonusSummary>(name);
            for (int factor = 0; factor < 2; ++factor) {
                const std::string id = "bonuses." + ToString(name) + std::to_string(factor);
                auto record = std::make_unique<BonusRecord>();
                record->SetId(id);
                record->SetReferenceId(id);
                bonuses.Add(std::move(record));
                summary->AddBonus(std::make_shared<DataBonusInfo>(id, ReferenceType::PermatentBonuses));
            }
            list.push_back(summary);
        }
        summaries->SetSummary(list);

        std::vector<std::shared_ptr<ReferenceUnit>> ships;
        for (int level = 1; level <= ShipLevels; ++level) {
            const std::string id = std::string("units.ship0") + (level < 10 ? "0" : "") + std::to_string(level);
            Engine::ValueDict json{{"id", Engine::Value(id)},
                                   {"type", Engine::Value(int64_t{101})},
                                   {"level", Engine::Value(int64_t{level})}};
            ships.push_back(MakeReference<ReferenceUnit>(&json));
            shipIds.push_back(id);
        }
        designerUnits.SetList(ships);
        auto usual = std::make_shared<ReferenceSlot>();
        Engine::ValueDict slotJson{{"id", Engine::Value(std::string("slots.usual"))},
                                   {"type", Engine::Value(int64_t{102})}};
        usual->Deserealize(&slotJson);
        designerSlots.SetList({usual});
        designerSlots.SetMaxSlots(count);
        designerSlots.SetMaxSpawns(count);

        Engine::ValueDict none{{"items", Engine::Value(Engine::ValueList{})}};
        units.Load(&none);
        Fill(slots, count);
        world.Step(1.0 / 60.0);
    }

    // More boards like the player's, of the same ships (only the player's is registered: a board's
    // offline collection asks the ships' records, not the profile, for its slots).
    void AddCopies(int copiesWanted) {
        for (int i = 0; i < copiesWanted; ++i) {
            copies.push_back(std::make_unique<DataSlots>());
            Fill(*copies.back(), static_cast<int64_t>(slots.Items().size()));
        }
        world.Step(1.0 / 60.0);
    }

    // `count` slots, every one holding a ship (levels 1 to 15 in turn) that sails.
    void Fill(DataSlots& board, int64_t count) {
        Engine::ValueDict none{{"items", Engine::Value(Engine::ValueList{})}};
        board.Load(&none);
        board.IncrementSlots(count - static_cast<int64_t>(board.Items().size()));
        board.IncrementSpawns(count - board.Spawns());
        for (size_t i = 0; i < board.Items().size(); ++i) {
            board.Slot(i)->SetUnit(shipIds[i % shipIds.size()], UnitAction::BoughtFast);
            board.Slot(i)->SetState(UnitState::Busy);
        }
    }

    static constexpr int ShipLevels = 15;

    Engine::LogCapture quiet;
    Engine::ManualClock clock;
    Engine::World world;
    ReferenceUnits designerUnits;
    ReferenceSlots designerSlots;
    DataResources resources;
    BonusRecords bonuses;
    DataUnits units;
    DataSlots slots;
    std::vector<std::unique_ptr<DataSlots>> copies;
    std::vector<std::string> shipIds;
    BenchProfile* profile = nullptr;
    BenchContainer* container = nullptr;
    SummaryInfoTessarks* summaries = nullptr;
};

// Bare reference: what a slot holds for the sums, as plain numbers.
struct PlainSlot {
    double earning;
    double speed;
    double lastEarned;
    bool sailing;
};

std::vector<PlainSlot> PlainBoard(int64_t count) {
    std::vector<PlainSlot> board;
    for (int64_t i = 0; i < count; ++i)
        board.push_back({1.0 + static_cast<double>(i % 15), 1.25, 1'700'000'000.0, true});
    return board;
}

// The income per second of the sailing slots, summed the plainest way.
double PlainIncome(const std::vector<PlainSlot>& board) {
    double sum = 0.0;
    for (const PlainSlot& slot : board)
        if (slot.sailing) sum += slot.earning * slot.speed;
    return sum;
}

void CountSlots(benchmark::State& state) {
    state.counters["slots"] = static_cast<double>(state.range(0));
}

void IncomePerSecond(benchmark::State& state) {
    Board board(state.range(0));
    if (static_cast<int64_t>(board.slots.Items().size()) != state.range(0)) state.SkipWithError("board not built");
    for (auto _ : state) benchmark::DoNotOptimize(board.slots.EarningInSecond());
    CountSlots(state);
}
BENCHMARK(IncomePerSecond)->Arg(4)->Arg(15)->Arg(60);

void FullIncomePerSecond(benchmark::State& state) {
    Board board(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(board.slots.EarningFullInSecond());
    CountSlots(state);
}
BENCHMARK(FullIncomePerSecond)->Arg(4)->Arg(15)->Arg(60);

void PlainIncomePerSecond(benchmark::State& state) {
    const std::vector<PlainSlot> board = PlainBoard(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.data());
        benchmark::DoNotOptimize(PlainIncome(board));
    }
    CountSlots(state);
}
BENCHMARK(PlainIncomePerSecond)->Arg(4)->Arg(15)->Arg(60);

// Each iteration one slot's stamp is renewed, as a ship paid on the track does, then the income
// is read; both are timed.
void IncomeAfterAStamp(benchmark::State& state) {
    Board board(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        board.slots.Slot(next)->SaveEarningTS();
        next = (next + 1) % board.slots.Items().size();
        benchmark::DoNotOptimize(board.slots.EarningInSecond());
    }
    CountSlots(state);
}
BENCHMARK(IncomeAfterAStamp)->Arg(4)->Arg(15)->Arg(60);

void PlainIncomeAfterAStamp(benchmark::State& state) {
    std::vector<PlainSlot> board = PlainBoard(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        board[next].lastEarned += 1.0;
        next = (next + 1) % board.size();
        benchmark::DoNotOptimize(board.data());
        benchmark::DoNotOptimize(PlainIncome(board));
    }
    CountSlots(state);
}
BENCHMARK(PlainIncomeAfterAStamp)->Arg(4)->Arg(15)->Arg(60);

// Each iteration the player comes back after a day away and the offline value is collected from
// this many boards in one timed span, so that reading the timer (some 30 ns, as much as a plain
// collection of 15 slots) weighs a sixteenth; the time given is a board's. The clock moves and a
// frame passes outside the timed part.
constexpr int OfflineBoards = 16;

void OfflineIncome(benchmark::State& state) {
    Board board(state.range(0));
    board.AddCopies(OfflineBoards - 1);
    for (auto _ : state) {
        board.clock.Advance(86400.0);
        board.world.Step(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.slots.GetOfflineEarningValue());
        for (const auto& copy : board.copies) benchmark::DoNotOptimize(copy->GetOfflineEarningValue());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / OfflineBoards);
    }
    CountSlots(state);
}
BENCHMARK(OfflineIncome)->Arg(4)->Arg(15)->Arg(60)->UseManualTime();

// Timed by hand like OfflineIncome, over as many plain boards.
void PlainOfflineIncome(benchmark::State& state) {
    std::vector<std::vector<PlainSlot>> boards(OfflineBoards, PlainBoard(state.range(0)));
    double now = 1'700'000'000.0;
    for (auto _ : state) {
        now += 86400.0;
        benchmark::DoNotOptimize(boards.data());
        const auto start = std::chrono::steady_clock::now();
        for (std::vector<PlainSlot>& board : boards) {
            double sum = 0.0;
            for (PlainSlot& slot : board) {
                if (!slot.sailing) continue;
                sum += (now - slot.lastEarned) * slot.earning * 1.25;
                slot.lastEarned = now;
            }
            benchmark::DoNotOptimize(sum);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / OfflineBoards);
    }
    CountSlots(state);
}
BENCHMARK(PlainOfflineIncome)->Arg(4)->Arg(15)->Arg(60)->UseManualTime();

} // namespace
