#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using Engine::FileSet;
using Engine::Files;
using Engine::LogLevel;

namespace {

const char* const Journal = "save.journal";

// Three files in two folders, one of them new: gold spent in one, the ship bought in another.
class FileSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files::WriteTextAtomic("players/resources.json", "gold 500"));
        ASSERT_TRUE(Files::WriteTextAtomic("players/units.json", "no ship"));
    }
    void TearDown() override {
        FileSet::SetKillAfterStepForTests(0);
        FileSet::SetStuckFileForTests({});
        Files::SetWriteFaultForTests(Files::WriteStage::None);
    }

    static std::map<std::string, std::string> NewTexts() {
        return {{"players/resources.json", "gold 100"}, {"players/units.json", "one ship"}, {"quests.json", "ship bought"}};
    }
    static std::map<std::string, std::string> OldTexts() {
        return {{"players/resources.json", "gold 500"}, {"players/units.json", "no ship"}, {"quests.json", "<none>"}};
    }
    static std::vector<std::string> Candidates() { return {"players/resources.json", "players/units.json", "quests.json"}; }

    // What the three files hold now.
    static std::map<std::string, std::string> OnDisk() {
        std::map<std::string, std::string> texts;
        for (const std::string& file : Candidates()) texts[file] = Files::ReadText(file).value_or("<none>");
        return texts;
    }
    // Nothing of the set is left beside the files.
    static void ExpectNoLeftovers() {
        EXPECT_FALSE(Files::Exists(Journal));
        for (const std::string& file : Candidates()) EXPECT_FALSE(Files::Exists(FileSet::StagedName(file))) << file;
    }
    static bool StageAll(FileSet& set) {
        bool ok = true;
        for (const auto& [file, text] : NewTexts()) ok = set.Stage(file, text) && ok;
        return ok;
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
};

TEST_F(FileSetTest, ACommitReplacesEveryFileAndLeavesNothingBehind) {
    {
        FileSet set(Journal);
        ASSERT_TRUE(StageAll(set));
        EXPECT_EQ(set.Size(), 3u);
        EXPECT_EQ(OnDisk(), OldTexts()) << "staging touches no file";
        ASSERT_TRUE(set.Commit());
    }
    EXPECT_EQ(OnDisk(), NewTexts());
    ExpectNoLeftovers();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    FileSet empty(Journal);
    EXPECT_TRUE(empty.Commit()) << "an empty set writes nothing";
    EXPECT_FALSE(Files::Exists(Journal));
}

// The process killed right after each durable step, then the next start's recovery: the files are
// all old up to the journal and all new from it on, and nothing of the set is left.
TEST_F(FileSetTest, AKillAtEveryStepLeavesAllOldOrAllNewAfterRecovery) {
    const size_t steps = FileSet::Steps(NewTexts().size());
    ASSERT_EQ(steps, 8u);
    for (size_t step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        SetUp();
        Files::Remove("quests.json");
        FileSet::SetKillAfterStepForTests(step);
        {
            FileSet set(Journal);
            if (StageAll(set)) set.Commit();
        }
        // The next start.
        EXPECT_TRUE(FileSet::Recover(Journal, Candidates()));
        EXPECT_EQ(OnDisk(), step <= NewTexts().size() ? OldTexts() : NewTexts());
        ExpectNoLeftovers();
    }
}

TEST_F(FileSetTest, ASetThatIsNotCommittedChangesNothing) {
    struct Case {
        const char* name;
        void (*act)(FileSet&);
    };
    const Case cases[] = {
        {"discarded", [](FileSet& set) { set.Discard(); }},
        {"dropped", [](FileSet&) {}},
        // The journal cannot be written (a full disk): the set is undone.
        {"journal refused",
         [](FileSet& set) {
             Files::SetWriteFaultForTests(Files::WriteStage::Write);
             EXPECT_FALSE(set.Commit());
             Files::SetWriteFaultForTests(Files::WriteStage::None);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            FileSet set(Journal);
            ASSERT_TRUE(StageAll(set));
            c.act(set);
        }
        EXPECT_EQ(OnDisk(), OldTexts());
        ExpectNoLeftovers();
    }

    // A file that cannot be staged is reported; the others can still be dropped.
    FileSet set(Journal);
    Files::SetWriteFaultForTests(Files::WriteStage::Rename);
    EXPECT_FALSE(set.Stage("players/units.json", "one ship"));
    Files::SetWriteFaultForTests(Files::WriteStage::None);
    EXPECT_EQ(set.Size(), 0u);
}

TEST_F(FileSetTest, RecoveryWithoutAJournalRemovesStagedFilesAndADamagedJournalUndoesTheSet) {
    for (bool damagedJournal : {false, true}) {
        SCOPED_TRACE(damagedJournal ? "damaged journal" : "no journal");
        FileSet::SetKillAfterStepForTests(NewTexts().size());
        {
            FileSet set(Journal);
            StageAll(set);
        }
        if (damagedJournal) {
            ASSERT_TRUE(Files::WriteTextAtomic(Journal, "{\"files\": [1, 2]"));
        }
        log.Clear();
        EXPECT_TRUE(FileSet::Recover(Journal, Candidates()));
        EXPECT_EQ(OnDisk(), OldTexts());
        ExpectNoLeftovers();
        EXPECT_TRUE(log.Contains("of an unfinished set is removed", LogLevel::Warning));
        if (damagedJournal) {
            EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Error));
            EXPECT_TRUE(Files::Exists(std::string(Journal) + ".corrupt-1")) << "kept for inspection";
        }
    }
}

