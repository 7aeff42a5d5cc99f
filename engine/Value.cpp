/*
 * Implements the dynamic value and its insertion-ordered dictionary. A Value is a kind tag plus a
 * union in which text, dictionary and list are owning heap pointers; copying, moving and
 * destroying go through CopyFrom, MoveFrom and Release, which must agree on the kinds that own
 * memory. A ValueDict keeps its items in a vector, scans it while small and otherwise probes a
 * hash table of positions. Lookups and edits by key start at IndexOf, while Append and Remove keep
 * the table in step with the vector.
 */
#include "engine/Value.h"

#include <cstddef>
#include <functional>

namespace Engine {

const char* ToString(ValueKind kind) {
    switch (kind) {
    case ValueKind::Null: return "null";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Long: return "long";
    case ValueKind::Float: return "float";
    case ValueKind::Double: return "double";
    case ValueKind::Text: return "text";
    case ValueKind::Dict: return "dict";
    case ValueKind::List: return "list";
    }
    return "unknown";
}

// ---- ValueDict ----

ValueDict::ValueDict() = default;
ValueDict::ValueDict(std::initializer_list<Item> init) {
    // Going through Set instead of Append means a key repeated in the list keeps its first
    // position and takes the last value.
    for (const auto& item : init) Set(item.first, item.second);
}
ValueDict::ValueDict(const ValueDict&) = default;
ValueDict::ValueDict(ValueDict&&) noexcept = default;
ValueDict& ValueDict::operator=(const ValueDict&) = default;
ValueDict& ValueDict::operator=(ValueDict&&) noexcept = default;
ValueDict::~ValueDict() = default;

namespace {

// Dictionaries up to this many keys are searched linearly: faster than hashing at that size.
constexpr size_t LinearLimit = 16;

size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

} // namespace

size_t ValueDict::Size() const { return items.size(); }

size_t ValueDict::IndexOf(std::string_view key) const {
    if (index.empty()) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].first == key) return i;
        return npos;
    }
    const size_t mask = index.size() - 1;
    // Linear probing with wrap-around. The loop has no other bound: it ends because the table is
    // at most half full, so a missing key meets an empty slot.
    for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t entry = index[slot];
        if (entry == 0) return npos;
        if (items[entry - 1].first == key) return entry - 1;
    }
}

void ValueDict::Reindex() {
    index.clear();
    if (items.size() <= LinearLimit) return;
    // At most half full, so that probe runs stay short.
    size_t slots = 64;
    while (slots < items.size() * 2) slots *= 2;
    // Slot counts stay powers of two so that the mask can replace a modulo. 17 keys need 34 slots
    // and get 64; 33 keys need 66 and get 128.
    index.assign(slots, 0);
    const size_t mask = slots - 1;
    for (size_t i = 0; i < items.size(); ++i) {
        size_t slot = HashKey(items[i].first) & mask;
        while (index[slot] != 0) slot = (slot + 1) & mask;
        index[slot] = static_cast<uint32_t>(i + 1);
    }
}

void ValueDict::Append(std::string key, Value value) {
    // Records are dictionaries of a handful of keys: room for them at once, not three regrowths.
    if (items.capacity() == 0) items.reserve(4);
    items.emplace_back(std::move(key), std::move(value));
    if (items.size() <= LinearLimit) return;
    // The table is still empty when the 17th key arrives, and too full when the 33rd meets 64
    // slots. Reindex covers the new item too, since it is already in the vector.
    if (index.empty() || items.size() * 2 > index.size()) {
        Reindex();
        return;
    }
    const size_t mask = index.size() - 1;
    size_t slot = HashKey(items.back().first) & mask;
    while (index[slot] != 0) slot = (slot + 1) & mask;
    index[slot] = static_cast<uint32_t>(items.size());
}

bool ValueDict::Contains(std::string_view key) const { return IndexOf(key) != npos; }

const Value* ValueDict::Find(std::string_view key) const {
    size_t i = IndexOf(key);
    return i == npos ? nullptr : &items[i].second;
}

Value* ValueDict::Find(std::string_view key) {
    size_t i = IndexOf(key);
    return i == npos ? nullptr : &items[i].second;
}

void ValueDict::Set(std::string key, Value value) {
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    Append(std::move(key), std::move(value));
}

bool ValueDict::Remove(std::string_view key) {
    size_t i = IndexOf(key);
    if (i == npos) return false;
    // Erasing in place, not swapping with the last item, preserves the key order at the cost of
    // moving the later items.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    // Later positions moved down by one: rebuild rather than patch every slot.
    if (!index.empty()) Reindex();
    return true;
}

