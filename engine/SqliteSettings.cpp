#include "engine/SqliteSettings.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

bool IsCorrupt(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another connection holds a lock the operation needs.
bool IsBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs one statement without results; on failure gives the code and the reason.
bool Exec(sqlite3* db, const char* sql, int& code, std::string& reason) {
    code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    reason = sqlite3_errmsg(db);
    return false;
}

// Owns a prepared statement for the length of a scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return stmt; }
    int code = SQLITE_OK;

private:
    sqlite3_stmt* stmt = nullptr;
};

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

} // namespace

SqliteSettings::SqliteSettings(std::string path, std::chrono::milliseconds busy)
    : relativePath(std::move(path)), busyTimeout(busy) {
    Open(true);
}

SqliteSettings::~SqliteSettings() {
    if (IsDirty()) Flush();
    Close();
}

void SqliteSettings::Close() {
    if (db) sqlite3_close(db);
    db = nullptr;
}

// Opens the database and reads its rows into memory; wait says whether a lock held by another program
// is waited for (up to the busy timeout) or only tried.
bool SqliteSettings::Open(bool wait) {
    if (filePath.empty()) {
        auto full = Files::FullPath(relativePath);
        if (!full) {
            Log::Error("Settings: no database file for '" + relativePath + "'; settings are kept in memory only");
            return false;
        }
        filePath = full->string();
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(filePath).parent_path(), ec);

    for (int attempt = 0; attempt < 2; ++attempt) {
        int code = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        if (code != SQLITE_OK) {
            Close();
            Log::Error("Settings: cannot open the database '" + filePath + "': " + reason +
                       "; settings are kept in memory only");
            return false;
        }
        sqlite3_extended_result_codes(db, 1);
        const int waitMs = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
            busyTimeout.count(), 0, std::numeric_limits<int>::max()));
        sqlite3_busy_timeout(db, wait ? waitMs : 0);
        Entries loaded;
        bool ok = Exec(db, CreateTable, code, reason) && Load(loaded, code, reason);
        if (ok) {
            sqlite3_busy_timeout(db, waitMs);
            MergeRead(std::move(loaded));
            if (readBusy) Log::Info("Settings: the database '" + filePath + "' is free now; its settings are read");
            readBusy = false;
            return true;
        }
        Close();
        if (IsBusy(code)) {
            // The retries of every end of frame stay quiet: the first failure said it.
            if (wait || !readBusy)
                Log::Error("Settings: the database '" + filePath + "' is locked by another program (" + reason +
                           "); defaults are used until it is free, and its settings are read then");
            readBusy = true;
            return false;
        }
        if (!IsCorrupt(code) || attempt > 0) {
            Log::Error("Settings: cannot read the database '" + filePath + "': " + reason +
                       "; settings are kept in memory only");
            return false;
        }
        // A corrupt file is kept for inspection, never deleted nor overwritten: a fresh database takes
        // its place and the game starts with default settings.
        Log::Error("Settings: the database '" + filePath + "' is corrupt (" + reason +
                   "); it is kept aside and a new one is started");
        if (!KeepAside()) return false;
    }
    return false;
}

void SqliteSettings::MergeRead(Entries rows) {
    // After DeleteAll memory holds all there is: the stored rows are to be deleted, not read.
    if (wipe) return;
    // Changes made while the rows could not be read are newer than the rows.
    for (const auto& [key, change] : pending) {
        if (change)
            rows[key] = *change;
        else
            rows.erase(key);
    }
    ResetEntries(std::move(rows));
}

bool SqliteSettings::KeepAside() {
    // The journal and write-ahead files belong to the corrupt database: a journal left beside the
    // fresh file would be played back into it.
    const std::string name = std::filesystem::path(filePath).filename().string();
    const std::string folder = std::filesystem::path(relativePath).parent_path().string();
    auto relative = [&](const char* suffix) {
        std::string file = name + suffix;
        return folder.empty() ? file : folder + "/" + file;
    };
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (Files::Exists(relative(suffix))) Files::MoveAside(relative(suffix));
    if (!Files::MoveAside(relative(""))) {
        Log::Error("Settings: the corrupt database '" + filePath +
                   "' cannot be kept aside; settings are kept in memory only");
        return false;
    }
    return true;
}

