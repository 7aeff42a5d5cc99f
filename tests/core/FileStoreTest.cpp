#include "core/registry/ExtensionsBase.h"
#include "core/files/Files.h"
#include "engine/Fields.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;

namespace {

FileSettings Entry(std::string path, ReferenceType reference, FileType type = FileType::None) {
    FileSettings entry;
    entry.path = std::move(path);
    entry.referenceType = reference;
    entry.type = type;
    return entry;
}

// A world with the store on an object named Storage, over a fresh data folder.
class FileStore : public ::testing::Test {
protected:
    void SetUp() override {
        files = world.CreateObject("Storage")->AddComponent<Files>();
        files->settings = {Entry("players/units.json", ReferenceType::Units),
                           Entry("players/slots.json", ReferenceType::Slots),
                           Entry("localization.json", ReferenceType::None, FileType::Localization),
                           Entry("profile.json", ReferenceType::None, FileType::Profile)};
    }
    void TearDown() override {
        Engine::FileSet::SetKillAfterStepForTests(0);
        Engine::FileSet::SetStuckFileForTests({});
        Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
    }

    // Makes files above a few dozen bytes unreadable, as a read error does.
    static void LimitReads() { Engine::Files::SetReadLimit(48); }

    std::string Full(const std::string& relative) const { return folder.Path().string() + "/" + relative; }
    std::string Read(const std::string& relative) const { return Engine::Files::ReadText(relative).value_or("<none>"); }

    Engine::TempDataFolder folder;
    Engine::World world;
    Files* files = nullptr;
};

TEST_F(FileStore, RegistersAndDescribesItself) {
    EXPECT_EQ(ExtensionsBase::Instance(StaticType::Files), static_cast<IStatic*>(files));
    EXPECT_EQ(ExtensionsBase::Instance<IFiles>(StaticType::Files), static_cast<IFiles*>(files));
    EXPECT_EQ(files->Description(), "[Files] Storage");
}

TEST_F(FileStore, WritesIndentedJsonAndReadsItBackFreshlyParsed) {
    // An int built in memory comes back as the 64-bit whole number the file holds: the content is
    // parsed from the file, not handed back as it was given.
    const ValueDict data{{"items", Value(Engine::ValueList{Value(ValueDict{{"id", Value("0")}, {"level", Value(int32_t{3})}})})},
                         {"rate", Value(1.0)}};
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, data));
    EXPECT_EQ(Read("players/units.json").substr(0, 15), "{\n    \"items\": ");
    EXPECT_TRUE(files->Exists(ReferenceType::Units));

    std::optional<ValueDict> back = files->GetFromFile(ReferenceType::Units);
    ASSERT_TRUE(back);
    const ValueDict& item = *back->Find("items")->AsList()->at(0).AsDict();
    EXPECT_EQ(*item.Find("level"), Value(int64_t{3}));
    EXPECT_EQ(*back->Find("rate"), Value(1.0));
    EXPECT_EQ(files->settings[0].Text(), Read("players/units.json"));
    EXPECT_EQ(files->settings[0].FullPath(), Full("players/units.json"));
}

TEST_F(FileStore, LaterEntryWithTheSameKeyWins) {
    files->settings.push_back(Entry("players/units-v2.json", ReferenceType::Units));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"v", Value(int64_t{2})}}));
    EXPECT_TRUE(Engine::Files::Exists("players/units-v2.json"));
    EXPECT_FALSE(Engine::Files::Exists("players/units.json"));
    ASSERT_TRUE(files->PutIntoFile(FileType::Localization, ValueDict{{"lang", Value("en")}}));
    EXPECT_TRUE(Engine::Files::Exists("localization.json"));
}