Value& ValueDict::operator[](std::string_view key) {
    if (Value* existing = Find(key)) return *existing;
    Append(std::string(key), Value());
    // The reference points into the vector: adding or removing another key may move the items and
    // leave it dangling.
    return items.back().second;
}

const std::vector<ValueDict::Item>& ValueDict::Items() const { return items; }
std::vector<ValueDict::Item>::const_iterator ValueDict::begin() const { return items.begin(); }
std::vector<ValueDict::Item>::const_iterator ValueDict::end() const { return items.end(); }

// Order counts: {a: 1, b: 2} differs from {b: 2, a: 1}. The hash table is left out, being derived
// from the items.
bool ValueDict::operator==(const ValueDict& other) const { return items == other.items; }

// ---- Value ----

Value::Value(std::string v) : kind(ValueKind::Text) { text = new std::string(std::move(v)); }
Value::Value(ValueDict v) : kind(ValueKind::Dict) { dict = new ValueDict(std::move(v)); }
Value::Value(ValueList v) : kind(ValueKind::List) { list = new ValueList(std::move(v)); }

Value::Value(const Value& other) { CopyFrom(other); }
Value::Value(Value&& other) noexcept { MoveFrom(other); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before the old content goes. An allocation that throws leaves this
        // value unchanged, and a source nested inside this value is read before Release would
        // delete it.
        Value copy(other);
        Release();
        MoveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The source may live inside this value (a child being lifted up): detach it first.
        Value taken;
        taken.MoveFrom(other);
        Release();
        MoveFrom(taken);
    }
    return *this;
}

Value::~Value() { Release(); }

void Value::Release() {
    switch (kind) {
    case ValueKind::Text: delete text; break;
    case ValueKind::Dict: delete dict; break;
    case ValueKind::List: delete list; break;
    default: break;
    }
    // Null marks the pointer as gone, so a second Release, such as the one in the destructor,
    // deletes nothing.
    kind = ValueKind::Null;
}

// Deep copy into a value that owns nothing: an owned pointer already here would be overwritten,
// not freed. Nested dictionaries and lists copy their children through this same path.
void Value::CopyFrom(const Value& other) {
    kind = other.kind;
    switch (kind) {
    case ValueKind::Null: break;
    case ValueKind::Bool: b = other.b; break;
    case ValueKind::Int: i = other.i; break;
    case ValueKind::Long: l = other.l; break;
    case ValueKind::Float: f = other.f; break;
    case ValueKind::Double: d = other.d; break;
    case ValueKind::Text: text = new std::string(*other.text); break;
    case ValueKind::Dict: dict = new ValueDict(*other.dict); break;
    case ValueKind::List: list = new ValueList(*other.list); break;
    }
}

void Value::MoveFrom(Value& other) noexcept {
    kind = other.kind;
    switch (kind) {
    case ValueKind::Null: break;
    case ValueKind::Bool: b = other.b; break;
    case ValueKind::Int: i = other.i; break;
    case ValueKind::Long: l = other.l; break;
    case ValueKind::Float: f = other.f; break;
    case ValueKind::Double: d = other.d; break;
    case ValueKind::Text: text = other.text; break;
    case ValueKind::Dict: dict = other.dict; break;
    case ValueKind::List: list = other.list; break;
    }
    // The pointer now has two holders; turning the source into Null leaves this value as the one
    // that deletes it.
    other.kind = ValueKind::Null;
}

const std::string* Value::AsText() const { return kind == ValueKind::Text ? text : nullptr; }
const ValueDict* Value::AsDict() const { return kind == ValueKind::Dict ? dict : nullptr; }
ValueDict* Value::AsDict() { return kind == ValueKind::Dict ? dict : nullptr; }
const ValueList* Value::AsList() const { return kind == ValueKind::List ? list : nullptr; }
ValueList* Value::AsList() { return kind == ValueKind::List ? list : nullptr; }

std::string Value::TextOr(std::string fallback) const { return kind == ValueKind::Text ? *text : fallback; }

bool Value::operator==(const Value& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case ValueKind::Null: return true;
    case ValueKind::Bool: return b == other.b;
    case ValueKind::Int: return i == other.i;
    case ValueKind::Long: return l == other.l;
    // Plain floating-point comparison, so a value holding NaN is unequal even to itself, as is a
    // dictionary or list of distinct storage that contains one.
    case ValueKind::Float: return f == other.f;
    case ValueKind::Double: return d == other.d;
    case ValueKind::Text: return *text == *other.text;
    case ValueKind::Dict: return *dict == *other.dict;
    case ValueKind::List: return *list == *other.list;
    }
    return false;
}

} // namespace Engine
