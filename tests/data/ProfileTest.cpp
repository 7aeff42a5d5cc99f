/*
 * Exercises the whole life of a player profile: loading one collection per frame, migrating the
 * old single file, autosaving, and recovering from damaged files and broken-off saves. Each
 * GameRun stands for one start of the game, and runs that follow each other share a data folder,
 * so what one run writes is what the next one loads. Tests drive a run frame by frame, change
 * records through the profile, and then look at the files, the messages the UI service heard and
 * the log. Destroying a run writes nothing, which is how the tests imitate a crash or a kill.
 */
#include "ProfileFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/files/JsonConversion.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "data/departments/DataDepartment.h"
#include "data/departments/DataDepartments.h"
#include "data/DataLookups.h"
#include "data/departments/DataRoom.h"
#include "data/player/DataLongs.h"
#include "data/player/DataString.h"
#include "data/player/DataStrings.h"
#include "data/profile/ProfileCommon.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "core/bus/MessageParameter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogLevel;
using Engine::ValueDict;
using QorvDataTest::Dict;
using QorvProfileTest::BoolsFile;
using QorvProfileTest::DepartmentsFile;
using QorvProfileTest::EditionProfile;
using QorvProfileTest::LegacyFile;
using QorvProfileTest::LongsFile;
using QorvProfileTest::ProfileTest;
using QorvProfileTest::ResourcesFile;
using QorvProfileTest::GameRun;
using QorvProfileTest::StringsFile;
using QorvProfileTest::UnitsFile;

namespace {

// A legacy whole-profile file: gold 250, the privacy consent given, a department with its room and
// two units (the test edition's collection).
const char* const Legacy = R"({
  "resources": {"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 250.0}]},
  "strings": {"items": [{"id": "0", "refId": "strings.privatePolicy", "type": 7, "value": "accepted"}]},
  "bools": {"items": [{"id": "0", "refId": "bools.sound", "type": 16, "value": true}]},
  "longs": {"items": [{"id": "0", "refId": "longs.visits", "type": 18, "value": 7}]},
  "departments": {"items": [{"id": "0", "refId": "departments.sales", "type": 2,
                             "rooms": {"items": [{"id": "0", "refId": "rooms.first", "type": 4, "bought": true,
                                                  "workplaces": {"items": []}}]}}]},
  "units": {"items": [{"id": "0", "refId": "units.ship", "type": 101, "value": 3}]}
})";

// Gives a resources file that holds gold alone; other designer resources then come from their
// defaults. std::to_string writes six decimals, so 300 becomes 300.000000, which is still a valid
// JSON number.
std::string ResourcesWithGold(double gold) {
    return R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": )" + std::to_string(gold) + "}]}";
}

// "frame:Message(type value)/loaded" for each message the UI heard up to ProfileLoaded.
template <class P>
std::vector<std::string> StartUpSequence(const GameRun<P>& run) {
    // Turns what the UI heard into lines of text, so that frame, order, parameter type and load
    // state are compared in one step. The first line of a normal start is 1:LoadingProgress(int
    // 0)/0. The ProfileLoaded line is added before the loop stops, and later messages are ignored.
    std::vector<std::string> out;
    for (const auto& heard : run.heard) {
        std::string line = std::to_string(heard.frame) + ":" + ToString(heard.message) + "(";
        for (const MessageParameter& p : heard.parameters) line += p.TypeName() + " " + p.ToString();
        out.push_back(line + ")/" + std::to_string(heard.loadedCollections));
        if (heard.message == Message::ProfileLoaded) break;
    }
    return out;
}

// Writes an expected line in the same format as StartUpSequence, so the two must be changed
// together. An empty payload gives empty brackets, as for a message without parameters.
std::string Line(int64_t frame, const std::string& payload, size_t loaded, const char* message = "LoadingProgress") {
    return std::to_string(frame) + ":" + message + "(" + payload + ")/" + std::to_string(loaded);
}

// The sequence the per-file start-up must give for n collections: 0 as an int at start and when
// loading begins (end of frame 1), one collection and (i + 1) / n per frame, 1 one frame after the
// last, ProfileLoaded one frame after that.
std::vector<std::string> ExpectedSequence(size_t n) {
    // For n = 4 this gives two int zeros in frame 1, then 0.25, 0.5, 0.75 and 1 in frames 1 to 4,
    // a second 1 in frame 5 and ProfileLoaded in frame 6. That makes n + 3 progress messages,
    // which is the 7 used in the migration table below.
    std::vector<std::string> out{Line(1, "int 0", 0), Line(1, "int 0", 0)};
    for (size_t i = 0; i < n; ++i) {
        // The division is done in float and the text comes from MessageParameter itself, so the
        // expected number has the same precision and format as the one in the message.
        MessageParameter progress(static_cast<float>(i + 1) / static_cast<float>(n));
        out.push_back(Line(static_cast<int64_t>(i) + 1, "float " + progress.ToString(), i + 1));
    }
    out.push_back(Line(static_cast<int64_t>(n) + 1, "float " + MessageParameter(1.0f).ToString(), n));
    out.push_back(Line(static_cast<int64_t>(n) + 2, "", n, "ProfileLoaded"));
    return out;
}

