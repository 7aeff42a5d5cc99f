#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qorv {

/// Text id to value, for the lookups of records by id that run many times a frame. An open
/// addressing table: the key and its value sit in the probed slot itself, so a lookup reads one
/// slot and no list nodes scattered over the heap. Iteration order is unspecified.
template <class V>
class RecordIndex {
    struct Slot;

public:
    struct Entry {
        std::string key;
        V value{};
    };

    class Iterator {
    public:
        const Entry& operator*() const { return at->entry; }
        const Entry* operator->() const { return &at->entry; }
        Iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        friend class RecordIndex;
        Iterator(const Slot* slot, const Slot* end) : at(slot), last(end) { Skip(); }
        void Skip() {
            while (at != last && at->hash == 0) ++at;
        }
        const Slot* at;
        const Slot* last;
    };

    size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    /// Makes room for n keys without growing again.
    void Reserve(size_t n) {
        if (Capacity(n) > slots.size()) Rehash(Capacity(n));
    }
    void Clear() {
        slots.clear();
        count = 0;
    }

    /// The value of key, or nullptr.
    const V* Find(std::string_view key) const {
        if (slots.empty()) return nullptr;
        const size_t hash = Hash(key);
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask; slots[i].hash != 0; i = (i + 1) & mask)
            if (slots[i].hash == hash && slots[i].entry.key == key) return &slots[i].entry.value;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The value of key, or a default value.
    V Get(std::string_view key) const {
        const V* found = Find(key);
        return found ? *found : V{};
    }

    /// Adds key or replaces its value.
    void Set(std::string key, V value) {
        if (Capacity(count + 1) > slots.size()) Rehash(Capacity(count + 1));
        const size_t hash = Hash(key);
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        for (; slots[i].hash != 0; i = (i + 1) & mask) {
            if (slots[i].hash == hash && slots[i].entry.key == key) {
                slots[i].entry.value = std::move(value);
                return;
            }
        }
        slots[i].hash = hash;
        slots[i].entry.key = std::move(key);
        slots[i].entry.value = std::move(value);
        ++count;
    }

    /// Removes key; false when it was not there.
    bool Erase(std::string_view key) {
        if (slots.empty()) return false;
        const size_t hash = Hash(key);
        const size_t mask = slots.size() - 1;
        size_t hole = hash & mask;
        for (;; hole = (hole + 1) & mask) {
            if (slots[hole].hash == 0) return false;
            if (slots[hole].hash == hash && slots[hole].entry.key == key) break;
        }
        slots[hole] = Slot{};
        --count;
        // Shift back the keys after the hole that probed past it, so that no probe stops short.
        for (size_t j = (hole + 1) & mask; slots[j].hash != 0; j = (j + 1) & mask) {
            const size_t home = slots[j].hash & mask;
            const bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (staysPut) continue;
            slots[hole] = std::move(slots[j]);
            slots[j] = Slot{};
            hole = j;
        }
        return true;
    }

    Iterator begin() const { return Iterator(slots.data(), slots.data() + slots.size()); }
    Iterator end() const { return Iterator(slots.data() + slots.size(), slots.data() + slots.size()); }

private:
    struct Slot {
        // 0 marks a free slot; a key whose hash is 0 is stored under 1.
        size_t hash = 0;
        Entry entry;
    };

    static size_t Hash(std::string_view key) {
        size_t hash = std::hash<std::string_view>{}(key);
        return hash == 0 ? 1 : hash;
    }
    // A power of two that keeps the table at most three quarters full.
    static size_t Capacity(size_t keys) {
        size_t capacity = 8;
        while (capacity * 3 < keys * 4) capacity *= 2;
        return capacity;
    }
    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(capacity, Slot{});
        const size_t mask = capacity - 1;
        for (Slot& slot : old) {
            if (slot.hash == 0) continue;
            size_t i = slot.hash & mask;
            while (slots[i].hash != 0) i = (i + 1) & mask;
            slots[i] = std::move(slot);
        }
    }

    std::vector<Slot> slots;
    size_t count = 0;
};

} // namespace Qorv
