#include "engine/Value.h"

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
    for (const auto& item : init) Set(item.first, item.second);
}
ValueDict::ValueDict(const ValueDict&) = default;
ValueDict::ValueDict(ValueDict&&) noexcept = default;
ValueDict& ValueDict::operator=(const ValueDict&) = default;
ValueDict& ValueDict::operator=(ValueDict&&) noexcept = default;
ValueDict::~ValueDict() = default;

size_t ValueDict::Size() const { return items.size(); }

bool ValueDict::Contains(std::string_view key) const { return Find(key) != nullptr; }

const Value* ValueDict::Find(std::string_view key) const {
    for (const auto& item : items)
        if (item.first == key) return &item.second;
    return nullptr;
}

Value* ValueDict::Find(std::string_view key) {
    for (auto& item : items)
        if (item.first == key) return &item.second;
    return nullptr;
}

void ValueDict::Set(std::string key, Value value) {
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    items.emplace_back(std::move(key), std::move(value));
}

bool ValueDict::Remove(std::string_view key) {
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->first == key) {
            items.erase(it);
            return true;
        }
    return false;
}

Value& ValueDict::operator[](std::string_view key) {
    if (Value* existing = Find(key)) return *existing;
    items.emplace_back(std::string(key), Value());
    return items.back().second;
}

const std::vector<ValueDict::Item>& ValueDict::Items() const { return items; }
std::vector<ValueDict::Item>::const_iterator ValueDict::begin() const { return items.begin(); }
std::vector<ValueDict::Item>::const_iterator ValueDict::end() const { return items.end(); }

bool ValueDict::operator==(const ValueDict& other) const { return items == other.items; }

// ---- Value ----

Value::Value(std::string v) : kind(ValueKind::Text) { text = new std::string(std::move(v)); }
Value::Value(ValueDict v) : kind(ValueKind::Dict) { dict = new ValueDict(std::move(v)); }
Value::Value(ValueList v) : kind(ValueKind::List) { list = new ValueList(std::move(v)); }

Value::Value(const Value& other) { CopyFrom(other); }
Value::Value(Value&& other) noexcept { MoveFrom(other); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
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
    kind = ValueKind::Null;
}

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
    case ValueKind::Float: return f == other.f;
    case ValueKind::Double: return d == other.d;
    case ValueKind::Text: return *text == *other.text;
    case ValueKind::Dict: return *dict == *other.dict;
    case ValueKind::List: return *list == *other.list;
    }
    return false;
}

} // namespace Engine
