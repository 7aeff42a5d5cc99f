#pragma once

#include "engine/EnumNames.h"
#include "engine/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Saves and designer data are handled as nested dictionaries: a JSON object is an Engine::ValueDict
// in the order of the text, an array an Engine::ValueList, whole numbers 64-bit integers, other
// numbers doubles.

namespace Qorv::JsonHelper {

/// Indented JSON text of a nested dictionary, one member a line. A non-finite number anywhere
/// cannot be written: the error is logged and the text is empty.
std::string ToJSON(const Engine::ValueDict& dictionary);

/// Parses text whose top level is an object. Malformed text, or a top level that is an array or a
/// plain value, is logged and gives nullopt.
std::optional<Engine::ValueDict> FromJSON(std::string_view text);

/// FromJSON without the log line: nullopt with the reason in *error (the parser's message, or "the
/// top level is a <kind>") for malformed text or a top level that is not an object.
std::optional<Engine::ValueDict> ParseObject(std::string_view text, std::string* error);

/// Walks down nested dictionaries by keys. A missing key logs "Key not found: '{0}'" with the path
/// walked so far ("a -> b -> ") and gives the dictionary reached before it; a key whose value is
/// not a dictionary is logged the same way with its own line. Otherwise the dictionary under the
/// last key (the dictionary itself for no keys). The result points into the given dictionary.
const Engine::ValueDict* GetByKeys(const Engine::ValueDict& dictionary, const std::vector<std::string>& keys);

/// One-line debug text: "key: value; " for each entry, nested dictionaries by the same rule.
std::string GetString(const Engine::ValueDict& dictionary);

namespace Detail {

inline std::string KeyText(std::string_view key) { return std::string(key); }
inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(const char* key) { return key ? std::string(key) : std::string(); }
template <class K>
std::string KeyText(const K& key)
    requires(std::is_integral_v<K> || std::is_enum_v<K>)
{
    if constexpr (std::is_enum_v<K>) return ToString(key);
    else return std::to_string(key);
}

} // namespace Detail

/// GetByKeys with keys of any text, number or named enum type, each turned into text.
template <class... Keys>
const Engine::ValueDict* GetByKeys(const Engine::ValueDict& dictionary, const Keys&... keys) {
    return GetByKeys(dictionary, std::vector<std::string>{Detail::KeyText(keys)...});
}

} // namespace Qorv::JsonHelper

namespace Qorv::ExtensionsBase {

namespace ExtractDetail {

void LogNullDictionary(std::string_view key);
void LogMissingKey(std::string_view key);
void LogWrongKind(std::string_view key, std::string_view typeName, std::string_view valueKind);
void LogUnknownName(std::string_view key, std::string_view typeName, std::string_view name);

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { QorvEnumEntries(T{}); };

/// Bare name of a type as the compiler spells it ("Qorv::FileType" gives "FileType").
template <class T>
std::string_view BareTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    size_t start = signature.find(marker);
    if (start == std::string_view::npos) return "enum";
    start += marker.size();
    size_t end = signature.find_first_of(";]", start);
    std::string_view name = signature.substr(start, end - start);
    size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

/// Name of T in the "Can't convert" line, in the words the value kinds use.
template <class T>
std::string_view TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, Engine::ValueDict> || std::is_same_v<T, const Engine::ValueDict*>)
        return "dict";
    else if constexpr (std::is_same_v<T, Engine::ValueList> || std::is_same_v<T, const Engine::ValueList*>)
        return "list";
    else return BareTypeName<T>();
}

/// A whole number of either width; nullopt for any other kind. JSON has one kind of number, so a
/// hand-written 500 where a number with a fraction is kept means 500.0.
inline std::optional<int64_t> WholeNumber(const Engine::Value& value) {
    if (const int64_t* l = value.AsLong()) return *l;
    if (const int32_t* i = value.AsInt()) return *i;
    return std::nullopt;
}

