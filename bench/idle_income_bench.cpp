// The idle merge board's income over a full board: 15 slots of ships of levels 1 to 15, 10 of them
// sailing on the 10 lanes. Income per second (what the HUD shows every change of the board) and
// the offline income of a time away, which must not cost more for a longer absence. The bonus
// summaries are the real service with two factors each, fed by plain player records.

#include "core/IPayer.h"
#include "core/StaticBehaviour.h"
#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "data/player/DataResources.h"
#include "data/reference/IReferencesContainer.h"
#include "editions/idle_merge/DataBonusInfo.h"
#include "editions/idle_merge/DataBonusSummary.h"
#include "editions/idle_merge/DataSlots.h"
#include "editions/idle_merge/DataUnits.h"
#include "editions/idle_merge/ReferenceSlots.h"
#include "editions/idle_merge/ReferenceUnits.h"
#include "editions/idle_merge/SummaryInfoTessarks.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Qorv;

constexpr int SlotCount = 15;
constexpr int Lanes = 10;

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

struct Board {
    Board() {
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
        for (int level = 1; level <= SlotCount; ++level) {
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

        Engine::ValueDict none{{"items", Engine::Value(Engine::ValueList{})}};
        units.Load(&none);
        slots.Load(&none);
        slots.IncrementSlots(SlotCount);
        slots.IncrementSpawns(Lanes);
        for (int i = 0; i < SlotCount; ++i) {
            slots.Slot(i)->SetUnit(shipIds[i], UnitAction::BoughtFast);
            if (i < Lanes) slots.Slot(i)->SetState(UnitState::Busy);
        }
    }

    Engine::LogCapture quiet;
    Engine::ManualClock clock;
    Engine::World world;
    ReferenceUnits designerUnits;
    ReferenceSlots designerSlots;
    DataResources resources;
    BonusRecords bonuses;
    DataUnits units;
    DataSlots slots;
    std::vector<std::string> shipIds;
    BenchProfile* profile = nullptr;
    BenchContainer* container = nullptr;
    SummaryInfoTessarks* summaries = nullptr;
};

Board& TheBoard() {
    static Board board;
    return board;
}

void IncomePerSecond(benchmark::State& state) {
    Board& board = TheBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.slots.EarningInSecond());
}
BENCHMARK(IncomePerSecond);

void FullIncomePerSecond(benchmark::State& state) {
    Board& board = TheBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.slots.EarningFullInSecond());
}
BENCHMARK(FullIncomePerSecond);

// Each iteration the player comes back after the given seconds away; only the collection of the
// offline value is timed (the clock moves and a frame passes outside the timed part).
void OfflineIncome(benchmark::State& state) {
    Board& board = TheBoard();
    const double away = static_cast<double>(state.range(0));
    for (auto _ : state) {
        board.clock.Advance(away);
        board.world.Step(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.slots.GetOfflineEarningValue());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
// One second, an hour, a day, a month, ten years.
BENCHMARK(OfflineIncome)->Arg(1)->Arg(3600)->Arg(86400)->Arg(2592000)->Arg(315360000)->UseManualTime();

} // namespace