bool SqliteSettings::Load(Entries& loaded, int& code, std::string& reason) {
    {
        // Damage inside a page that opening alone does not notice.
        Statement check(db, "PRAGMA quick_check");
        code = check.code;
        if (code != SQLITE_OK) {
            reason = sqlite3_errmsg(db);
            return false;
        }
        code = sqlite3_step(*check);
        if (code != SQLITE_ROW) {
            reason = sqlite3_errmsg(db);
            return false;
        }
        const unsigned char* result = sqlite3_column_text(*check, 0);
        std::string verdict = result ? reinterpret_cast<const char*>(result) : "";
        if (verdict != "ok") {
            code = SQLITE_CORRUPT;
            reason = verdict;
            return false;
        }
    }
    Statement select(db, "SELECT key, kind, value FROM settings");
    code = select.code;
    if (code != SQLITE_OK) {
        // A table of that name with other columns: the file is not one of ours.
        reason = sqlite3_errmsg(db);
        if ((code & 0xff) == SQLITE_ERROR) code = SQLITE_CORRUPT;
        return false;
    }
    while ((code = sqlite3_step(*select)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(*select, 0);
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<size_t>(sqlite3_column_bytes(*select, 0)));
        const int64_t kind = sqlite3_column_int64(*select, 1);
        const int type = sqlite3_column_type(*select, 2);
        Entry entry;
        bool ok = true;
        if (kind == static_cast<int64_t>(Kind::Int) && type == SQLITE_INTEGER) {
            int64_t v = sqlite3_column_int64(*select, 2);
            ok = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
            entry.kind = Kind::Int;
            entry.i = static_cast<int32_t>(v);
        } else if (kind == static_cast<int64_t>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            entry.kind = Kind::Float;
            entry.f = static_cast<float>(sqlite3_column_double(*select, 2));
        } else if (kind == static_cast<int64_t>(Kind::Text) && type == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(*select, 2);
            entry.kind = Kind::Text;
            entry.text.assign(text ? reinterpret_cast<const char*>(text) : "",
                              static_cast<size_t>(sqlite3_column_bytes(*select, 2)));
        } else {
            ok = false;
        }
        if (!ok) {
            // Left in the file untouched: a later version may know what it is.
            Log::Warning("Settings: the database '" + filePath + "': key '" + key +
                         "' holds a value that cannot be read (kind " + std::to_string(kind) + "); it is ignored");
            continue;
        }
        loaded[std::move(key)] = std::move(entry);
    }
    if (code != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    code = SQLITE_OK;
    return true;
}

void SqliteSettings::DeleteKey(std::string_view key) {
    if (!db && !HasKey(key)) {
        // The key may be stored in rows not read yet.
        auto it = pending.find(key);
        if (it != pending.end() && !it->second) return;
        pending[std::string(key)] = std::nullopt;
        NoteChange();
        return;
    }
    MemorySettings::DeleteKey(key);
}

bool SqliteSettings::FlushIfDirty() {
    if (!db && readBusy) {
        // Tried without waiting, so that no frame stalls on the lock; changes wait until it is gone.
        if (!Open(false)) return !IsDirty();
        return !IsDirty() || Flush();
    }
    return MemorySettings::FlushIfDirty();
}

void SqliteSettings::OnChanged(const std::string& key, const Entry* entry) {
    if (entry)
        pending[key] = *entry;
    else
        pending[key] = std::nullopt;
}

void SqliteSettings::OnDeletedAll() {
    pending.clear();
    wipe = true;
}

bool SqliteSettings::Write(int& code, std::string& reason) {
    if (!Exec(db, "BEGIN IMMEDIATE", code, reason)) return false;
    auto fail = [&](int failed) {
        code = failed;
        reason = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (wipe && sqlite3_exec(db, "DELETE FROM settings", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_errcode(db));
    Statement put(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    if (put.code != SQLITE_OK) return fail(put.code);
    Statement remove(db, "DELETE FROM settings WHERE key = ?1");
    if (remove.code != SQLITE_OK) return fail(remove.code);
    for (const auto& [key, change] : pending) {
        sqlite3_stmt* stmt = change ? *put : *remove;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(change->kind));
            switch (change->kind) {
            case Kind::Int: sqlite3_bind_int(stmt, 3, change->i); break;
            case Kind::Float: sqlite3_bind_double(stmt, 3, static_cast<double>(change->f)); break;
            case Kind::Text:
                sqlite3_bind_text(stmt, 3, change->text.data(), static_cast<int>(change->text.size()), SQLITE_STATIC);
                break;
            }
        }
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) return fail(rc);
    }
    if (!Exec(db, "COMMIT", code, reason)) return fail(code);
    return true;
}

bool SqliteSettings::Flush() {
    if (!IsDirty()) {
        NoteFlushAttempt(true);
        return true;
    }
    // A database that could not be opened before (a folder not yet writable, a lock) is tried again:
    // its rows are read, the changes of this run laid over them, and only those changes written.
    if (!db && !Open(true)) {
        Log::Error("Settings: " + std::to_string(pending.size()) + " changed settings are not written to '" +
                   filePath + "'; they stay pending");
        NoteFlushAttempt(false);
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        int code = SQLITE_OK;
        std::string reason;
        if (Write(code, reason)) {
            pending.clear();
            wipe = false;
            NoteFlushAttempt(true);
            return true;
        }
        if (!IsCorrupt(code) || attempt > 0) {
            Log::Error("Settings: cannot write the database '" + filePath + "': " + reason +
                       "; the changes stay pending");
            break;
        }
        // The file went bad under us: keep it aside and write everything we hold into a fresh one.
        Log::Error("Settings: the database '" + filePath + "' is corrupt (" + reason +
                   "); it is kept aside and a new one is written");
        Close();
        if (!KeepAside()) break;
        // The old file is gone from its place: everything held is now unwritten, also when the fresh
        // database cannot be opened until a later flush.
        wipe = true;
        pending.clear();
        for (const auto& [key, entry] : All()) pending[key] = entry;
        if (!Open(true)) break;
    }
    NoteFlushAttempt(false);
    return false;
}

} // namespace Engine