// ---- start-up ----

TEST_F(ProfileTest, StartUpReportsProgressFrameByFrameThenAnnouncesTheProfile) {
    // The shared profile loads 4 collections, the office profile 5, the test edition 5.
    {
        GameRun<ProfileBase> run;
        // Ten frames are enough for a profile of five collections, which announces itself in frame
        // 7, and far too few for the first autosave in frame 601. So this run leaves no files
        // behind, and the runs after it in the same folder are first starts too.
        run.StepTo(10);
        EXPECT_EQ(StartUpSequence(run), ExpectedSequence(4));
        EXPECT_TRUE(run.profile->IsLoaded());
        EXPECT_EQ(run.Gold()->Value(), 100) << "defaults of a first start";
    }
    {
        GameRun<ProfileCommon> run;
        run.StepTo(10);
        EXPECT_EQ(StartUpSequence(run), ExpectedSequence(5));
        // The departments get their default record like every other collection.
        auto* departments = run.profile->GetDatas<DataDepartments>(ReferenceType::Department);
        ASSERT_NE(departments, nullptr);
        EXPECT_TRUE(departments->Contains("departments.sales"));
    }
    {
        GameRun<EditionProfile> run;
        run.StepTo(10);
        EXPECT_EQ(StartUpSequence(run), ExpectedSequence(5));
        EXPECT_EQ(run.profile->Collections().back(), &run.profile->units) << "edition collections come last";
    }
}

TEST_F(ProfileTest, WithoutAUIServiceTheProfileStillLoads) {
    GameRun<ProfileBase> run(false);
    QorvTest::BusWatcher watcher;
    // The watcher is added before the first step. The profile starts at that step, so the watcher
    // cannot miss a message of the start-up.
    run.profile->AddSubscriber(&watcher);
    run.StepTo(10);
    EXPECT_TRUE(log.Contains("Subscriber is null! [ProfileCommon] Profile", LogLevel::Error));
    EXPECT_EQ(watcher.Count(Message::ProfileLoaded), 1u);
    EXPECT_EQ(watcher.Count(Message::LoadingProgress), 0u) << "progress goes to the UI service only";
}

// ---- the legacy whole-profile file ----