TEST_F(FileStore, KeysWithoutAnEntryLogAndDoNothing) {
    struct Case {
        const char* what;
        std::function<bool(Files&)> call; // true when the call gave a result or wrote
        const char* line;
    };
    const Case cases[] = {
        {"get by kind", [](Files& f) { return f.GetFromFile(FileType::None).has_value(); }, "File 'None' does not exist!"},
        {"exists by kind", [](Files& f) { return f.Exists(FileType::None); }, "File 'None' does not exist!"},
        {"put by kind", [](Files& f) { return f.PutIntoFile(FileType::None, ValueDict{}); }, "File 'None' does not exist!"},
        {"get by ref", [](Files& f) { return f.GetFromFile(ReferenceType::Ranks).has_value(); },
         "File ref type 'Ranks' does not exist!"},
        {"exists by ref", [](Files& f) { return f.Exists(ReferenceType::Ranks); }, "File ref type 'Ranks' does not exist!"},
        {"put by ref", [](Files& f) { return f.PutIntoFile(ReferenceType::Ranks, ValueDict{}); },
         "File ref type 'Ranks' does not exist!"},
    };
    // Every entry of this list has a file kind or a collection other than those asked for.
    files->settings = {Entry("units.json", ReferenceType::Units, FileType::Profile)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(c.call(*files));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].text, c.line);
    }
    EXPECT_TRUE(Engine::Files::List("").empty());
}

TEST_F(FileStore, MissingFileLogsAndKeepsWhatTheEntryHeld) {
    LogCapture log;
    EXPECT_FALSE(files->GetFromFile(ReferenceType::Slots));
    EXPECT_FALSE(files->Exists(ReferenceType::Slots));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "File '" + Full("players/slots.json") + "' is not found!");

    const ValueDict data{{"n", Value(int64_t{1})}};
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, data));
    ASSERT_TRUE(Engine::Files::Remove("players/slots.json"));
    EXPECT_EQ(files->GetFromFile(ReferenceType::Slots), data);
}

TEST_F(FileStore, EmptyPathPointsAtTheFolderWhichIsNoFile) {
    files->settings = {Entry("", ReferenceType::Units)};
    LogCapture log;
    EXPECT_FALSE(files->Exists(ReferenceType::Units));
    EXPECT_FALSE(files->GetFromFile(ReferenceType::Units));
    EXPECT_TRUE(log.Contains("File '" + folder.Path().string() + "/' is not found!", LogLevel::Error));
}

// Text longer than the read limit the fixture sets: a file the engine refuses to read.
const std::string Oversized = "{\"items\": [], \"padding\": \"" + std::string(64, 'x') + "\"}";

// A file that is not a JSON object, or cannot be read at all, reads as absent and is kept aside,
// so that the defaults the caller falls back to never replace it.
TEST_F(FileStore, UnusableFileIsMovedAsideAndReadsAsAbsent) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string content;
        bool unreadable; // read with the reads limited
        const char* line;
    };
    const Case cases[] = {
        {"malformed", "{\"items\": [", false, "is not a JSON object"},
        {"a list", "[1, 2]", false, "is not a JSON object"},
        {"empty", "", false, "is not a JSON object"},
        // The text before the NUL would pass for the whole file.
        {"a NUL byte", "{\"items\": []}\0{\"more\": 1}"s, false, "is not a JSON object"},
        {"a read error", Oversized, true, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueDict lastGood{{"good", Value(true)}};
        ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, lastGood));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic("players/units.json", c.content));
        if (c.unreadable) LimitReads();

        LogCapture log;
        EXPECT_EQ(files->GetFromFile(ReferenceType::Units), lastGood);
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
        EXPECT_TRUE(log.Contains("File '" + Full("players/units.json") + "' " + c.line, LogLevel::Error));
        EXPECT_FALSE(Engine::Files::Exists("players/units.json"));
        const std::string aside = "players/units.json.corrupt-1";
        EXPECT_EQ(Read(aside), c.content);

        ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{}));
        EXPECT_TRUE(files->Writable(ReferenceType::Units));
        EXPECT_EQ(Read(aside), c.content) << "the next save leaves the kept file alone";
        ASSERT_TRUE(Engine::Files::Remove(aside));
    }
}

