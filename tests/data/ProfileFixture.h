#pragma once

#include "DataFixture.h"
#include "tests/core/CoreFixture.h"

#include "core/files/FileType.h"
#include "core/files/Files.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/profile/ProfileBase.h"
#include "data/reference/ReferenceBools.h"
#include "data/departments/ReferenceDepartments.h"
#include "data/reference/ReferenceLongs.h"
#include "data/reference/ReferenceResources.h"
#include "data/departments/ReferenceRooms.h"
#include "data/reference/ReferenceStrings.h"
#include "data/reference/ReferencesContainer.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace QorvProfileTest {

inline const char* const ResourcesFile = "players/resources.json";
inline const char* const StringsFile = "players/strings.json";
inline const char* const BoolsFile = "players/bools.json";
inline const char* const LongsFile = "players/longs.json";
inline const char* const DepartmentsFile = "players/departments.json";
inline const char* const UnitsFile = "players/units.json";
inline const char* const LegacyFile = "profile.json";

/// A counter whose value is what progressive prices depend on.
class CountRecord : public Qorv::DataLong {
public:
    using DataLong::DataLong;
    int64_t PriceDependenceValue() const override { return Value(); }
};

/// Count records; while failLoads is set, reading a record runs out of memory.
class DataCounts : public Qorv::DataCollectionOf<CountRecord, Qorv::ReferenceType::Units> {
public:
    using DataCollectionOf::Create;
    static inline bool failLoads = false;

    std::unique_ptr<Qorv::Data> Create(const Engine::ValueDict& dictionary) override {
        if (failLoads) throw std::bad_alloc();
        return DataCollectionOf::Create(dictionary);
    }
};

/// An edition that adds one collection of its own after the shared ones.
class EditionProfile : public Qorv::ProfileBase {
public:
    DataCounts units;

protected:
    std::vector<Entry> EditionCollections() override { return {{"units", &units}}; }
};

/// One run of the game: a world with the file store over the test's data folder, the office
/// designer data, a recording UI service (optional) and a profile of class P, created in that
/// order. The profile starts at the first Step. Runs of one test follow each other over the same
/// data folder, as successive starts of the application do.
template <class P>
class GameRun {
public:
    /// What reached the UI service: the frame, the message, its parameters and how many of the
    /// profile's collections had been loaded at that moment.
    struct Heard {
        int64_t frame;
        Qorv::Message message;
        Qorv::MessageParameters parameters;
        size_t loadedCollections;
    };

    explicit GameRun(bool withUI = true) {
        using Qorv::ReferenceType;
        using QorvDataTest::Designer;
        using QorvDataTest::Dict;
        using QorvDataTest::FileEntry;

        files = world.CreateObject("Storage")->AddComponent<Qorv::Files>();
        Qorv::FileSettings legacy;
        legacy.path = LegacyFile;
        legacy.type = Qorv::FileType::Profile;
        files->settings = {FileEntry(ResourcesFile, ReferenceType::Resources),
                           FileEntry(StringsFile, ReferenceType::Strings),
                           FileEntry(BoolsFile, ReferenceType::Bools),
                           FileEntry(LongsFile, ReferenceType::Longs),
                           FileEntry(DepartmentsFile, ReferenceType::Department),
                           FileEntry(UnitsFile, ReferenceType::Units),
                           legacy};

        container = world.CreateObject("Container")->AddComponent<Qorv::ReferencesContainer>();
        container->resources = Designer<Qorv::ReferenceResources>(Dict(R"({"items": [
            {"id": "resources.gold", "type": 1, "defaultValue": 100},
            {"id": "resources.gems", "type": 1, "defaultValue": 5}]})"));
        container->strings = Designer<Qorv::ReferenceStrings>(
            Dict(R"({"items": [{"id": "strings.privatePolicy", "type": 7}]})"));
        container->bools = Designer<Qorv::ReferenceBools>(Dict(R"({"items": [{"id": "bools.sound", "type": 16}]})"));
        container->longs = Designer<Qorv::ReferenceLongs>(Dict(R"({"items": [{"id": "longs.visits", "type": 18}]})"));
        container->departments = Designer<Qorv::ReferenceDepartments>(Dict(R"({"items": [
            {"id": "departments.sales", "type": 2, "roomReference": "rooms.first"}]})"));
        container->rooms = Designer<Qorv::ReferenceRooms>(
            Dict(R"({"fullInitialize": false, "items": [{"id": "rooms.first", "type": 4}]})"));

        if (withUI) {
            ui = world.CreateObject("UI")->AddComponent<QorvTest::TestService>(Qorv::StaticType::UI);
            ui->onReaction = [this](Qorv::Message message, const Qorv::MessageParameters& parameters) {
                size_t loadedCount = 0;
                if (Qorv::ProfileBase* live = profileRef.Get())
                    for (Qorv::DataCollection* collection : live->Collections()) loadedCount += collection->Changed();
                heard.push_back({world.GetTime().frameCount, message, parameters, loadedCount});
            };
        }
        profile = world.CreateObject("Profile")->AddComponent<P>();
        profileRef.Reset(profile);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }
    /// Steps until the world has run `frame` frames.
    void StepTo(int64_t frame) {
        while (world.GetTime().frameCount < frame) Step();
    }
    /// Steps until the profile has loaded (at most 60 frames).
    void Load() {
        for (int i = 0; i < 60 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
    }

    Qorv::DataResource* Gold() {
        return profile->template GetDatas<Qorv::DataResources>(Qorv::ReferenceType::Resources)
            ->template GetItem<Qorv::DataResource>("resources.gold");
    }

    Engine::World world;
    Qorv::Files* files = nullptr;
    Qorv::ReferencesContainer* container = nullptr;
    QorvTest::TestService* ui = nullptr;
    P* profile = nullptr;
    std::vector<Heard> heard;

private:
    Engine::Ref<Qorv::ProfileBase> profileRef;
};

/// A fresh data folder, with the log captured, for runs that follow each other.
class ProfileTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::FileSet::SetKillAfterStepForTests(0);
        Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
    }

    /// The text of a file of the data folder, or "<none>".
    static std::string Read(const std::string& relative) {
        return Engine::Files::ReadText(relative).value_or("<none>");
    }
    static void Write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(relative, text));
    }
    static bool Exists(const std::string& relative) { return Engine::Files::Exists(relative); }
    /// Removes the player files, so that a later save shows which ones it writes.
    static void RemovePlayerFiles() {
        for (const char* file : {ResourcesFile, StringsFile, BoolsFile, LongsFile, DepartmentsFile, UnitsFile})
            Engine::Files::Remove(file);
    }
    /// Which player files exist, as a text like "resources strings".
    static std::string PlayerFiles() {
        std::string out;
        const std::pair<const char*, const char*> files[] = {
            {ResourcesFile, "resources"}, {StringsFile, "strings"},         {BoolsFile, "bools"},
            {LongsFile, "longs"},         {DepartmentsFile, "departments"}, {UnitsFile, "units"}};
        for (const auto& [path, name] : files)
            if (Exists(path)) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }

    // Declared first so that it outlives the runs and sees what their teardown logs.
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
};

} // namespace QorvProfileTest
