#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

/// Stored key-value settings: a 32-bit integer, a float or a text under a text key. Each key holds one
/// kind at a time; a Set of another kind replaces it. A Get of a missing key, or of a key holding another
/// kind, gives the default (as game engines' stored settings do: no conversion between kinds).
/// Changes are kept in memory and written by Flush.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    /// The integer under key, or defaultValue when the key is missing or holds another kind.
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    /// Stores an integer under key.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    /// The float under key, or defaultValue when the key is missing or holds another kind.
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    /// Stores a float under key; NaN is refused (logged), as the database cannot hold it.
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// The text under key, or defaultValue when the key is missing or holds another kind.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    /// Stores a text under key.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// True when key holds a value of any kind.
    virtual bool HasKey(std::string_view key) const = 0;
    /// Removes key (nothing when missing).
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Writes the changes now; true when nothing remains unwritten. A failure is logged and the
    /// changes stay pending (IsDirty).
    virtual bool Flush() = 0;
    /// End-of-frame flush: writes when something changed since the last attempt. After a failed write
    /// it waits for the next change (or an explicit Flush) instead of failing again every frame.
    virtual bool FlushIfDirty() = 0;
    /// True while changes are not written.
    virtual bool IsDirty() const = 0;
};

/// Settings kept in memory only: the store of tests, and the base of the database store.
class MemorySettings : public ISettingsStore {
public:
    /// Kind of a stored value; the numbers are those kept in the database.
    enum class Kind : int32_t { Int = 1, Float = 2, Text = 3 };
    /// One stored value.
    struct Entry {
        /// Which member holds the value.
        Kind kind = Kind::Int;
        /// The value of an Int.
        int32_t i = 0;
        /// The value of a Float.
        float f = 0.0f;
        /// The value of a Text.
        std::string text;
        bool operator==(const Entry& other) const;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    /// Memory keeps everything already: marks the changes as written.
    bool Flush() override;
    bool FlushIfDirty() override;
    bool IsDirty() const override { return dirty; }

    /// Every key and its value, sorted by key.
    const Entries& All() const { return entries; }

protected:
    /// Called after a key took a new value (entry) or was deleted (nullptr).
    virtual void OnChanged(const std::string&, const Entry*) {}
    /// Called after every key was deleted.
    virtual void OnDeletedAll() {}
    /// Records the outcome of a flush attempt: the changes are written (clean) or still pending.
    void NoteFlushAttempt(bool clean);
    /// Marks a change to be written by the next flush.
    void NoteChange() { dirty = changedSinceAttempt = true; }
    /// Replaces every entry without marking a change (a database just read).
    void ResetEntries(Entries loaded) { entries = std::move(loaded); }

private:
    void Put(std::string_view key, Entry entry);

    Entries entries;
    bool dirty = false;
    // Changed since the last flush attempt: the end-of-frame flush runs only then.
    bool changedSinceAttempt = false;
};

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

/// The process-wide settings store. A memory store until the program installs its database store, so
/// tests need nothing.
class Settings {
public:
    /// The current store.
    static ISettingsStore& Current();
    /// Makes store current and gives back the previous one; nullptr installs a fresh memory store.
    static std::unique_ptr<ISettingsStore> SetCurrent(std::unique_ptr<ISettingsStore> store);
    /// End of a frame: flushes the current store when something changed since its last attempt.
    static bool FlushIfDirty();
    /// Quit: flushes the current store now.
    static bool Flush();
};

} // namespace Engine
