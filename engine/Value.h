#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Value;

/// Kinds a Value can hold. Parsed JSON only ever gives Null, Bool, Long, Double, Text, Dict and List;
/// Int and Float exist only in dictionaries built in memory.
enum class ValueKind { Null, Bool, Int, Long, Float, Double, Text, Dict, List };

/// Name of a kind ("null", "bool", "int", "long", "float", "double", "text", "dict", "list").
const char* ToString(ValueKind kind);

using ValueList = std::vector<Value>;

/// Dictionary from text to value that keeps insertion order (JSON objects keep their key order).
class ValueDict {
public:
    using Item = std::pair<std::string, Value>;

    ValueDict();
    ValueDict(std::initializer_list<Item> items);
    ValueDict(const ValueDict&);
    ValueDict(ValueDict&&) noexcept;
    ValueDict& operator=(const ValueDict&);
    ValueDict& operator=(ValueDict&&) noexcept;
    ~ValueDict();

    /// Number of keys.
    size_t Size() const;
    bool Empty() const { return Size() == 0; }
    /// True when the key is present.
    bool Contains(std::string_view key) const;
    /// The value under key, or nullptr.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Sets key (kept in place when present, appended otherwise).
    void Set(std::string key, Value value);
    /// Removes key; true when it was present.
    bool Remove(std::string_view key);
    /// Value under key, inserting null at the end when absent.
    Value& operator[](std::string_view key);
    /// Key-value pairs in order.
    const std::vector<Item>& Items() const;
    std::vector<Item>::const_iterator begin() const;
    std::vector<Item>::const_iterator end() const;

    bool operator==(const ValueDict& other) const;

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t IndexOf(std::string_view key) const;
    void Append(std::string key, Value value);
    void Reindex();

    std::vector<Item> items;
    // Hash index over items, built once a dictionary outgrows a short linear search (a localization
    // table of thousands of keys would otherwise parse in quadratic time). Open addressing: each slot
    // holds an item position + 1, 0 for an empty slot. Empty while the dictionary is small.
    std::vector<uint32_t> index;
};

/// Our own dynamic value: what parsed JSON and in-memory dictionaries are made of.
/// Number kinds are exact: a whole number is never read back as a double, nor the reverse.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : kind(ValueKind::Bool) { b = v; }
    Value(int32_t v) : kind(ValueKind::Int) { i = v; }
    Value(int64_t v) : kind(ValueKind::Long) { l = v; }
    Value(long long v) : kind(ValueKind::Long) { l = static_cast<int64_t>(v); }
    Value(float v) : kind(ValueKind::Float) { f = v; }
    Value(double v) : kind(ValueKind::Double) { d = v; }
    Value(std::string v);
    Value(std::string_view v) : Value(std::string(v)) {}
    Value(const char* v) : Value(std::string(v ? v : "")) {}
    Value(ValueDict v);
    Value(ValueList v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    ValueKind Kind() const { return kind; }
    bool IsNull() const { return kind == ValueKind::Null; }
    bool IsBool() const { return kind == ValueKind::Bool; }
    bool IsInt() const { return kind == ValueKind::Int; }
    bool IsLong() const { return kind == ValueKind::Long; }
    bool IsFloat() const { return kind == ValueKind::Float; }
    bool IsDouble() const { return kind == ValueKind::Double; }
    bool IsText() const { return kind == ValueKind::Text; }
    bool IsDict() const { return kind == ValueKind::Dict; }
    bool IsList() const { return kind == ValueKind::List; }

    /// Exact reads: nullptr unless the value holds that very kind.
    const bool* AsBool() const { return kind == ValueKind::Bool ? &b : nullptr; }
    const int32_t* AsInt() const { return kind == ValueKind::Int ? &i : nullptr; }
    const int64_t* AsLong() const { return kind == ValueKind::Long ? &l : nullptr; }
    const float* AsFloat() const { return kind == ValueKind::Float ? &f : nullptr; }
    const double* AsDouble() const { return kind == ValueKind::Double ? &d : nullptr; }
    const std::string* AsText() const;
    const ValueDict* AsDict() const;
    ValueDict* AsDict();
    const ValueList* AsList() const;
    ValueList* AsList();

    /// Reads with a fallback when the kind differs (no conversion between kinds).
    bool BoolOr(bool fallback) const { return AsBool() ? b : fallback; }
    int64_t LongOr(int64_t fallback) const { return AsLong() ? l : fallback; }
    double DoubleOr(double fallback) const { return AsDouble() ? d : fallback; }
    std::string TextOr(std::string fallback) const;

    /// Deep equality; kinds must match exactly (Long 1 differs from Double 1.0).
    bool operator==(const Value& other) const;

private:
    void Release();
    void CopyFrom(const Value& other);
    void MoveFrom(Value& other) noexcept;

    ValueKind kind = ValueKind::Null;
    union {
        bool b;
        int32_t i;
        int64_t l;
        float f;
        double d;
        std::string* text;
        ValueDict* dict;
        ValueList* list;
    };
};

} // namespace Engine
