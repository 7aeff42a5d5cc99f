/*
 * Follows a player's collection of records from file to memory and back, against the designer's
 * collection that says which records should exist. Loading reads records by key, merges repeated
 * ids and fills in missing ones with defaults; saving writes only after a change and leaves out
 * records whose designer record is gone. Much of it concerns damaged input and failed writes:
 * nothing may be lost without a log line and a kept copy, and a save that fails must leave the
 * collection marked as changed.
 */
#include "DataFixture.h"

#include "data/player/DataLongs.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResources.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qorv;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Value;
using Engine::ValueDict;
using QorvDataTest::Designer;
using QorvDataTest::Dict;

namespace {

const char* const ResourcesFile = "players/resources.json";

// The player's resources over designer gold (start 100) and gems (start 5).
class PlayerCollection : public QorvDataTest::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        SetDesigner(R"([{"id": "resources.gold", "type": 1, "defaultValue": 100},
                        {"id": "resources.gems", "type": 1, "defaultValue": 5}])");
        // Puts the collection under its kind in the profile. Cases that build a collection of
        // their own often register it here in its place.
        profile->collections[ReferenceType::Resources] = &resources;
    }

    // Replaces the whole designer collection, so a case can call it again after a load to act as a
    // changed game. Full initialize decides whether a load adds the designer records the player
    // lacks.
    void SetDesigner(const std::string& items, bool fullInitialize = true) {
        container->resources = Designer<ReferenceResources>(Dict("{\"items\": " + items + "}"));
        container->resources->SetFullInitialize(fullInitialize);
    }

    // "refId -> id: value" of every record, in list order.
    std::vector<std::string> Records() const {
        // The order is part of what is compared, so a record that moves in the list fails a case
        // too. Values are cut to whole numbers to keep the expected texts short.
        std::vector<std::string> out;
        for (const auto& record : resources.Items()) {
            auto* resource = dynamic_cast<DataResource*>(record.get());
            out.push_back(record->ReferenceId() + " -> " + record->Id() + ": " +
                          (resource ? std::to_string(static_cast<int>(resource->Value())) : "?"));
        }
        return out;
    }

    DataResources resources;
};

// The second record replaces the first at its position, so the value is 20 and not 30. The missing
// gems are then added from the designer with the next number, 1.
TEST_F(PlayerCollection, TwoRecordsOfOneIdMergeInPlace) {
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 10.0},
                                      {"id": "0", "refId": "resources.gold", "type": 1, "value": 20.0}]})");
    resources.Load();
    EXPECT_EQ(Records(), (std::vector<std::string>{"resources.gold -> 0: 20", "resources.gems -> 1: 5"}));
}

TEST_F(PlayerCollection, RecordsOfAFileAreReadByTheirKeys) {
    struct Case {
        const char* name;
        const char* record;
        std::vector<std::string> expected;
        const char* error; // the one error line, or nullptr
    };
    // A row gives one record, and the other designer record is expected behind it with its
    // default. That one gets id 1 where the file's record has id 4, because numbering starts from
    // the count of records and not from the highest id. Dropping the record without an id leaves
    // the list empty, so both come from the defaults.
    const std::vector<Case> cases = {
        {"an empty id is dropped", R"({"id": "", "refId": "resources.gold", "type": 1, "value": 7.0})",
         {"resources.gold -> 0: 100", "resources.gems -> 1: 5"}, "A record without an id is dropped"},
        {"referenceId stands in for refId", R"({"id": "4", "referenceId": "resources.gold", "type": 1, "value": 7.0})",
         {"resources.gold -> 4: 7", "resources.gems -> 1: 5"}, nullptr},
        {"refId wins over referenceId",
         R"({"id": "4", "refId": "resources.gems", "referenceId": "resources.gold", "type": 1, "value": 7.0})",
         {"resources.gems -> 4: 7", "resources.gold -> 1: 100"}, nullptr},
        {"a whole number where a double is kept is that number",
         R"({"id": "4", "refId": "resources.gold", "type": 1, "value": 250})",
         {"resources.gold -> 4: 250", "resources.gems -> 1: 5"}, nullptr},
        {"a text where a double is kept reads as 0", R"({"id": "4", "refId": "resources.gold", "type": 1, "value": "250"})",
         {"resources.gold -> 4: 0", "resources.gems -> 1: 5"}, "Can't convert 'value' to format 'double', it 'text'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataResources fresh;
        profile->collections[ReferenceType::Resources] = &fresh;
        LogCapture log;
        ValueDict file = Dict(std::string("{\"items\": [") + c.record + "]}");
        // Loads from a dictionary in memory instead of a file, which keeps the rows free of the
        // data folder.
        fresh.Load(&file);
        std::vector<std::string> got;
        for (const auto& record : fresh.Items())
            got.push_back(record->ReferenceId() + " -> " + record->Id() + ": " +
                          std::to_string(static_cast<int>(dynamic_cast<DataResource&>(*record).Value())));
        EXPECT_EQ(got, c.expected);
        for (const auto& record : fresh.Items()) EXPECT_EQ(record->Type(), ReferenceType::Resources);
        // A record with a bad value stays in the list with 0, but the fault must be logged once
        // and only once.
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        }
    }
}