TEST_F(ProfileTest, TheLegacyFileIsMigratedOnlyWhenThereIsNoResourcesFile) {
    struct Case {
        const char* name;
        bool legacy;
        bool resources;
        double gold;
        const char* consent;
        size_t progressMessages;
    };
    // Whether to migrate depends on the resources file alone. A migration reads everything in one
    // go and sends a single progress message, while a start from collection files sends 7 for four
    // collections. Gold tells the sources apart: 100 is the default, 250 the legacy file and 300
    // the resources file.
    const Case cases[] = {
        {"no files", false, false, 100, "", 7},
        {"legacy only: migrated", true, false, 250, "accepted", 1},
        {"both: the legacy file is ignored", true, true, 300, "", 7},
        {"resources only", false, true, 300, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TempDataFolder fresh;
        if (c.legacy) Write(LegacyFile, Legacy);
        if (c.resources) Write(ResourcesFile, ResourcesWithGold(300));
        // An empty strings file exists in every row. It does not prevent the migration in the
        // second row, where the consent still comes from the legacy file, and it leaves the
        // consent empty in the third, where the collection files are used.
        Write(StringsFile, R"({"items": []})");
        GameRun<ProfileBase> run;
        run.StepTo(10);
        ASSERT_TRUE(run.profile->IsLoaded());
        EXPECT_EQ(run.Gold()->Value(), c.gold);
        auto* consent = run.profile->GetDatas<DataStrings>(ReferenceType::Strings)->GetItem<DataString>(
            "strings.privatePolicy");
        ASSERT_NE(consent, nullptr);
        EXPECT_EQ(consent->Value(), c.consent);
        size_t progress = 0;
        for (const auto& heard : run.heard) progress += heard.message == Message::LoadingProgress;
        EXPECT_EQ(progress, c.progressMessages);
        EXPECT_EQ(run.ui->received.size() - progress, 1u) << "one ProfileLoaded";
    }
}

TEST_F(ProfileTest, MigrationAnnouncesAtTheEndOfTheFirstFrameAndTheNextStartUsesTheCollectionFiles) {
    Write(LegacyFile, Legacy);
    {
        GameRun<ProfileCommon> run;
        // One step is enough here, because a migration does not spread the collections over
        // several frames: one progress message and ProfileLoaded both arrive in frame 1.
        run.Step();
        ASSERT_EQ(run.heard.size(), 2u);
        EXPECT_EQ(run.heard[1].message, Message::ProfileLoaded);
        EXPECT_EQ(run.heard[1].frame, 1);
        // The office profile announces its resources and departments.
        EXPECT_EQ(ExtensionMethods::Get<DataResources*>(run.heard[1].parameters, 0), run.profile->GetDatas(ReferenceType::Resources));
        // Both lookups ask for index 0 although the message carries two collections, because the
        // index counts among the parameters of the requested type.
        EXPECT_EQ(ExtensionMethods::Get<DataDepartments*>(run.heard[1].parameters, 0),
                  run.profile->GetDatas(ReferenceType::Department));
        // Migrating writes nothing by itself. Until the first save, the legacy file is still the
        // only place that holds the player's data, so it must not be renamed before then.
        EXPECT_EQ(PlayerFiles(), "");
        run.StepTo(601);
        EXPECT_EQ(PlayerFiles(), "resources strings bools longs departments") << "the first autosave writes them all";
    }
    EXPECT_EQ(Read(LegacyFile), "<none>");
    EXPECT_EQ(Read(std::string(LegacyFile) + ".migrated"), Legacy) << "the legacy file is kept, renamed";
    Write(LegacyFile, R"({"resources": {"items": []}})"); // would zero the gold if it were read again
    GameRun<ProfileCommon> next;
    next.StepTo(10);
    EXPECT_EQ(next.Gold()->Value(), 250);
    auto* sales = next.profile->GetDatas<DataDepartments>(ReferenceType::Department)->GetItem<DataDepartment>(
        "departments.sales");
    ASSERT_NE(sales, nullptr);
    auto* room = sales->Rooms()->GetItem<DataRoom>("rooms.first");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->Bought()) << "departments survive the migration and the next start";
}

TEST_F(ProfileTest, ACollectionLeftUnwrittenByAnInterruptedMigrationComesFromTheLegacyFile) {
    // The first save after the migration wrote the resources file and was cut short before the
    // others.
    Write(LegacyFile, Legacy);
    // The different amounts show where each collection came from: gold is 400 in its own file and
    // 250 in the legacy file. The strings and units have no file yet, so their values can only
    // come from the legacy profile.
    Write(ResourcesFile, ResourcesWithGold(400));
    GameRun<EditionProfile> run;
    run.StepTo(10);
    EXPECT_EQ(run.Gold()->Value(), 400) << "a collection's own file wins";
    auto* consent = run.profile->GetDatas<DataStrings>(ReferenceType::Strings)->GetItem<DataString>(
        "strings.privatePolicy");
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->Value(), "accepted");
    EXPECT_EQ(run.profile->units.GetItem<QorvProfileTest::CountRecord>("units.ship")->Value(), 3);
    EXPECT_EQ(StartUpSequence(run), ExpectedSequence(5)) << "still one collection per frame";
}

// The legacy file is migrated once: after the first save of every collection it is renamed, so a
// collection file kept aside later (and a crash before the next save) cannot bring the old
// profile back over newer files.
TEST_F(ProfileTest, TheLegacyFileIsMigratedOnceAndNeverReadAgain) {
    Write(LegacyFile, Legacy); // visits 7
    {
        GameRun<ProfileBase> run;
        run.Load();
        // The rename happens as part of this save and not while loading, since only now does each
        // collection have a file of its own.
        ASSERT_TRUE(run.profile->SaveImmediate());
        EXPECT_FALSE(Exists(LegacyFile));
        EXPECT_TRUE(Exists(std::string(LegacyFile) + ".migrated"));
    }
    // Looks the record up through the given run each time, because every run has its own profile
    // and a pointer from an earlier run would be dangling.
    auto visits = [](GameRun<ProfileBase>& run) {
        return run.profile->GetDatas<DataLongs>(ReferenceType::Longs)->GetItem<DataLong>("longs.visits");
    };
    {
        GameRun<ProfileBase> run;
        run.Load();
        visits(run)->Set(42);
        ASSERT_TRUE(run.profile->OnApplicationQuit());
    }
    Write(ResourcesFile, "{\"items\": [ damaged");
    {
        GameRun<ProfileBase> run; // keeps the damaged file aside, then the game is killed
        run.Load();
    }
    // Having no resources file is the very condition that starts a migration. With the legacy file
    // still under its old name, the next start would bring back 7 visits and 250 gold.
    ASSERT_FALSE(Exists(ResourcesFile));
    GameRun<ProfileBase> next;
    next.Load();
    EXPECT_EQ(visits(next)->Value(), 42) << "the newer files stay";
    EXPECT_EQ(next.Gold()->Value(), 100) << "the lost resources start from defaults";
    EXPECT_EQ(StartUpSequence(next), ExpectedSequence(4));
}

