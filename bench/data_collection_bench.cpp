// A player collection of 10,000 resource records: loading it from its file (read, parse, merge,
// default records), saving it back, and the hashed lookups by designer id and record id.
//
// The load is timed by hand around Load() alone: making the empty collection and destroying the
// loaded one (about 1 ms of freeing records) stay outside. The save is the whole Save(): each record
// turned into values and written straight to indented JSON text, and the atomic write of the file (a
// temporary file, fsync, rename, fsync of the folder), so it follows the disk. SerializeResources is
// the way through values for comparison: every record in one dictionary, then its text (what a
// whole-profile text still does). The bare references beside them: nlohmann-json parsing and
// dumping the same text, the same bytes written durably with plain system calls, and
// std::unordered_map lookups of the same ids.

#include "core/files/FileSettings.h"
#include "core/files/Files.h"
#include "core/contracts/IPayer.h"
#include "core/files/JsonConversion.h"
#include "core/registry/StaticBehaviour.h"
#include "data/DataLookups.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "data/reference/ReferencesContainerBase.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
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
        auto resources = std::make_unique<Qorv::DataResources>();
        setup.profile->resources = resources.get();
        const auto start = std::chrono::steady_clock::now();
        resources->Load();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(resources->Items().size());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        setup.profile->resources = nullptr;
    }
}
BENCHMARK(LoadResources)->Unit(benchmark::kMillisecond)->UseManualTime();

// Bare reference of the load: nlohmann-json parsing the file's text in memory.
void RawParse(benchmark::State& state) {
    Shared();
    const std::string text = *Engine::Files::ReadText("players/resources.json");
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}
BENCHMARK(RawParse)->Unit(benchmark::kMillisecond);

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

// Records to one dictionary, the dictionary to indented text: the same text as a save writes.
void SerializeResources(benchmark::State& state) {
    Setup& setup = Shared();
    Qorv::DataResources resources;
    setup.profile->resources = &resources;
    resources.Load();
    for (auto _ : state) benchmark::DoNotOptimize(Qorv::JsonHelper::ToJSON(resources.Serialize()));
    setup.profile->resources = nullptr;
}
BENCHMARK(SerializeResources)->Unit(benchmark::kMillisecond);

// Bare reference of the save's text: nlohmann-json dumping the parsed file indented as we write it.
void RawDump(benchmark::State& state) {
    Shared();
    const auto document = nlohmann::ordered_json::parse(*Engine::Files::ReadText("players/resources.json"));
    for (auto _ : state) benchmark::DoNotOptimize(document.dump(4));
}
BENCHMARK(RawDump)->Unit(benchmark::kMillisecond);

// Bare reference of the save's disk part: the file's bytes to a temporary file, fsync, rename over
// the file, fsync of the folder, with plain system calls.
void RawDurableWrite(benchmark::State& state) {
    Shared();
    const std::string text = *Engine::Files::ReadText("players/resources.json");
    const std::string folder = Engine::Files::Root().string() + "/players";
    const std::string temp = folder + "/raw.json.tmp";
    const std::string file = folder + "/raw.json";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
            if (fd >= 0) ::close(fd);
            state.SkipWithError("cannot write the file");
            break;
        }
        ::close(fd);
        ::rename(temp.c_str(), file.c_str());
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}
BENCHMARK(RawDurableWrite)->Unit(benchmark::kMillisecond);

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

// Bare reference of the lookups: std::unordered_map of the same designer ids.
void UnorderedMapFind(benchmark::State& state) {
    Setup& setup = Shared();
    std::unordered_map<std::string, size_t> map;
    for (size_t i = 0; i < setup.designerIds.size(); ++i) map.emplace(setup.designerIds[i], i);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(setup.designerIds[i]));
        if (++i == setup.designerIds.size()) i = 0;
    }
}
BENCHMARK(UnorderedMapFind);

} // namespace