// A player who edits a save by hand sees where the reader stumbled: the file, the record and the
// key of every line about a record.
TEST_F(PlayerCollection, LinesAboutARecordNameTheFileTheRecordAndTheKey) {
    // Four records with four different faults: a text as value, no value, a repeated id and a list
    // where a record belongs.
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": "lots"},
                                      {"id": "1", "refId": "resources.gems", "type": 1},
                                      {"id": "1", "refId": "resources.gems", "type": 1, "value": 3.0},
                                      [1, 2]]})");
    LogCapture log;
    resources.Load();
    const std::string file = "(file '" + folder.Path().string() + "/" + ResourcesFile + "'";
    EXPECT_TRUE(log.Contains("Can't convert 'value' to format 'double', it 'text' " + file + ", record '0')",
                             LogLevel::Error));
    // A missing key is only a warning, while a value of the wrong kind is an error.
    EXPECT_TRUE(log.Contains("Key was not found 'value' " + file + ", record '1')", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("A second record of id '1' replaces the first " + file + ", record '1')", LogLevel::Error));
    // Items count from 0, so the fourth is item 3. It has no id, so the line names its position
    // instead of a record.
    EXPECT_TRUE(log.Contains("'Resources' item 3 is not a dictionary: it is list " + file + ")", LogLevel::Error));

    // Outside a file nothing is added to the lines.
    log.Clear();
    // The same fault as in the first record above, but without a file the line ends after the
    // message.
    ValueDict inMemory = Dict(R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": "lots"}]})");
    DataResources fresh;
    fresh.Load(&inMemory);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Can't convert 'value' to format 'double', it 'text'");
}

TEST_F(PlayerCollection, WithoutFullInitializeAMissingFileLoadsNothing) {
    SetDesigner(R"([{"id": "resources.gold", "type": 1, "defaultValue": 100}])", false);
    LogCapture log;
    resources.Load();
    EXPECT_TRUE(resources.Items().empty());
    // A new player has no file yet: no fault, so no error line.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The flag is set by loading itself, even when no record came of it.
    EXPECT_TRUE(resources.Changed());
}

TEST_F(PlayerCollection, NewRecordsTakeTheFirstFreeNumberFromTheCountUp) {
    SetDesigner(R"([{"id": "resources.gold", "type": 1}, {"id": "resources.gems", "type": 1},
                    {"id": "resources.silver", "type": 1, "defaultValue": 3}])");
    struct Case {
        const char* file;
        // The id given to silver, the one designer record the files below lack.
        const char* expectedId;
    };
    // After "0" and "1" comes "2". A record dropped earlier (its designer record was deleted)
    // leaves "0" and "2": the count is 2, but "2" is taken, so the new record gets "3".
    for (const Case& c : {Case{R"([{"id": "0", "refId": "resources.gold", "type": 1, "value": 1.0},
                                   {"id": "1", "refId": "resources.gems", "type": 1, "value": 1.0}])", "2"},
                          Case{R"([{"id": "0", "refId": "resources.gold", "type": 1, "value": 1.0},
                                   {"id": "2", "refId": "resources.gems", "type": 1, "value": 1.0}])", "3"}}) {
        DataResources fresh;
        ValueDict file = Dict(std::string("{\"items\": ") + c.file + "}");
        fresh.Load(&file);
        ASSERT_EQ(fresh.Items().size(), 3u);
        // Added records go to the end of the list, so the new one is the last.
        EXPECT_EQ(fresh.Items().back()->Id(), c.expectedId);
        EXPECT_EQ(fresh.Items().back()->ReferenceId(), "resources.silver");
        // Three entries for three records: had the new record been given the taken id 2, it would
        // have replaced one and left two.
        EXPECT_EQ(fresh.DictionaryId().Size(), 3u);
    }
}