// A collection whose load throws (here: out of memory while reading a record) is reported and left
// unsaved for the run, so its file keeps every record; the rest loads and is saved as usual.
TEST_F(ProfileTest, ACollectionWhoseLoadFailsIsNeverSavedInThatRun) {
    std::string units = R"({"items": [)";
    for (int i = 0; i < 20; ++i)
        units += (i ? ", " : "") + std::string(R"({"id": ")") + std::to_string(i) + R"(", "refId": "units.ship", "type": 101, "value": 1})";
    units += "]}";
    Write(UnitsFile, units);
    // Keeps the text of the 20 records for comparison. A save after the failed load would replace
    // them with whatever few records had been read, so the file has to stay identical to the last
    // character.
    const std::string before = Read(UnitsFile);
    struct Case {
        const char* name;
        bool migrate;
    };
    for (const Case& c : {Case{"from the collection files", false}, Case{"from the legacy file", true}}) {
        SCOPED_TRACE(c.name);
        if (c.migrate) {
            // Both rows use the same data folder, and the quit save of the first row wrote a
            // resources file. It must go, or the second row would not migrate at all.
            Engine::Files::Remove(ResourcesFile);
            Write(LegacyFile, Legacy);
        }
        QorvProfileTest::DataCounts::failLoads = true;
        GameRun<EditionProfile> run;
        run.StepTo(10);
        // The switch is static and affects every DataCounts object. It is turned off before the
        // first assertion that can end the test, so a failure here does not spread to other tests.
        QorvProfileTest::DataCounts::failLoads = false;
        EXPECT_TRUE(log.Contains("'Units' could not be loaded (std::bad_alloc)", LogLevel::Error));
        ASSERT_TRUE(run.profile->IsLoaded());
        EXPECT_EQ(run.heard.back().message, Message::ProfileLoaded);

        run.Gold()->Set(777);
        // Marks the units as changed. The quit save then returns false, because a change could not
        // be stored, but it still writes the other collections, as the gold of 777 in the
        // resources file shows.
        run.profile->units.Send();
        EXPECT_FALSE(run.profile->OnApplicationQuit()) << "the change of the units is not written";
        EXPECT_TRUE(log.Contains("Changes of 'Units' are not saved in this run: it could not be loaded", LogLevel::Error));
        EXPECT_EQ(Read(UnitsFile), before);
        EXPECT_NE(Read(ResourcesFile).find("777.0"), std::string::npos);
        EXPECT_EQ(Exists(LegacyFile), c.migrate) << "kept until every collection has been written";
    }
}

TEST_F(ProfileTest, LinesAboutRecordsOfTheLegacyFileNameIt) {
    // The gold value is text where a number is expected. The line in the log has to give the full
    // path of the legacy file and the record id, since the record did not come from a resources
    // file.
    Write(LegacyFile, R"({"resources": {"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": "lots"}]}})");
    GameRun<ProfileBase> run;
    run.Load();
    EXPECT_TRUE(log.Contains("Can't convert 'value' to format 'double', it 'text' (file '" + folder.Path().string() +
                                 "/" + LegacyFile + "', record '0')",
                             LogLevel::Error));
}

TEST_F(ProfileTest, UnreadableFilesAreKeptAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        const char* file;
        bool legacy;
        bool readError; // a file the engine cannot read (here: above a lowered read limit)
    };
    const Case cases[] = {{"malformed resources file", ResourcesFile, false, false},
                          {"malformed legacy file", LegacyFile, true, false},
                          {"resources file with a read error", ResourcesFile, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TempDataFolder fresh;
        const std::string text = c.readError ? ResourcesWithGold(777) : "{\"items\": [ broken";
        Write(c.file, text);
        // The limit is lowered after the file has been written. The file itself is well formed and
        // holds 777 gold, so the default of 100 found later shows that an unreadable file is
        // treated like a damaged one.
        if (c.readError) Engine::Files::SetReadLimit(16);
        GameRun<ProfileBase> run;
        run.StepTo(10);
        // The limit must be back to normal before the checks, because Read goes through the same
        // engine function and could not return the kept file otherwise.
        Engine::Files::SetReadLimit(Engine::Files::DefaultReadLimit);
        ASSERT_TRUE(run.profile->IsLoaded()) << "the collections load from defaults";
        EXPECT_EQ(run.Gold()->Value(), 100);
        if (c.legacy) {
            EXPECT_EQ(StartUpSequence(run), ExpectedSequence(4)) << "loaded from the collection files";
        }
        // Runs past the first autosave, the moment when defaults could overwrite the player's
        // file. By then the old text must be under the .corrupt-1 name, and the new resources file
        // is a separate one.
        run.StepTo(601);
        EXPECT_EQ(Read(std::string(c.file) + ".corrupt-1"), text);
        EXPECT_EQ(Exists(ResourcesFile), true);
    }
}

// ---- saving ----

TEST_F(ProfileTest, AutosaveComesEveryTenUnscaledSecondsAndWritesOnlyChangedCollections) {
    // Paused (time scale 0) and slowed games save on the same frames: 10 s after start (frame 1) is
    // frame 601, and every 600 frames after that.
    for (double scale : {1.0, 0.0, 0.25}) {
        SCOPED_TRACE(scale);
        Engine::TempDataFolder fresh;
        GameRun<ProfileBase> run;
        // Set before the first step, so the whole run has this scale. At scale 0 scaled time
        // stands still, and an autosave timed by it would not come at all.
        run.world.SetTimeScale(scale);
        run.StepTo(600);
        EXPECT_EQ(PlayerFiles(), "");
        run.Step();
        // Freshly loaded collections count as changed, so the first save writes all four even
        // though the player has done nothing.
        EXPECT_EQ(PlayerFiles(), "resources strings bools longs") << "every loaded collection is written";
        EXPECT_FALSE(run.profile->Changed());

        // With the files gone, any file that appears later must have been written by a later save.
        // The autosave in frame 1201 finds no changes and writes none, and the one in frame 1801
        // writes the resources alone.
        RemovePlayerFiles();
        run.StepTo(1201);
        EXPECT_EQ(PlayerFiles(), "") << "nothing changed";

        run.Gold()->Increment(50);
        EXPECT_TRUE(run.profile->Changed());
        run.StepTo(1800);
        EXPECT_EQ(PlayerFiles(), "");
        run.Step();
        EXPECT_EQ(PlayerFiles(), "resources") << "only the changed collection";
        EXPECT_NE(Read(ResourcesFile).find("150.0"), std::string::npos);
    }
}

TEST_F(ProfileTest, PauseAndQuitWriteTheChangedCollections) {
    struct Case {
        const char* name;
        void (*act)(ProfileBase&);
        bool written;
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of the table.
    // Resuming must not save, and it also serves as the control row: the next start finds 100
    // gold, which shows that ending the run stored nothing.
    const Case cases[] = {
        {"pause", [](ProfileBase& p) { p.OnApplicationPause(true); }, true},
        {"resume", [](ProfileBase& p) { p.OnApplicationPause(false); }, false},
        {"quit", [](ProfileBase& p) { p.OnApplicationQuit(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TempDataFolder fresh;
        {
            GameRun<ProfileBase> run;
            run.Load();
            run.Gold()->Set(777);
            c.act(*run.profile);
            // All four files appear although only the gold was set, because nothing has been saved
            // since loading and every collection still counts as changed.
            EXPECT_EQ(PlayerFiles(), c.written ? "resources strings bools longs" : "");
            if (c.written) {
                EXPECT_FALSE(run.profile->Changed());
            }
        }
        // The world going away is no quit: it writes nothing.
        GameRun<ProfileBase> next;
        next.Load();
        EXPECT_EQ(next.Gold()->Value(), c.written ? 777 : 100);
    }
}

TEST_F(ProfileTest, NothingIsWrittenWhileTheProfileLoads) {
    Write(ResourcesFile, ResourcesWithGold(300));
    GameRun<ProfileBase> run;
    run.Step(); // resources loaded, the others not yet
    // Something touches a collection that has not been read yet.
    run.profile->GetDatas(ReferenceType::Longs)->SetChanged(true);
    // At this point the longs are marked as changed but have not been read. Saving them would put
    // an empty collection over the player's file, so quit and pause both have to do nothing until
    // loading is complete.
    run.profile->OnApplicationQuit();
    run.profile->OnApplicationPause(true);
    // The one file present is the resources file the test wrote itself.
    EXPECT_EQ(PlayerFiles(), "resources");
    EXPECT_TRUE(log.Contains("Application quits: nothing is saved while the profile is loading", LogLevel::Info));
    run.Load();
    run.profile->OnApplicationQuit();
    EXPECT_EQ(PlayerFiles(), "resources strings bools longs");
}

TEST_F(ProfileTest, AKilledWriteLeavesThePreviousFileLoadableAndIsRetried) {
    using Stage = Engine::Files::WriteStage;
    // Goes through each stage at which writing a file can fail, once with the run ending right
    // after the failure and once with the run going on. That gives eight combinations, each in its
    // own data folder.
    for (Stage stage : {Stage::Open, Stage::Write, Stage::Sync, Stage::Rename}) {
        for (bool crash : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(stage)) + (crash ? " then a crash" : " then a retry"));
            Engine::TempDataFolder fresh;
            {
                GameRun<ProfileBase> run;
                run.StepTo(601);
                const std::string saved = Read(ResourcesFile);
                ASSERT_NE(saved.find("100.0"), std::string::npos);

                run.Gold()->Set(500);
                // The fault is active only between the saves of frames 601 and 1201, so the
                // autosave in frame 1201 is the one that fails. The first save has already left a
                // good file with 100 gold.
                Engine::Files::SetWriteFaultForTests(stage);
                run.StepTo(1201);
                Engine::Files::SetWriteFaultForTests(Stage::None);
                EXPECT_EQ(Read(ResourcesFile), saved) << "the old file is whole";
                // A failed save must leave both the profile and the collection marked as changed.
                // If the marks were cleared, the autosave in frame 1801 would find nothing to do
                // and the 500 gold would be lost.
                EXPECT_TRUE(run.profile->Changed()) << "still unsaved";
                EXPECT_TRUE(run.profile->GetDatas(ReferenceType::Resources)->Changed());
                // A crash ends the run here; otherwise the next autosave tries again.
                if (!crash) run.StepTo(1801);
            }
            GameRun<ProfileBase> next;
            next.Load();
            EXPECT_EQ(next.Gold()->Value(), crash ? 100 : 500);
        }
    }
}

// A save writes its collections as one set. The game killed right after any step of the quit save
// (gold spent and the visit counted in two files): the next start finds both of one save.
TEST_F(ProfileTest, AQuitSaveKilledAtAnyStepIsAllOldOrAllNewAtTheNextStart) {
    auto visits = [](GameRun<ProfileBase>& run) {
        return run.profile->GetDatas<DataLongs>(ReferenceType::Longs)->GetItem<DataLong>("longs.visits");
    };
    // Must match the number of collections changed before the quit below, which are resources and
    // longs. Both the number of steps and the point from which the save counts are worked out from
    // it.
    const size_t files = 2;
    for (size_t step = 1; step <= Engine::FileSet::Steps(files); ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        Engine::TempDataFolder fresh;
        {
            GameRun<ProfileBase> run;
            run.Load();
            // This first save clears the change marks of all four collections, so the quit save
            // consists of exactly two files. It also gives the old values of 100 gold and 0 visits
            // to fall back on.
            ASSERT_TRUE(run.profile->SaveImmediate());
            run.Gold()->Set(40);
            visits(run)->Set(1);
            // Set only after the first save, so that the kill hits the quit save and not the one
            // that lays down the old state.
            Engine::FileSet::SetKillAfterStepForTests(step);
            run.profile->OnApplicationQuit();
        }
        GameRun<ProfileBase> next;
        next.Load();
        const bool saved = step > files; // the journal is written at step files + 1
        // With two files, a kill after step 1 or 2 leaves the old pair of 100 and 0, and from step
        // 3 on the next start finds 40 and 1. A mix such as 40 gold with 0 visits would mean that
        // the two files come from different saves.
        EXPECT_EQ(next.Gold()->Value(), saved ? 40 : 100);
        EXPECT_EQ(visits(next)->Value(), saved ? 1 : 0);
        // Whichever state won, the next start has to clear away the journal and the staged copies,
        // or a later start could take them up again.
        EXPECT_FALSE(Exists(Files::JournalPath));
        for (const char* file : {ResourcesFile, LongsFile}) EXPECT_FALSE(Exists(Engine::FileSet::StagedName(file)));
    }
}

// When one changed collection cannot be written, none of the save is: the next save writes them
// all together.
TEST_F(ProfileTest, ASaveIsWrittenWholeOrNotAtAll) {
    GameRun<ProfileBase> run;
    run.Load();
    ASSERT_TRUE(run.profile->SaveImmediate());
    const std::string longs = Read(LongsFile);
    DataLong* visits = run.profile->GetDatas<DataLongs>(ReferenceType::Longs)->GetItem<DataLong>("longs.visits");
    visits->Set(1);
    auto* gems = run.profile->GetDatas<DataResources>(ReferenceType::Resources)->GetItem<DataResource>("resources.gems");
    gems->SetValue(std::numeric_limits<double>::quiet_NaN()); // a number no JSON file can hold
    gems->Send();
    EXPECT_FALSE(run.profile->SaveImmediate());
    // The longs could have been written without trouble, but they belong to the same save as the
    // gems. Their file stays as it was, and they stay marked for the next attempt.
    EXPECT_EQ(Read(LongsFile), longs);
    EXPECT_TRUE(run.profile->Changed());
    EXPECT_TRUE(run.profile->GetDatas(ReferenceType::Longs)->Changed());

    // No Send is needed this time: the failed save left the resources marked as changed, so
    // correcting the value is enough for the next save to include them.
    gems->SetValue(5);
    EXPECT_TRUE(run.profile->SaveImmediate());
    EXPECT_NE(Read(LongsFile).find("\"value\": 1"), std::string::npos);
}

// A full disk fails the first file of the set: the set stops there with one line naming it and
// why, rather than one line for every collection after it; all of them are saved next time.
TEST_F(ProfileTest, AFullDiskStopsTheSetAtItsFirstFileWithOneLine) {
    GameRun<ProfileBase> run;
    run.Load();
    ASSERT_TRUE(run.profile->SaveImmediate());
    for (DataCollection* collection : run.profile->Collections()) collection->SetChanged(true);
    const std::string longs = Read(LongsFile);
    // This local capture hides the one of the fixture and begins after the first save, so the
    // exact count of one error below covers just the failing save.
    Engine::LogCapture log;
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::Write);
    EXPECT_FALSE(run.profile->SaveImmediate());
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("No space left on device", Engine::LogLevel::Error));
    EXPECT_EQ(Read(LongsFile), longs);
    // The collections after the failing one were not tried, and they must stay marked like the
    // first. The last line then saves them all once the disk has room.
    for (DataCollection* collection : run.profile->Collections()) EXPECT_TRUE(collection->Changed());
    EXPECT_TRUE(run.profile->SaveImmediate());
}

TEST_F(ProfileTest, ARoomChangeMarksTheDepartmentsForSaving) {
    // Department records reach the profile in two ways, as defaults or from the legacy file. The
    // rooms have to be linked to their department in both, or a change to them would go unnoticed
    // by the save.
    for (bool migrated : {false, true}) {
        SCOPED_TRACE(migrated ? "migrated" : "from the collection files");
        Engine::TempDataFolder fresh;
        if (migrated) Write(LegacyFile, Legacy);
        {
            GameRun<ProfileCommon> run;
            run.Load();
            run.profile->SaveImmediate();
            // The file is deleted after a save that left nothing changed. Its return after
            // quitting therefore proves that the room change alone caused the departments to be
            // written.
            Engine::Files::Remove(DepartmentsFile);
            auto* departments = run.profile->GetDatas<DataDepartments>(ReferenceType::Department);
            auto* sales = departments->GetItem<DataDepartment>("departments.sales");
            ASSERT_NE(sales, nullptr);
            sales->Rooms()->Remove();
            sales->Rooms()->Add(std::string("rooms.first"));
            // The change is made in a collection nested inside a department record. It has to
            // travel up to the departments and on to the profile, without marking unrelated
            // collections such as the resources.
            EXPECT_TRUE(departments->Changed());
            EXPECT_TRUE(run.profile->Changed());
            EXPECT_FALSE(run.profile->GetDatas(ReferenceType::Resources)->Changed());
            run.profile->OnApplicationQuit();
            EXPECT_TRUE(Exists(DepartmentsFile));
        }
        GameRun<ProfileCommon> next;
        next.Load();
        auto* sales = next.profile->GetDatas<DataDepartments>(ReferenceType::Department)->GetItem<DataDepartment>(
            "departments.sales");
        ASSERT_NE(sales, nullptr);
        EXPECT_TRUE(sales->Rooms()->Contains("rooms.first"));
    }
}

TEST_F(ProfileTest, TheFileStoreGoingAwayMarksTheProfileChangedExceptInTheOfficeProfile) {
    {
        GameRun<ProfileBase> shared;
        shared.Load();
        shared.profile->SaveImmediate();
        ASSERT_FALSE(shared.profile->Changed());
        // DestroyImmediate removes the store at once, without a step, so the profile can be
        // checked right afterwards and no autosave comes in between.
        shared.world.DestroyImmediate(shared.files->Owner());
        EXPECT_TRUE(shared.profile->Changed());
        shared.Gold()->Set(1);
        shared.profile->SaveImmediate();
        EXPECT_TRUE(shared.profile->Changed()) << "without a file store nothing is written";
        EXPECT_TRUE(shared.profile->GetDatas(ReferenceType::Resources)->Changed());
    }
    GameRun<ProfileCommon> office;
    office.Load();
    office.profile->SaveImmediate();
    office.world.DestroyImmediate(office.files->Owner());
    // The office profile differs from the shared one here: losing the store leaves its change mark
    // as the save left it. Code that reads Changed() after the store has gone must expect both
    // answers.
    EXPECT_FALSE(office.profile->Changed());
}

// ---- lookups and the whole-profile dictionary ----

TEST_F(ProfileTest, GetDatasAnswersTheProfilesOwnKindsAndTheRightClassOnly) {
    GameRun<EditionProfile> run;
    run.Load();
    EditionProfile& p = *run.profile;
    EXPECT_NE(p.GetDatas<DataResources>(ReferenceType::Resources), nullptr);
    EXPECT_NE(p.GetDatas<DataStrings>(ReferenceType::Strings), nullptr);
    EXPECT_NE(p.GetDatas<DataBools>(ReferenceType::Bools), nullptr);
    EXPECT_NE(p.GetDatas<DataLongs>(ReferenceType::Longs), nullptr);
    EXPECT_EQ(p.GetDatas(ReferenceType::Units), &p.units);
    // Asking for a kind the profile holds but with the wrong class gives null rather than a
    // wrongly typed pointer, so callers have to check the result.
    EXPECT_EQ(p.GetDatas<DataLongs>(ReferenceType::Resources), nullptr) << "wrong class";
    EXPECT_EQ(p.GetDatas(ReferenceType::Department), nullptr) << "not held by this profile";
    EXPECT_EQ(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::Units), &p.units) << "reached through the lookups";
}