// A file that can be neither used nor moved aside (here its name leaves no room for the suffix)
// stays as it is and is never written in this run.
TEST_F(FileStore, AnUnusableFileThatCannotBeMovedIsNeverWritten) {
    // 250 characters: "<name>.tmp" fits the file system's limit, "<name>.corrupt-1" does not.
    const std::string name = "players/" + std::string(245, 'u') + ".json";
    for (bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "malformed");
        files->settings = {Entry(name, ReferenceType::Units)};
        const std::string content = unreadable ? Oversized : "{\"items\": [";
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(name, content));
        if (unreadable) LimitReads();
        LogCapture log;
        EXPECT_FALSE(files->GetFromFile(ReferenceType::Units));
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
        EXPECT_TRUE(log.Contains("cannot be moved aside; it is not written in this run", LogLevel::Error));
        EXPECT_FALSE(files->Writable(ReferenceType::Units));
        EXPECT_FALSE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"v", Value(int64_t{1})}}));
        EXPECT_TRUE(log.Contains("was not saved: it could not be read and is kept as it is", LogLevel::Error));
        EXPECT_EQ(Read(name), content);
        // A fresh store (the next run) reads it again.
        world.DestroyImmediate(files->Owner());
        files = world.CreateObject("Storage")->AddComponent<Files>();
    }
}

TEST_F(FileStore, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"v", Value(int64_t{1})}}));
    const std::string before = Read("players/units.json");
    for (auto stage : {Engine::Files::WriteStage::Open, Engine::Files::WriteStage::Write, Engine::Files::WriteStage::Rename}) {
        Engine::Files::SetWriteFaultForTests(stage);
        LogCapture log;
        EXPECT_FALSE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"v", Value(int64_t{2})}}));
        EXPECT_GE(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(Read("players/units.json"), before);
    }
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);

    // A number JSON cannot hold is a failed write too, not an empty or half file.
    LogCapture log;
    EXPECT_FALSE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"v", Value(std::numeric_limits<double>::quiet_NaN())}}));
    EXPECT_TRUE(log.Contains("File '" + Full("players/units.json") + "' was not saved", LogLevel::Error));
    EXPECT_EQ(Read("players/units.json"), before);
}

// A batch writes its files as one set: none is replaced before the commit, none when one of them
// fails, and a set interrupted by a crash is brought to one side by the next store's first use.
TEST_F(FileStore, ABatchReplacesItsFilesTogether) {
    const ValueDict oldUnits{{"ships", Value(int64_t{0})}}, oldSlots{{"gold", Value(int64_t{500})}};
    const ValueDict newUnits{{"ships", Value(int64_t{1})}}, newSlots{{"gold", Value(int64_t{100})}};
    auto putOld = [&] {
        ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, oldUnits));
        ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, oldSlots));
    };
    auto onDisk = [&] {
        return std::make_pair(Engine::Json::Parse(Read("players/units.json")), Engine::Json::Parse(Read("players/slots.json")));
    };
    const auto oldFiles = std::make_pair(std::optional<Value>(Value(oldUnits)), std::optional<Value>(Value(oldSlots)));
    const auto newFiles = std::make_pair(std::optional<Value>(Value(newUnits)), std::optional<Value>(Value(newSlots)));
    putOld();

    files->BeginBatch();
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, newUnits));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, newSlots));
    EXPECT_EQ(onDisk(), oldFiles) << "nothing is replaced before the commit";
    ASSERT_TRUE(files->CommitBatch());
    EXPECT_EQ(onDisk(), newFiles);

    // One file of the set fails: none is replaced.
    putOld();
    files->BeginBatch();
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, newUnits));
    LogCapture log;
    EXPECT_FALSE(files->PutIntoFile(ReferenceType::Slots, ValueDict{{"gold", Value(std::numeric_limits<double>::infinity())}}));
    EXPECT_FALSE(files->CommitBatch());
    EXPECT_TRUE(log.Contains("a set of files was not saved", LogLevel::Error));
    EXPECT_EQ(onDisk(), oldFiles);
    files->BeginBatch();
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, newUnits));
    files->CancelBatch();
    EXPECT_EQ(onDisk(), oldFiles);

    // Killed once the set is decided: the next run's store finishes it before its first read.
    files->BeginBatch();
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, newUnits));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, newSlots));
    Engine::FileSet::SetKillAfterStepForTests(3);
    EXPECT_FALSE(files->CommitBatch());
    EXPECT_TRUE(Engine::Files::Exists(Files::JournalPath));
    world.DestroyImmediate(files->Owner());
    files = world.CreateObject("Storage")->AddComponent<Files>();
    files->settings = {Entry("players/units.json", ReferenceType::Units), Entry("players/slots.json", ReferenceType::Slots)};
    EXPECT_TRUE(files->Exists(ReferenceType::Slots));
    EXPECT_EQ(onDisk(), newFiles);
    EXPECT_FALSE(Engine::Files::Exists(Files::JournalPath));
}