// A load sets the changed flag, a successful save clears it, and a change to a record sets it
// again. Save looks at this flag before it writes.
TEST_F(PlayerCollection, LoadingMarksChangedAndSaveWritesOnlyWhenChanged) {
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 10.0},
                                      {"id": "1", "refId": "resources.gems", "type": 1, "value": 2.0}]})");
    resources.Load();
    EXPECT_TRUE(resources.Changed()) << "a complete file still counts as changed once loaded";
    EXPECT_TRUE(resources.Save());
    EXPECT_FALSE(resources.Changed());
    // Compares the exact text: four spaces of indent, the keys in the order id, refId, type,
    // value, and a double that keeps its .0 even when whole.
    EXPECT_EQ(Read(ResourcesFile),
              "{\n    \"items\": [\n        {\n            \"id\": \"0\",\n            \"refId\": \"resources.gold\",\n"
              "            \"type\": 1,\n            \"value\": 10.0\n        },\n        {\n            \"id\": \"1\",\n"
              "            \"refId\": \"resources.gems\",\n            \"type\": 1,\n            \"value\": 2.0\n        }\n"
              "    ]\n}");

    // Nothing changed: the next save writes nothing.
    ASSERT_TRUE(Engine::Files::Remove(ResourcesFile));
    // The file was removed first, so that a write would show. Saving with nothing to write still
    // counts as success.
    EXPECT_TRUE(resources.Save());
    EXPECT_FALSE(Engine::Files::Exists(ResourcesFile));

    // A change of one record marks the collection and reaches its listeners once.
    int notified = 0;
    resources.OnChangedCollection.Add([&] { ++notified; });
    resources.GetItem<DataResource>("resources.gold")->Increment(5);
    // One change of one record must reach the collection's listeners a single time.
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(resources.Changed());
    EXPECT_TRUE(resources.Save());
    EXPECT_EQ(QorvDataTest::DataWorld::ItemsOf(ResourcesFile).size(), 2u);
}

// The save succeeds and leaves the orphaned record out with an error line, while the gems added by
// the load are written.
TEST_F(PlayerCollection, RecordsOfDeletedDesignerRecordsAreLeftOutOfTheFile) {
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 10.0},
                                      {"id": "1", "refId": "resources.deleted", "type": 1, "value": 2.0}]})");
    resources.Load();
    LogCapture log;
    ASSERT_TRUE(resources.Save());
    EXPECT_TRUE(log.Contains("Resources with id 'resources.deleted' was not found!", LogLevel::Error));
    std::vector<std::string> written;
    for (const Value& record : ItemsOf(ResourcesFile)) written.push_back(record.AsDict()->Find("refId")->TextOr(""));
    EXPECT_EQ(written, (std::vector<std::string>{"resources.gold", "resources.gems"}));
    // The record itself stays in memory for the run.
    EXPECT_TRUE(resources.DictionaryId().Contains("1"));
}

// A designer record that leaves its kind out still gets a player record of the collection's
// kind: one of kind None would be looked up nowhere and left out of every save.
TEST_F(PlayerCollection, DefaultRecordsTakeTheCollectionsKind) {
    SetDesigner(R"([{"id": "resources.gold", "defaultValue": 100}, {"id": "resources.gems", "defaultValue": 5}])");
    resources.Load();
    // A value other than the default 100, so that the second load below shows it came from the
    // file and not from the designer.
    resources.GetItem<DataResource>("resources.gold")->SetValue(777);
    for (const auto& record : resources.Items()) EXPECT_EQ(record->Type(), ReferenceType::Resources);
    ASSERT_TRUE(resources.Save());
    ASSERT_EQ(ItemsOf(ResourcesFile).size(), 2u);

    DataResources next;
    profile->collections[ReferenceType::Resources] = &next;
    next.Load();
    // The record was found by its kind on writing and again on reading; a default record without a
    // kind would fail here with 100.
    EXPECT_EQ(next.GetItem<DataResource>("resources.gold")->Value(), 777);
}

// A record that cannot be written is not silently left out: the file stays as it was and the
// collection stays unsaved.
TEST_F(PlayerCollection, ASaveThatCannotWriteARecordKeepsTheOldFileAndFails) {
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 10.0}]})");
    resources.Load();
    const std::string before = Read(ResourcesFile);
    // Gives the record a kind that does not belong here, which makes it impossible to write. This
    // differs from a record whose designer record is gone: that one is left out and the save goes
    // on, while this one stops the save.
    resources.GetItem<DataResource>("resources.gold")->SetType(ReferenceType::Quests);
    LogCapture log;
    EXPECT_FALSE(resources.Save());
    EXPECT_TRUE(log.Contains("' was not saved: the records '0' cannot be written", LogLevel::Error));
    EXPECT_EQ(Read(ResourcesFile), before);
    // Still marked as changed, so a later save tries again.
    EXPECT_TRUE(resources.Changed());
}