template <class T>
inline constexpr bool IsReferenceForm =
    std::is_same_v<T, std::string> || std::is_same_v<T, Engine::ValueDict> ||
    std::is_same_v<T, Engine::ValueList> || std::is_same_v<T, const Engine::ValueDict*> ||
    std::is_same_v<T, const Engine::ValueList*>;

template <class T>
inline constexpr bool IsExactValueForm = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                                         std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                                         std::is_same_v<T, double>;

} // namespace ExtractDetail

/// Typed read of one value of a parsed dictionary. A whole number read from JSON is a 64-bit integer:
/// Extract<int64_t> takes it, and so do double and float (JSON has one kind of number), never
/// int; a fraction is never read as a whole number. int and float take their own kinds, which only
/// dictionaries built in memory hold.
///
/// Forms: bool, int32_t, int64_t, float, double (default 0 / false); std::string (a null value or
/// the default gives an empty text); const Engine::ValueDict* and const Engine::ValueList* (point
/// into the dictionary; null by default); Engine::ValueDict and Engine::ValueList (copies; empty by
/// default); enums declared with QORV_ENUM, read from the name of a value ignoring letter case
/// (default the value 0).
///
/// Failures log and give the default: a missing dictionary (error "Dictionary is null! '{0}'"), a
/// missing key (warning "Key was not found '{0}'"), a value of another kind (error "Can't convert
/// '{0}' to format '{1}', it '{2}'" with the key, the asked type and the value's kind), and for
/// enums a text that names no value (error "Can't convert '{0}' to format '{1}', no value named
/// '{2}'").
template <class T>
T Extract(const Engine::ValueDict* dictionary, std::string_view key) {
    using namespace ExtractDetail;
    static_assert(IsReferenceForm<T> || IsExactValueForm<T> || NamedEnum<T>,
                  "Extract reads bool, int32_t, int64_t, float, double, texts, dictionaries, lists "
                  "and enums declared with QORV_ENUM");
    if (!dictionary) {
        LogNullDictionary(key);
        return T{};
    }
    const Engine::Value* value = dictionary->Find(key);
    if (!value) {
        LogMissingKey(key);
        return T{};
    }
    if constexpr (NamedEnum<T>) {
        const std::string* name = value->AsText();
        if (!name) {
            LogWrongKind(key, TypeName<T>(), Engine::ToString(value->Kind()));
            return T{};
        }
        if (auto parsed = Engine::EnumNames<T>::ParseIgnoreCase(*name)) return *parsed;
        LogUnknownName(key, TypeName<T>(), *name);
        return T{};
    } else {
        if constexpr (IsReferenceForm<T>) {
            // A null stands for a missing object or text: the reference forms read it as empty.
            if (value->IsNull()) return T{};
        }
        if constexpr (std::is_same_v<T, bool>) {
            if (auto v = value->AsBool()) return *v;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            if (auto v = value->AsInt()) return *v;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            if (auto v = value->AsLong()) return *v;
        } else if constexpr (std::is_same_v<T, float>) {
            if (auto v = value->AsFloat()) return *v;
            if (auto v = WholeNumber(*value)) return static_cast<float>(*v);
        } else if constexpr (std::is_same_v<T, double>) {
            if (auto v = value->AsDouble()) return *v;
            if (auto v = WholeNumber(*value)) return static_cast<double>(*v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto v = value->AsText()) return *v;
        } else if constexpr (std::is_same_v<T, const Engine::ValueDict*>) {
            if (auto v = value->AsDict()) return v;
        } else if constexpr (std::is_same_v<T, const Engine::ValueList*>) {
            if (auto v = value->AsList()) return v;
        } else if constexpr (std::is_same_v<T, Engine::ValueDict>) {
            if (auto v = value->AsDict()) return *v;
        } else if constexpr (std::is_same_v<T, Engine::ValueList>) {
            if (auto v = value->AsList()) return *v;
        }
        LogWrongKind(key, TypeName<T>(), Engine::ToString(value->Kind()));
        return T{};
    }
}

template <class T>
T Extract(const Engine::ValueDict& dictionary, std::string_view key) {
    return Extract<T>(&dictionary, key);
}

} // namespace Qorv::ExtensionsBase
