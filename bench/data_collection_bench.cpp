// A player collection of 10,000 resource records: loading it from its file (parse, merge, default
// records), saving it back, and the hashed lookups by designer id and record id.

#include "core/FileSettings.h"
#include "core/Files.h"
#include "core/IPayer.h"
#include "core/StaticBehaviour.h"
#include "data/DataLookups.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RecordCount = 10000;

class BenchProfile : public Qorv::StaticBehaviour, public Qorv::IPayer {
public:
    using Qorv::IPayer::GetDatas;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(Qorv::ReferenceType, const std::string&) override { return 0; }
    Qorv::DataCollection* GetDatas(Qorv::ReferenceType type) override {
        return type == Qorv::ReferenceType::Resources ? resources : nullptr;
    }
    Qorv::DataCollection* resources = nullptr;
};

// The services and files every benchmark of this program shares, built once.
struct Setup {
    Setup() {
        files = world.CreateObject("Storage")->AddComponent<Qorv::Files>();
        Qorv::FileSettings entry;
        entry.path = "players/resources.json";
        entry.referenceType = Qorv::ReferenceType::Resources;
        files->settings = {entry};

        Engine::ValueList designer;
        Engine::ValueList player;
        for (int i = 0; i < RecordCount; ++i) {
            std::string id = "resources.r" + std::to_string(i);
            designerIds.push_back(id);
            recordIds.push_back(std::to_string(i));
            designer.emplace_back(Engine::ValueDict{{"id", Engine::Value(id)},
                                                    {"type", Engine::Value(int64_t{1})},
                                                    {"defaultValue", Engine::Value(int64_t{100})}});
            player.emplace_back(Engine::ValueDict{{"id", Engine::Value(std::to_string(i))},
                                                  {"refId", Engine::Value(id)},
                                                  {"type", Engine::Value(int64_t{1})},
                                                  {"value", Engine::Value(250.5 + i)}});
        }
        auto* container = world.CreateObject("Container")->AddComponent<Qorv::ReferencesContainerBase>();
        container->resources = std::make_shared<Qorv::ReferenceResources>();
        Engine::ReadFields(*container->resources, Engine::ValueDict{{"items", Engine::Value(std::move(designer))}});
        profile = world.CreateObject("Profile")->AddComponent<BenchProfile>();

        std::optional<std::string> text =
            Engine::Json::Write(Engine::Value(Engine::ValueDict{{"items", Engine::Value(std::move(player))}}));
        Engine::Files::WriteTextAtomic(entry.path, *text);
    }

    Engine::TempDataFolder folder;
    Engine::World world;
    Qorv::Files* files = nullptr;
    BenchProfile* profile = nullptr;
    std::vector<std::string> designerIds;
    std::vector<std::string> recordIds;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void LoadResources(benchmark::State& state) {
    Setup& setup = Shared();
    for (auto _ : state) {
        Qorv::DataResources resources;
        setup.profile->resources = &resources;
        resources.Load();
        benchmark::DoNotOptimize(resources.Items().size());
        state.PauseTiming();
        setup.profile->resources = nullptr;
        // The collection goes out of scope here, outside the measured time.
        state.ResumeTiming();
    }
}
BENCHMARK(LoadResources)->Unit(benchmark::kMillisecond);

void SaveResources(benchmark::State& state) {
    Setup& setup = Shared();
    Qorv::DataResources resources;
    setup.profile->resources = &resources;
    resources.Load();
    for (auto _ : state) {
        resources.SetChanged(true);
        benchmark::DoNotOptimize(resources.Save());
    }
    setup.profile->resources = nullptr;
}
BENCHMARK(SaveResources)->Unit(benchmark::kMillisecond);

void LookupByDesignerId(benchmark::State& state) {
    Setup& setup = Shared();
    Qorv::DataResources resources;
    resources.Load();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resources.GetItem<Qorv::DataResource>(setup.designerIds[i]));
        if (++i == setup.designerIds.size()) i = 0;
    }
}
BENCHMARK(LookupByDesignerId);

void LookupByRecordId(benchmark::State& state) {
    Setup& setup = Shared();
    Qorv::DataResources resources;
    resources.Load();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resources.DictionaryId().Find(setup.recordIds[i]));
        if (++i == setup.recordIds.size()) i = 0;
    }
}
BENCHMARK(LookupByRecordId);

void DesignerRecordById(benchmark::State& state) {
    Setup& setup = Shared();
    auto* resources = Qorv::ExtensionsBase::GetRefs<Qorv::ReferenceResources>(Qorv::ReferenceType::Resources);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resources->GetRef<Qorv::ReferenceResource>(setup.designerIds[i]));
        if (++i == setup.designerIds.size()) i = 0;
    }
}
BENCHMARK(DesignerRecordById);

} // namespace