// A journal left behind is finished before a new set begins, so that two sets never mix.
TEST_F(FileSetTest, ANewSetFinishesTheOneBeforeIt) {
    FileSet::SetKillAfterStepForTests(NewTexts().size() + 1);
    {
        FileSet set(Journal);
        StageAll(set);
        set.Commit();
    }
    ASSERT_TRUE(Files::Exists(Journal));
    FileSet next(Journal);
    EXPECT_EQ(OnDisk(), NewTexts());
    ExpectNoLeftovers();
    ASSERT_TRUE(next.Stage("players/resources.json", "gold 90"));
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(Files::ReadText("players/resources.json"), "gold 90");
    EXPECT_EQ(Files::ReadText("players/units.json"), "one ship");
}

// A file of a decided set that cannot be put in place (made immutable) stops the set there; the
// set is then finished before anything else is saved, however often that is tried, and its update
// of the stuck file is never dropped.
TEST_F(FileSetTest, AFileThatCannotBeReplacedKeepsItsSetUntilItIsFinished) {
    FileSet::SetStuckFileForTests("players/units.json");
    {
        FileSet set(Journal);
        ASSERT_TRUE(StageAll(set));
        log.Clear();
        std::string error;
        EXPECT_FALSE(set.Commit(&error));
        EXPECT_NE(error.find("units.json"), std::string::npos) << error;
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << "one line for the one failure";
        EXPECT_TRUE(log.Contains("the set stops at", LogLevel::Error));
        EXPECT_TRUE(log.Contains("Operation not permitted", LogLevel::Error));
    }
    const std::map<std::string, std::string> mixed = {
        {"players/resources.json", "gold 100"}, {"players/units.json", "no ship"}, {"quests.json", "<none>"}};
    EXPECT_EQ(OnDisk(), mixed) << "stopped at the stuck file";
    ASSERT_TRUE(Files::Exists(Journal));

    // The next start cannot finish it: it says so, names the file, and changes nothing.
    log.Clear();
    EXPECT_FALSE(FileSet::Recover(Journal, Candidates()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("players/units.json", LogLevel::Error));
    EXPECT_EQ(OnDisk(), mixed);

    // A later, smaller save is refused whole and leaves the stuck set's update where it is.
    {
        FileSet smaller(Journal);
        EXPECT_FALSE(smaller.Stage("players/resources.json", "gold 90"));
        EXPECT_FALSE(smaller.Commit());
    }
    EXPECT_EQ(Files::ReadText(FileSet::StagedName("players/units.json")), "one ship");
    EXPECT_TRUE(Files::Exists(Journal));
    EXPECT_EQ(OnDisk(), mixed);

    // Once the file can be replaced, the next set finishes the stuck one first, then goes on.
    FileSet::SetStuckFileForTests({});
    FileSet next(Journal);
    EXPECT_EQ(OnDisk(), NewTexts());
    ASSERT_TRUE(next.Stage("players/resources.json", "gold 90"));
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(Files::ReadText("players/resources.json"), "gold 90");
    EXPECT_EQ(Files::ReadText("players/units.json"), "one ship");
    ExpectNoLeftovers();
}

// A folder in the place of a file is as stuck as an immutable file; the set is finished once it
// is gone.
TEST_F(FileSetTest, AFolderInPlaceOfAFileStopsTheSet) {
    ASSERT_TRUE(Files::Remove("players/units.json"));
    std::filesystem::create_directory(folder.Path() / "players" / "units.json");
    FileSet set(Journal);
    ASSERT_TRUE(StageAll(set));
    EXPECT_FALSE(set.Commit());
    EXPECT_TRUE(log.Contains("names a folder", LogLevel::Error));
    EXPECT_EQ(Files::ReadText("players/resources.json"), "gold 100");
    EXPECT_FALSE(Files::Exists("quests.json"));
    EXPECT_TRUE(Files::Exists(Journal));

    std::filesystem::remove(folder.Path() / "players" / "units.json");
    EXPECT_TRUE(FileSet::Recover(Journal, Candidates()));
    EXPECT_EQ(OnDisk(), NewTexts());
    ExpectNoLeftovers();
}

} // namespace
