#pragma once

#include "engine/MemorySettings.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

/// Settings kept in an SQLite database file of the data folder, one table of key, kind and value.
/// Everything is read at opening; changes are kept in memory and written in one transaction per
/// Flush. A corrupt database file is reported, kept aside (never deleted) and a fresh one started.
/// A database locked by another program is waited for up to the busy timeout; when it is still locked
/// the store starts on defaults and reads the stored rows at the first end-of-frame flush (or Flush)
/// that finds it free, the changes made meanwhile laid over them. When the database cannot be opened
/// at all the store still works in memory and every flush reports the failure, so nothing is lost
/// while the program runs. Only changed keys are ever written: stored rows are never replaced by
/// defaults. Pending changes are flushed on destruction.
class SqliteSettings final : public MemorySettings {
public:
    /// How long opening, reading and each flush wait for a lock held by another program.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{5000};

    /// Opens (or creates) the database at a path relative to the data folder, waiting up to
    /// busyTimeout for a lock held by another program.
    explicit SqliteSettings(std::string relativePath = "settings.db",
                            std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    /// Removes key; before the stored rows could be read, a key not in memory is removed from the
    /// database all the same at the next flush.
    void DeleteKey(std::string_view key) override;
    /// While a lock keeps the stored rows unread, tries to read them without waiting (once a frame)
    /// and writes the changes once they are read; otherwise flushes as every store does.
    bool FlushIfDirty() override;
    bool Flush() override;

    /// True while a database is open (and its rows are read).
    bool IsOpen() const { return db != nullptr; }
    /// Full path of the database file (empty when the data folder refused the path).
    const std::string& FilePath() const { return filePath; }

protected:
    void OnChanged(const std::string& key, const Entry* entry) override;
    void OnDeletedAll() override;

private:
    bool Open(bool wait);
    void MergeRead(Entries rows);
    void Close();
    bool Load(Entries& loaded, int& code, std::string& reason);
    bool Write(int& code, std::string& reason);
    bool KeepAside();

    std::string relativePath;
    std::string filePath;
    std::chrono::milliseconds busyTimeout;
    sqlite3* db = nullptr;
    // The last opening failed only because another program held the database locked: the rows are
    // still to be read.
    bool readBusy = false;
    // Changes not yet in the database: a new value, or nullopt for a deleted key.
    std::map<std::string, std::optional<Entry>, std::less<>> pending;
    // Every key was deleted since the last written flush: the table is emptied first.
    bool wipe = false;
};

} // namespace Engine
