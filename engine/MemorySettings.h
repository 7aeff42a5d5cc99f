#pragma once

#include "engine/ISettingsStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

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

} // namespace Engine