TEST_F(ProfileTest, GetDependenceReadsTheRecordOrGivesZero) {
    Write(UnitsFile, R"({"items": [{"id": "0", "refId": "units.ship", "type": 101, "value": 4}]})");
    GameRun<EditionProfile> run;
    run.Load();
    // CountRecord returns its own value as the price dependence, hence 4. An unknown record and a
    // kind the profile does not hold both give 0, each with its own error line, so a price that
    // depends on them can still be worked out.
    EXPECT_EQ(run.profile->GetDependence(ReferenceType::Units, "units.ship"), 4);
    EXPECT_EQ(run.profile->GetDependence(ReferenceType::Units, "units.none"), 0);
    EXPECT_TRUE(log.Contains("data 'units.none' was not found!", LogLevel::Error));
    EXPECT_EQ(run.profile->GetDependence(ReferenceType::Quests, "quests.any"), 0);
    EXPECT_TRUE(log.Contains("Data collection of 'Quests' is null", LogLevel::Error));
}

TEST_F(ProfileTest, SerializeAndItsJsonViews) {
    GameRun<EditionProfile> run;
    run.Load();
    ValueDict whole = run.profile->Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : whole) keys.push_back(key);
    // The order is part of the check: the shared collections come first and the edition's own
    // units last.
    EXPECT_EQ(keys, (std::vector<std::string>{"resources", "strings", "bools", "longs", "units"}));

    // The JSON text reads back as a whole-profile dictionary another profile can load.
    std::optional<ValueDict> parsed = JsonHelper::FromJSON(run.profile->GetJSON());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, whole);

    ValueDict values = run.profile->GetJSONValues();
    keys.clear();
    for (const auto& [key, value] : values) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"resources", "strings", "units"})) << "longs and bools are ignored";
    // Here each collection is a JSON text and not a nested dictionary. It has to be parsed again
    // before it can be compared with the same entry of Serialize.
    ASSERT_NE(values.Find("resources")->AsText(), nullptr);
    EXPECT_EQ(JsonHelper::FromJSON(*values.Find("resources")->AsText()), *whole.Find("resources")->AsDict());
}

TEST_F(ProfileTest, DeserealizeReadsEveryKeyAndMissingKeysGiveDefaults) {
    GameRun<EditionProfile> run;
    run.Load();
    QorvTest::BusWatcher watcher;
    // Added after loading, so the ProfileLoaded of the normal start is not counted. The single one
    // seen below comes from Deserealize, which announces the profile again.
    run.profile->AddSubscriber(&watcher);
    ValueDict legacy = Dict(Legacy);
    // A key that is not in the dictionary is no failure. The strings get a warning and their
    // default records, while the gold and the units are still read from the same dictionary.
    legacy.Remove("strings");
    run.profile->Deserealize(legacy);
    EXPECT_EQ(run.Gold()->Value(), 250);
    EXPECT_EQ(run.profile->units.GetItem<QorvProfileTest::CountRecord>("units.ship")->Value(), 3);
    EXPECT_TRUE(run.profile->GetDatas(ReferenceType::Strings)->Contains("strings.privatePolicy"));
    EXPECT_TRUE(log.Contains("Key was not found 'strings'", LogLevel::Warning));
    EXPECT_EQ(watcher.Count(Message::ProfileLoaded), 1u);
}

} // namespace
