/*
 * Checks key-value settings kept in memory or in an SQLite file, and the process-wide access point
 * to the store in use. One typed fixture runs the same cases on both stores through
 * ISettingsStore. The database cases then work on a real file in a temporary data folder: they
 * change it through a store, or directly through the SQLite API, and construct another store on it
 * to see what was really kept. The later cases lock, damage or block the file and follow what
 * stays in memory, what is reported as an error and when the pending changes reach the disk.
 */
#include "engine/Files.h"
#include "engine/ISettingsStore.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/MemorySettings.h"
#include "engine/Settings.h"
#include "engine/SqliteSettings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <thread>

using Engine::Files;
using Engine::ISettingsStore;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::MemorySettings;
using Engine::Settings;
using Engine::SqliteSettings;
using Engine::TempDataFolder;
namespace fs = std::filesystem;

namespace {

// ---- behaviour shared by both stores ----

template <typename Store>
class SettingsStoreTest : public ::testing::Test {
protected:
    // Declared before the store, so it is constructed first and destroyed last. A SqliteSettings
    // opens its file in this folder and can still write to it while being destroyed.
    TempDataFolder folder;
    Store store;
};

using StoreTypes = ::testing::Types<MemorySettings, SqliteSettings>;
// Each TYPED_TEST below is instantiated once per store type, so behaviour added here has to hold
// for both.
TYPED_TEST_SUITE(SettingsStoreTest, StoreTypes);

// The store is used through its interface. Members of a templated base need this-> to be found.
TYPED_TEST(SettingsStoreTest, ValuesDefaultsAndKinds) {
    ISettingsStore& s = this->store;
    // Reading an absent key returns the default passed in without storing it: afterwards the key
    // still does not exist and the store is not dirty.
    EXPECT_EQ(s.GetInt("_Credits", 1000000), 1000000);
    EXPECT_EQ(s.GetFloat("_Volume", 0.25f), 0.25f);
    EXPECT_EQ(s.GetString("_Login", "Player"), "Player");
    EXPECT_FALSE(s.HasKey("_Credits"));
    EXPECT_FALSE(s.IsDirty());

    s.SetInt("_Credits", 7);
    s.SetFloat("_Volume", 0.5f);
    s.SetString("_Login", "Ann");
    EXPECT_TRUE(s.IsDirty());
    EXPECT_EQ(s.GetInt("_Credits", 1000000), 7);
    EXPECT_EQ(s.GetFloat("_Volume", 0.25f), 0.5f);
    EXPECT_EQ(s.GetString("_Login", "Player"), "Ann");

    // Another kind gives the default; a Set of another kind replaces the value.
    EXPECT_EQ(s.GetFloat("_Credits", -1.0f), -1.0f);
    // No conversion happens between kinds: the stored 7 is not handed out as the text "7", and a
    // read of the wrong kind looks just like a read of an absent key.
    EXPECT_EQ(s.GetString("_Credits", "none"), "none");
    EXPECT_EQ(s.GetInt("_Login", -1), -1);
    s.SetString("_Credits", "seven");
    EXPECT_EQ(s.GetInt("_Credits", -1), -1);
    EXPECT_EQ(s.GetString("_Credits"), "seven");
    EXPECT_TRUE(s.HasKey("_Credits"));

    s.DeleteKey("_Credits");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    s.DeleteKey("never there");
    EXPECT_FALSE(s.HasKey("_Credits"));
    EXPECT_TRUE(s.HasKey("_Login"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("_Login"));
    EXPECT_FALSE(s.HasKey("_Volume"));

    // Captured from here on, for the refused value below. A NaN is dropped with an error that
    // names its key, so no entry appears.
    LogCapture log;
    s.SetFloat("_Nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(s.HasKey("_Nan"));
    EXPECT_TRUE(log.Contains("_Nan", LogLevel::Error));
}

TYPED_TEST(SettingsStoreTest, FlushClearsDirtyAndOnlyChangesDirty) {
    ISettingsStore& s = this->store;
    s.SetInt("a", 1);
    // True means nothing is left unwritten. The memory store has no file, yet it follows the same
    // dirty rules.
    EXPECT_TRUE(s.FlushIfDirty());
    EXPECT_FALSE(s.IsDirty());
    // Setting the value it already holds is no change: nothing to write at the end of the frame.
    s.SetInt("a", 1);
    EXPECT_FALSE(s.IsDirty());
    s.SetInt("a", 2);
    EXPECT_TRUE(s.IsDirty());
    EXPECT_TRUE(s.Flush());
    EXPECT_FALSE(s.IsDirty());
    // Flushing does not disturb the value held in memory.
    EXPECT_EQ(s.GetInt("a"), 2);
}

// ---- the database store ----

class SqliteSettingsTest : public ::testing::Test {
protected:
    // The file a store constructed without arguments uses, as the FilePath check below confirms.
    fs::path DbPath() const { return folder.Path() / "settings.db"; }

    // Runs SQL on the database file behind the store's back.
    void RawSql(const std::string& sql) {
        sqlite3* db = nullptr;
        // A fatal assertion in a helper leaves the helper alone, and the calling test goes on.
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        // Not fatal, so that the connection below is closed even when the SQL fails.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempDataFolder folder;
};

TEST_F(SqliteSettingsTest, SettingsPersistAcrossAReopen) {
    // Holds what careless SQL building or C string handling would break: quotes, a comment mark, a
    // line break, a multi-byte character and a NUL. The NUL is appended as a char because a string
    // built from a plain literal would end at it.
    const std::string oddText =
        std::string("line\nquote ' \" ; DROP TABLE settings; -- \xe2\x98\x83 ") + '\0' + " end";
    {
        SqliteSettings s;
        ASSERT_TRUE(s.IsOpen());
        EXPECT_EQ(s.FilePath(), DbPath().string());
        // The ends of each range are the values most easily damaged by a conversion. 0.1f, the
        // smallest denormal and an infinity are later compared for exact equality, so a float
        // stored as rounded text would fail.
        s.SetInt("_Credits", std::numeric_limits<int32_t>::min());
        s.SetInt("_Max", std::numeric_limits<int32_t>::max());
        s.SetFloat("_ItemOption_3_OptionValue", 0.1f);
        s.SetFloat("_Tiny", std::numeric_limits<float>::denorm_min());
        s.SetFloat("_Inf", -std::numeric_limits<float>::infinity());
        s.SetString("_Login", oddText);
        s.SetString("", "empty key");
        // Flushed before it is deleted, so the second flush has to remove a row that is already in
        // the file instead of just forgetting a pending change.
        s.SetInt("gone", 5);
        ASSERT_TRUE(s.Flush());
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Flush());
    }
    SqliteSettings s;
    EXPECT_EQ(s.GetInt("_Credits"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.GetInt("_Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.GetFloat("_ItemOption_3_OptionValue"), 0.1f);
    EXPECT_EQ(s.GetFloat("_Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetFloat("_Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetString("_Login"), oddText);
    EXPECT_EQ(s.GetString(""), "empty key");
    EXPECT_FALSE(s.HasKey("gone"));
    // Eight keys were set and one was deleted. The empty key counts as an ordinary one.
    EXPECT_EQ(s.All().size(), 7u);
    // Loading rows is not a change, so a freshly opened store has nothing to write.
    EXPECT_FALSE(s.IsDirty());
}

// The order of pending changes matters: "_Version" is set after DeleteAll and must survive it,
// while the stored "options.music" must go. The key also changes from an integer to a text on the
// way.
TEST_F(SqliteSettingsTest, DeleteAllAndUnflushedChangesPersist) {
    {
        SqliteSettings s;
        s.SetInt("options.music", 1);
        s.SetInt("_Version", 3);
        ASSERT_TRUE(s.Flush());
        s.DeleteAll();
        s.SetString("_Version", "1.2");
        // No flush: destruction writes what is pending, as quitting does.
    }
    SqliteSettings s;
    EXPECT_FALSE(s.HasKey("options.music"));
    EXPECT_EQ(s.GetString("_Version"), "1.2");
    EXPECT_EQ(s.All().size(), 1u);
}

TEST_F(SqliteSettingsTest, CorruptDatabaseIsKeptAsideAndAFreshOneStarted) {
    // Longer than an SQLite file header and not starting like one, so SQLite rejects it as a
    // database.
    const std::string garbage = "this is not a database, it is a player's broken file\n" + std::string(4096, '#');
    ASSERT_TRUE(Files::WriteTextAtomic("settings.db", garbage));
    {
        LogCapture log;
        SqliteSettings s;
        EXPECT_TRUE(s.IsOpen());
        EXPECT_TRUE(log.Contains(DbPath().string() + "' is corrupt", LogLevel::Error));
        // Nothing is taken over from the broken file, so reads give defaults while the new file
        // already accepts writes.
        EXPECT_EQ(s.GetInt("_Credits", 42), 42);
        s.SetInt("_Credits", 9);
        EXPECT_TRUE(s.Flush());
    }
    // Nothing deleted: the broken file is kept byte for byte.
    EXPECT_EQ(Files::ReadText("settings.db.corrupt-1"), garbage);
    LogCapture log;
    SqliteSettings s;
    // The second opening finds the fresh database and logs no error, so the replacement happens
    // once and not at each start.
    EXPECT_EQ(s.GetInt("_Credits"), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SqliteSettingsTest, ForeignTableLayoutIsKeptAside) {
    // A valid SQLite file whose table has the expected name but other columns. It gets the same
    // treatment as a damaged file: moved aside and replaced.
    RawSql("CREATE TABLE settings (name TEXT, data BLOB); INSERT INTO settings VALUES ('a', x'00');");
    LogCapture log;
    SqliteSettings s;
    EXPECT_TRUE(s.IsOpen());
    EXPECT_TRUE(log.Contains("is corrupt", LogLevel::Error));
    EXPECT_TRUE(Files::Exists("settings.db.corrupt-1"));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Flush());
}

TEST_F(SqliteSettingsTest, UnreadableRowsAreSkippedNamedAndKept) {
    { SqliteSettings s; s.SetInt("good", 1); ASSERT_TRUE(s.Flush()); }
    // The store above has created the table, so rows can be added by hand, each unreadable in its
    // own way: an unknown kind 9, a text under kind 1, and 4294967296, which is 2^32 and would
    // become 0 if cut to 32 bits.
    RawSql("INSERT INTO settings VALUES ('wrongKind', 9, 1), ('textAsInt', 1, 'x'), ('tooBig', 1, 4294967296);");
    {
        LogCapture log;
        SqliteSettings s;
        EXPECT_EQ(s.GetInt("good"), 1);
        EXPECT_FALSE(s.HasKey("wrongKind"));
        EXPECT_FALSE(s.HasKey("tooBig"));
        // One warning for each bad row, while the good row beside them still loads.
        EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
        EXPECT_TRUE(log.Contains("key 'textAsInt'", LogLevel::Warning));
        EXPECT_TRUE(log.Contains(DbPath().string(), LogLevel::Warning));
        // Writing one key must not rewrite the table from memory, since that would lose the rows
        // that were skipped.
        s.SetInt("good", 2);
        ASSERT_TRUE(s.Flush());
    }
    // Rows it could not read are left as they were.
    LogCapture log;
    SqliteSettings s;
    EXPECT_EQ(s.GetInt("good"), 2);
    // The same three warnings on the next opening show that the rows are still in the file.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(SqliteSettingsTest, FailedFlushStaysDirtyAndIsRetried) {
    // A short wait for the lock below, so that the flush gives up quickly.
    SqliteSettings s("settings.db", std::chrono::milliseconds(50));
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Flush());

    // Another connection holds the database locked, as a second copy of the game would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps the store's own connection from writing until it is rolled
    // back.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        s.SetInt("a", 2);
        // Gives up after the 50 ms wait. The change stays pending and the error names the file.
        EXPECT_FALSE(s.FlushIfDirty());
        EXPECT_TRUE(s.IsDirty());
        EXPECT_TRUE(log.Contains(DbPath().string(), LogLevel::Error));
        // The next frames change nothing: no new attempt, no line every frame.
        log.Clear();
        // Still false, because the change is unwritten, but without a new attempt there is no new
        // error either.
        EXPECT_FALSE(s.FlushIfDirty());
        EXPECT_FALSE(s.FlushIfDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_EQ(s.GetInt("a"), 2);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(s.FlushIfDirty());  // still nothing new changed
    // A new change is what allows another attempt after a failure. That attempt writes the earlier
    // pending "a" together with "b".
    s.SetInt("b", 3);
    EXPECT_TRUE(s.FlushIfDirty());
    EXPECT_FALSE(s.IsDirty());

    // Reads from the file through its own connection, so a = 2 proves that the failed write was
    // carried over and not dropped.
    SqliteSettings reopened;
    EXPECT_EQ(reopened.GetInt("a"), 2);
    EXPECT_EQ(reopened.GetInt("b"), 3);
}

// Another program (a second copy of the game, a backup tool) holds the database locked at start.
class LockedSqliteSettingsTest : public SqliteSettingsTest {
protected:
    // Stores one row to be overwritten, one to be left alone and one to be deleted. The store is
    // destroyed on return, so its connection is closed before a test takes the lock.
    void SetUp() override {
        SqliteSettings s;
        s.SetInt("_Credits", 900);
        s.SetString("_Login", "Ann");
        s.SetInt("gone", 1);
        ASSERT_TRUE(s.Flush());
    }

    // Takes the database's exclusive lock on a connection of its own; Unlock gives it back.
    void Lock() {
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Marks the lock as given back, so that TearDown does not close the connection twice.
        other = nullptr;
    }
    void TearDown() override {
        // Needed when a fatal assertion leaves a test before its own Unlock.
        if (other) Unlock();
    }

    sqlite3* other = nullptr;
};

TEST_F(LockedSqliteSettingsTest, ALockHeldBrieflyAtStartIsWaitedFor) {
    // Tells the main thread that the lock is held. Without it the store could open before the lock
    // is taken, and the test would pass without any waiting. It is set even if Lock fails, so the
    // wait cannot hang.
    std::promise<void> locked;
    std::thread holder([&] {
        Lock();
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Unlock();
    });
    locked.get_future().wait();
    LogCapture log;
    // The constructor blocks here until the holder lets go after about 300 ms, which has to fit
    // within the default wait.
    SqliteSettings s;
    holder.join();
    EXPECT_TRUE(s.IsOpen());
    EXPECT_EQ(s.GetInt("_Credits"), 900);
    EXPECT_EQ(s.GetString("_Login"), "Ann");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A lock held beyond the wait: the session starts on defaults, but the stored rows are read as soon
// as the database is free, the changes made meanwhile win, and no stored row is lost.
TEST_F(LockedSqliteSettingsTest, ALockHeldLongerDelaysTheReadingOnly) {
    Lock();
    // Held by pointer so that it outlives the log capture below and can be destroyed before the
    // file is reopened.
    std::unique_ptr<SqliteSettings> s;
    {
        LogCapture log;
        s = std::make_unique<SqliteSettings>("settings.db", std::chrono::milliseconds(50));
        EXPECT_TRUE(log.Contains(DbPath().string() + "' is locked", LogLevel::Error));
    }
    EXPECT_FALSE(s->IsOpen());
    EXPECT_EQ(s->GetInt("_Credits", 5), 5);
    // One change of each sort while the stored rows are still unknown: a stored key overwritten, a
    // stored key deleted and a new key added.
    s->SetInt("_Credits", 901);
    s->DeleteKey("gone");
    s->SetInt("new", 3);
    {
        LogCapture log;
        // Every end of frame tries again without waiting, and says nothing while it is still locked.
        EXPECT_FALSE(s->FlushIfDirty());
        EXPECT_FALSE(s->FlushIfDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        // An explicit flush (quitting) waits for the lock and reports what stays unwritten.
        EXPECT_FALSE(s->Flush());
        EXPECT_TRUE(log.Contains("stay pending", LogLevel::Error));
        EXPECT_TRUE(s->IsDirty());
    }
    Unlock();
    // Opens the database, reads the rows, lays the pending changes over them and writes the
    // result. Unlike a failed write on an open store, this needs no new change to be tried again.
    EXPECT_TRUE(s->FlushIfDirty());
    EXPECT_TRUE(s->IsOpen());
    EXPECT_FALSE(s->IsDirty());
    // "_Login" was not touched during the lock, so it comes from the file. 901 wins over the
    // stored 900, and the pending deletion keeps "gone" from coming back.
    EXPECT_EQ(s->GetString("_Login"), "Ann");
    EXPECT_EQ(s->GetInt("_Credits"), 901);
    EXPECT_FALSE(s->HasKey("gone"));
    s.reset();

    SqliteSettings reopened;
    EXPECT_EQ(reopened.GetString("_Login"), "Ann");
    EXPECT_EQ(reopened.GetInt("_Credits"), 901);
    EXPECT_EQ(reopened.GetInt("new"), 3);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

// Nothing changes during the lock: the rows are still read once it goes, with nothing to write.
TEST_F(LockedSqliteSettingsTest, RowsAreReadAtTheFirstFreeEndOfFrame) {
    Lock();
    SqliteSettings s("settings.db", std::chrono::milliseconds(50));
    // True although the file is locked: with no pending change there is nothing that failed to be
    // written.
    EXPECT_TRUE(s.FlushIfDirty());
    EXPECT_FALSE(s.HasKey("_Login"));
    Unlock();
    EXPECT_TRUE(s.FlushIfDirty());
    EXPECT_EQ(s.GetString("_Login"), "Ann");
    // Taking in the stored rows late does not count as a change.
    EXPECT_FALSE(s.IsDirty());
}

TEST_F(SqliteSettingsTest, UnusableFolderKeepsSettingsInMemoryUntilItWorks) {
    // A file occupies the name the path needs as a folder, so the database cannot be created
    // there.
    ASSERT_TRUE(Files::WriteTextAtomic("blocker", "a file where the folder should be"));
    std::unique_ptr<SqliteSettings> s;
    {
        LogCapture log;
        s = std::make_unique<SqliteSettings>("blocker/settings.db");
        EXPECT_FALSE(s->IsOpen());
        EXPECT_TRUE(log.Contains((folder.Path() / "blocker/settings.db").string(), LogLevel::Error));
    }
    s->SetString("_Login", "Ann");
    EXPECT_EQ(s->GetString("_Login"), "Ann");
    {
        LogCapture log;
        EXPECT_FALSE(s->Flush());
        EXPECT_TRUE(s->IsDirty());
        EXPECT_TRUE(log.Contains("stay pending", LogLevel::Error));
    }
    ASSERT_TRUE(Files::Remove("blocker"));
    // An explicit flush tries to open again. With the file gone, the folder and the database can
    // be created and the pending text written.
    EXPECT_TRUE(s->Flush());
    EXPECT_FALSE(s->IsDirty());
    s.reset();
    SqliteSettings reopened("blocker/settings.db");
    EXPECT_EQ(reopened.GetString("_Login"), "Ann");
}

TEST_F(SqliteSettingsTest, RefusedPathStaysInMemory) {
    LogCapture log;
    SqliteSettings s("../outside.db");
    EXPECT_FALSE(s.IsOpen());
    // The path climbs out of the data folder, so the store must not create the file there. It
    // still serves reads and writes from memory, but a flush cannot succeed.
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "outside.db"));
    s.SetInt("a", 1);
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(s.Flush());
    EXPECT_GE(log.Count(LogLevel::Error), 2u);
}

// ---- the process-wide store ----

TEST(SettingsCurrent, MemoryByDefaultAndReplaceable) {
    ISettingsStore& first = Settings::Current();
    // Holds as long as nothing earlier in the process has left another store in place, which is
    // why this test puts the first one back at the end.
    EXPECT_NE(dynamic_cast<MemorySettings*>(&first), nullptr);
    first.SetInt("k", 1);
    EXPECT_TRUE(Settings::FlushIfDirty());
    EXPECT_FALSE(first.IsDirty());

    TempDataFolder folder;
    // The previous store comes back as an owning pointer, so the reference taken above stays valid
    // while another store is current.
    auto previous = Settings::SetCurrent(std::make_unique<SqliteSettings>());
    EXPECT_EQ(previous.get(), &first);
    Settings::Current().SetInt("k", 2);
    EXPECT_TRUE(Settings::Flush());
    // A second store on the same file sees the 2, so the flush went through the current store to
    // the disk.
    EXPECT_EQ(SqliteSettings().GetInt("k"), 2);

    // Null installs a new, empty memory store instead of leaving none, so Current can still be
    // used.
    Settings::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<MemorySettings*>(&Settings::Current()), nullptr);
    EXPECT_FALSE(Settings::Current().HasKey("k"));
    Settings::SetCurrent(std::move(previous));
    // The first store kept its own 1, untouched by the 2 set while it was replaced.
    EXPECT_EQ(Settings::Current().GetInt("k"), 1);
}

} // namespace