// A file whose records could not all be read is rewritten without them: the file as read is
// kept once, before that first save, and what is lost is logged by record and key.
TEST_F(PlayerCollection, AFileThatLosesRecordsIsKeptOnceBeforeItIsRewritten) {
    struct Case {
        const char* name;
        const char* items;
        const char* lost; // in the line of the save; nullptr: nothing lost, no copy
    };
    // Each row loses something different: a value, a whole record replaced by another of the same
    // id, or a record without its designer record. The complete file has nothing to lose and must
    // not leave a copy behind.
    const Case cases[] = {
        {"a value of the wrong kind", R"({"id": "0", "refId": "resources.gold", "type": 1, "value": "lots"})",
         "record '0' key 'value': Can't convert 'value' to format 'double', it 'text'"},
        {"a second record of one id",
         R"({"id": "0", "refId": "resources.gold", "type": 1, "value": 3.0},
            {"id": "0", "refId": "resources.gems", "type": 1, "value": 4.0})",
         "record '0' key 'id': A second record of id '0' replaces the first"},
        {"a record whose designer record is gone",
         R"({"id": "0", "refId": "resources.gold", "type": 1, "value": 3.0},
            {"id": "1", "refId": "resources.silver", "type": 1, "value": 4.0})",
         "record '1' key 'refId': its designer record 'resources.silver' is gone"},
        {"a complete file", R"({"id": "0", "refId": "resources.gold", "type": 1, "value": 3.0})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so the numbering of kept copies begins at 1 again.
        Engine::TempDataFolder fresh;
        const std::string text = std::string("{\"items\": [") + c.items + "]}";
        Write(ResourcesFile, text);
        DataResources collection;
        profile->collections[ReferenceType::Resources] = &collection;
        collection.Load();
        // Opened after the load, so it holds only the lines of the save.
        LogCapture log;
        ASSERT_TRUE(collection.Save());
        const std::string copy = std::string(ResourcesFile) + ".corrupt-1";
        if (!c.lost) {
            EXPECT_FALSE(Engine::Files::Exists(copy));
            continue;
        }
        // The copy must match the file as it was read, character for character, since it is the
        // only place where the lost data remains.
        EXPECT_EQ(Read(copy), text);
        EXPECT_TRUE(log.Contains("File '" + fresh.Path().string() + "/" + ResourcesFile +
                                     "' is rewritten without what could not be kept (" + c.lost +
                                     "); the file as read is kept as '" + fresh.Path().string() + "/" + copy + "'",
                                 LogLevel::Error));
        // Once: later saves of the run keep no more copies.
        collection.SetChanged(true);
        ASSERT_TRUE(collection.Save());
        EXPECT_FALSE(Engine::Files::Exists(std::string(ResourcesFile) + ".corrupt-2"));
    }
}

// With no designer collection there is nothing to compare the records with, so none may be taken
// for deleted. Leaving them out would empty the player's file.
TEST_F(PlayerCollection, WithoutTheDesignerCollectionEveryRecordIsWrittenAsRead) {
    container->resources.reset();
    Write(ResourcesFile, R"({"items": [{"id": "0", "refId": "resources.gold", "type": 1, "value": 10.0},
                                      {"id": "7", "refId": "resources.other", "type": 1, "value": 2.5}]})");
    resources.Load();
    ASSERT_TRUE(resources.Save());
    Engine::ValueList written = ItemsOf(ResourcesFile);
    ASSERT_EQ(written.size(), 2u);
    // Id 7 and the value 2.5 must come back unchanged, even though nothing knows this record.
    EXPECT_EQ(*written[1].AsDict(), Dict(R"({"id": "7", "refId": "resources.other", "type": 1, "value": 2.5})"));

    // The same without any container service.
    world.DestroyImmediate(container->Owner());
    DataResources again;
    again.Load();
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(ItemsOf(ResourcesFile).size(), 2u);
}

