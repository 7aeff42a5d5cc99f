// The quit save of the shipped edition's profile: every collection of ProfileTessarks changed and
// written, as the start scene and the default designer data make them for a new player.
//
// QuitSave is the whole SaveImmediate: the records to dictionaries, the dictionaries to indented
// JSON, and the files written as one set (each staged durably, the journal, the renames, the
// journal removed), so it follows the disk. PerFileSaves writes the same collections one file at a
// time, each atomically on its own, as a save did before it was one set. The bare reference beside
// them, PlainAtomicWrites, writes the same texts with the plain per-file atomic write and nothing
// else; SerializeOnly is the part in memory.

#include "apps/shipped/ShippedComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/Files.h"
#include "core/files/JsonConversion.h"
#include "core/registry/StaticType.h"
#include "data/player/DataCollection.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A data folder, the start scene's services and a loaded profile, built once.
struct Setup {
    Setup() {
        Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        Qorv::RegisterShippedGameComponents();
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon);
        files = Qorv::ExtensionsBase::Instance<Qorv::Files>(Qorv::StaticType::Files);
        for (int i = 0; i < 120 && profile && !profile->IsLoaded(); ++i) world.Step(1.0 / 60.0);
        if (!profile || !profile->IsLoaded() || !files) return;
        profile->SaveImmediate();
        for (Qorv::DataCollection* collection : profile->Collections()) {
            std::string path = files->PathOf(collection->ReferenceType());
            path = path.substr(folder.Path().string().size() + 1);
            texts.emplace_back(std::move(path), Qorv::JsonHelper::ToJSON(collection->Serialize()));
        }
    }

    void ChangeAll() {
        for (Qorv::DataCollection* collection : profile->Collections()) collection->SetChanged(true);
    }

    // Declared first: the scene's lines stay out of the output, and it outlives the world.
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::World world;
    Qorv::ProfileTessarks* profile = nullptr;
    Qorv::Files* files = nullptr;
    // Each collection's file and the text a save writes into it.
    std::vector<std::pair<std::string, std::string>> texts;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

bool Ready(benchmark::State& state) {
    if (Shared().texts.empty()) {
        state.SkipWithError("the start scene's profile did not load");
        return false;
    }
    return true;
}

void QuitSave(benchmark::State& state) {
    Setup& setup = Shared();
    if (!Ready(state)) return;
    for (auto _ : state) {
        setup.ChangeAll();
        if (!setup.profile->SaveImmediate()) state.SkipWithError("the save failed");
    }
    state.counters["files"] = static_cast<double>(setup.texts.size());
}
BENCHMARK(QuitSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void PerFileSaves(benchmark::State& state) {
    Setup& setup = Shared();
    if (!Ready(state)) return;
    for (auto _ : state) {
        setup.ChangeAll();
        for (Qorv::DataCollection* collection : setup.profile->Collections())
            if (!collection->Save()) state.SkipWithError("a save failed");
    }
}
BENCHMARK(PerFileSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainAtomicWrites(benchmark::State& state) {
    Setup& setup = Shared();
    if (!Ready(state)) return;
    for (auto _ : state) {
        for (const auto& [path, text] : setup.texts)
            if (!Engine::Files::WriteTextAtomic(path, text)) state.SkipWithError("a write failed");
    }
}
BENCHMARK(PlainAtomicWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

void SerializeOnly(benchmark::State& state) {
    Setup& setup = Shared();
    if (!Ready(state)) return;
    for (auto _ : state) {
        for (Qorv::DataCollection* collection : setup.profile->Collections())
            benchmark::DoNotOptimize(Qorv::JsonHelper::ToJSON(collection->Serialize()));
    }
}
BENCHMARK(SerializeOnly)->Unit(benchmark::kMillisecond);

} // namespace
