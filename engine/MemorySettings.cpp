/*
 * Keeps typed values in a sorted map and tracks whether they still need writing. The setters build
 * an entry and pass it to Put, which drops unchanged values and otherwise stores the entry, marks
 * the change, then calls the OnChanged hook that a derived store can override. Two flags steer
 * flushing: dirty means unwritten changes remain, changedSinceAttempt means something changed
 * after the last try.
 */
#include "engine/MemorySettings.h"

#include "engine/Log.h"

#include <cmath>

namespace Engine {

bool MemorySettings::Entry::operator==(const Entry& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::Int: return i == other.i;
    case Kind::Float: return f == other.f;
    case Kind::Text: return text == other.text;
    }
    return false;
}

int32_t MemorySettings::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = entries.find(key);
    // A value of another kind counts as missing: after SetFloat on a key, GetInt returns
    // defaultValue although HasKey is true.
    return it != entries.end() && it->second.kind == Kind::Int ? it->second.i : defaultValue;
}

float MemorySettings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries.find(key);
    return it != entries.end() && it->second.kind == Kind::Float ? it->second.f : defaultValue;
}

std::string MemorySettings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries.find(key);
    return it != entries.end() && it->second.kind == Kind::Text ? it->second.text : std::string(defaultValue);
}

void MemorySettings::SetInt(std::string_view key, int32_t value) {
    Entry entry;
    entry.kind = Kind::Int;
    entry.i = value;
    Put(key, std::move(entry));
}

void MemorySettings::SetFloat(std::string_view key, float value) {
    // SQLite turns a NaN into NULL: refuse it here so that memory and database never disagree.
    if (std::isnan(value)) {
        Log::Error("Settings: key '" + std::string(key) + "': not a number (NaN) is not stored");
        return;
    }
    Entry entry;
    entry.kind = Kind::Float;
    entry.f = value;
    Put(key, std::move(entry));
}

void MemorySettings::SetString(std::string_view key, std::string_view value) {
    Entry entry;
    entry.kind = Kind::Text;
    entry.text = std::string(value);
    Put(key, std::move(entry));
}

void MemorySettings::Put(std::string_view key, Entry entry) {
    auto it = entries.find(key);
    if (it != entries.end()) {
        // Writing an equal value marks nothing and calls no hook; a change of kind, such as Int 1
        // to Float 1, counts as new.
        if (it->second == entry) return;
        it->second = std::move(entry);
    } else {
        it = entries.emplace(std::string(key), std::move(entry)).first;
    }
    NoteChange();
    OnChanged(it->first, &it->second);
}

bool MemorySettings::HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }

void MemorySettings::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    // Copied because erase destroys the stored key, and the hook runs after it.
    std::string name = it->first;
    entries.erase(it);
    NoteChange();
    OnChanged(name, nullptr);
}

void MemorySettings::DeleteAll() {
    entries.clear();
    NoteChange();
    OnDeletedAll();
}

bool MemorySettings::Flush() {
    NoteFlushAttempt(true);
    return true;
}

bool MemorySettings::FlushIfDirty() {
    // After a failed attempt dirty stays true but changedSinceAttempt is false, so this returns
    // false without retrying until another change.
    if (!changedSinceAttempt) return !dirty;
    return Flush();
}

void MemorySettings::NoteFlushAttempt(bool clean) {
    changedSinceAttempt = false;
    if (clean) dirty = false;
}

} // namespace Engine