TEST_F(PlayerCollection, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
    // Breaks off in the middle of a record, so the text cannot be parsed at all and no part of it
    // is used.
    const std::string broken = "{\"items\": [{\"id\": \"0\", ";
    Write(ResourcesFile, broken);
    LogCapture log;
    resources.Load();
    EXPECT_TRUE(log.Contains("moved aside", LogLevel::Error));
    // The player starts from the designer's defaults, as if there had been no file.
    EXPECT_EQ(Records(), (std::vector<std::string>{"resources.gold -> 0: 100", "resources.gems -> 1: 5"}));
    ASSERT_TRUE(resources.Save());
    // The save may write a new file under the old name, because the unreadable one was already
    // moved to a name of its own.
    EXPECT_EQ(Read(std::string(ResourcesFile) + ".corrupt-1"), broken);
    EXPECT_EQ(ItemsOf(ResourcesFile).size(), 2u);
}

TEST_F(PlayerCollection, AFailedWriteLeavesTheCollectionUnsaved) {
    resources.Load();
    // Makes the write fail at its rename step. The setting holds until it is changed, so it is
    // turned off again before the save that should succeed.
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::Rename);
    LogCapture log;
    EXPECT_FALSE(resources.Save());
    EXPECT_TRUE(resources.Changed());
    Engine::Files::SetWriteFaultForTests(Engine::Files::WriteStage::None);
    EXPECT_TRUE(resources.Save());
    EXPECT_FALSE(resources.Changed());

    // Without a file store nothing is written and nothing counts as saved.
    resources.SetChanged(true);
    world.DestroyImmediate(files->Owner());
    EXPECT_FALSE(resources.Save());
    EXPECT_TRUE(resources.Changed());
}

// A lookup can fail in two ways: a record of another class gives null quietly, while an unknown
// designer id gives null and an error line.
TEST_F(PlayerCollection, TypedLookupByDesignerId) {
    resources.Load();
    LogCapture log;
    EXPECT_NE(resources.GetItem<DataResource>("resources.gold"), nullptr);
    EXPECT_EQ(resources.GetItem<DataLong>("resources.gold"), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u) << "a record of another class is no error";
    EXPECT_EQ(resources.GetItem<DataResource>("resources.none"), nullptr);
    EXPECT_TRUE(log.Contains("'Resources' data 'resources.none' was not found!", LogLevel::Error));
}

TEST_F(PlayerCollection, AddingByDesignerIdNotifiesAndRemoveForgetsTheRecord) {
    // Starts with gold alone, so the load does not create the gems and they can be added by hand
    // later.
    SetDesigner(R"([{"id": "resources.gold", "type": 1, "defaultValue": 100}])");
    resources.Load();
    // The load left the flag set. Cleared here, a set flag after the add can only come from the
    // add.
    resources.SetChanged(false);
    SetDesigner(R"([{"id": "resources.gold", "type": 1, "defaultValue": 100},
                    {"id": "resources.gems", "type": 1, "defaultValue": 5}])");
    int notified = 0;
    resources.OnChangedCollection.Add([&] { ++notified; });

    LogCapture log;
    resources.Add(std::string("resources.none"));
    EXPECT_TRUE(log.Contains("Can't find resource: 'resources.none'", LogLevel::Error));
    // A failed add must not tell the listeners anything.
    EXPECT_EQ(notified, 0);

    resources.Add(std::string("resources.gems"));
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(resources.Changed());
    EXPECT_EQ(Records(), (std::vector<std::string>{"resources.gold -> 0: 100", "resources.gems -> 1: 5"}));

    // The removed record leaves the lookups too: nothing points at it any more.
    resources.Remove();
    EXPECT_FALSE(resources.Contains("resources.gems"));
    EXPECT_FALSE(resources.DictionaryId().Contains("1"));
    EXPECT_EQ(Records(), (std::vector<std::string>{"resources.gold -> 0: 100"}));
}

// Several collections can share one dictionary, each under its own key; the collection reads the
// part under the key it is given.
TEST_F(PlayerCollection, LoadsFromAKeyOfAWholeProfileDictionary) {
    ValueDict profileFile = Dict(R"({"resources": {"items": [{"id": "0", "refId": "resources.gems", "type": 1, "value": 9.0}]}})");
    resources.Load("resources", &profileFile);
    // Records from the file come first, in the file's order, and missing ones follow. So gold
    // stands second here, though the designer lists it first.
    EXPECT_EQ(Records(), (std::vector<std::string>{"resources.gems -> 0: 9", "resources.gold -> 1: 100"}));

    DataResources missing;
    LogCapture log;
    ValueDict withoutResources = Dict(R"({"longs": {"items": []}})");
    missing.Load("resources", &withoutResources);
    EXPECT_TRUE(log.Contains("Key was not found 'resources'", LogLevel::Warning));
    // A missing key is a warning only, and the collection is filled with both designer records as
    // for a new player.
    EXPECT_EQ(missing.Items().size(), 2u);
}

} // namespace
