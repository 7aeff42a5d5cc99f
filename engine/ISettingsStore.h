#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

} // namespace Engine