// While a set's file cannot be put in place, nothing else is saved, in a batch or on its own: the
// set's older update would otherwise replace a newer file when it is finished.
TEST_F(FileStore, NothingIsSavedBeforeAStuckSetIsFinished) {
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"ships", Value(int64_t{0})}}));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, ValueDict{{"gold", Value(int64_t{500})}}));
    Engine::FileSet::SetStuckFileForTests("players/slots.json");
    files->BeginBatch();
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"ships", Value(int64_t{1})}}));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Slots, ValueDict{{"gold", Value(int64_t{100})}}));
    EXPECT_FALSE(files->CommitBatch());
    const std::string slots = Read("players/slots.json");

    LogCapture log;
    EXPECT_FALSE(files->PutIntoFile(ReferenceType::Slots, ValueDict{{"gold", Value(int64_t{90})}}));
    EXPECT_TRUE(log.Contains("was not saved: an unfinished set of files is finished first", LogLevel::Error));
    files->BeginBatch();
    EXPECT_FALSE(files->PutIntoFile(ReferenceType::Slots, ValueDict{{"gold", Value(int64_t{80})}}));
    EXPECT_FALSE(files->CommitBatch());
    EXPECT_EQ(Read("players/slots.json"), slots);

    Engine::FileSet::SetStuckFileForTests({});
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{{"ships", Value(int64_t{2})}}));
    EXPECT_NE(Read("players/slots.json").find("100"), std::string::npos) << "the stuck update went in place first";
    EXPECT_NE(Read("players/units.json").find("2"), std::string::npos);
    EXPECT_FALSE(Engine::Files::Exists(Files::JournalPath));
}

TEST_F(FileStore, DebugLogsEveryWrite) {
    files->debug = true;
    LogCapture log;
    ASSERT_TRUE(files->PutIntoFile(FileType::Profile, ValueDict{}));
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{}));
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text,
              "Save <color=cyan>Profile</color> tp <color=yellow>" + Full("profile.json") + "</color>");
    EXPECT_EQ(log.Entries()[1].text,
              "Save <color=cyan>Units</color> tp <color=yellow>" + Full("players/units.json") + "</color>");
}

TEST_F(FileStore, ClearDeletesTheFileOfEveryEntry) {
    ASSERT_TRUE(files->PutIntoFile(ReferenceType::Units, ValueDict{}));
    ASSERT_TRUE(files->PutIntoFile(FileType::Localization, ValueDict{}));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("other.json", "{}"));
    files->Clear();
    EXPECT_FALSE(Engine::Files::Exists("players/units.json"));
    EXPECT_FALSE(Engine::Files::Exists("localization.json"));
    EXPECT_TRUE(Engine::Files::Exists("other.json"));
}

TEST(FileStoreDesignerData, ListIsReadFromTheDeclaredFields) {
    auto parsed = Engine::Json::Parse(R"({"settings": [{"path": "players/units.json", "type": 0, "referenceType": 101},
                                                       {"path": "loc.json", "type": 2}],
                                           "debug": true})");
    ASSERT_TRUE(parsed && parsed->IsDict());
    Engine::World world;
    Files* files = world.CreateObject("Storage")->AddComponent<Files>();
    EXPECT_EQ(Engine::ReadFields(*files, *parsed->AsDict()), 0u);
    ASSERT_EQ(files->settings.size(), 2u);
    EXPECT_EQ(files->settings[0].Path(), "players/units.json");
    EXPECT_EQ(files->settings[0].Reference(), ReferenceType::Units);
    EXPECT_EQ(files->settings[1].Type(), FileType::Localization);
    EXPECT_EQ(files->settings[1].Reference(), ReferenceType::None);
    EXPECT_TRUE(files->debug);
}

} // namespace
