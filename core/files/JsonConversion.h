#pragma once

#include "engine/EnumNames.h"
#include "engine/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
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

/// Something read from a file that a rewrite of the file would not keep: a value of the wrong
/// kind, a second record of one id, a record that is no dictionary or has no id.
struct ReadProblem {
    /// The record's id (nested records as "outer' > 'inner"), empty outside a record.
    std::string record;
    /// The key, empty when the whole record is concerned.
    std::string key;
    /// What was wrong.
    std::string what;
};

/// Names the file whose dictionaries are being read, for the lines of Extract and of the record
/// readers while it is open ("... (file 'players/units.json', record '3')"), and keeps the
/// problems noted meanwhile. Scopes nest (the innermost names the file); main thread only.
class ReadScope {
public:
    /// checkKeys: at the end of every record read in this scope, warn about each key that no
    /// reader asked for (designer files, where a mistyped key silently keeps a default).
    explicit ReadScope(std::string file, bool checkKeys = false);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    const std::string& File() const { return file; }
    /// The problems noted while the scope was open, in order.
    const std::vector<ReadProblem>& Problems() const { return problems; }
    /// The innermost open scope, or nullptr.
    static ReadScope* Current();

private:
    friend class RecordScope;
    friend std::string Location();
    friend void NoteProblem(std::string_view key, std::string what);
    friend void MarkKeyRead(const Engine::ValueDict* dictionary, std::string_view key);

    void WarnUnknownKeys(const Engine::ValueDict& record, const std::string& path);
    std::string RecordText() const;

    std::string file;
    bool checkKeys = false;
    ReadScope* outer = nullptr;
    // Open records, outermost first, with their ids (null: no id).
    std::vector<std::pair<const Engine::ValueDict*, const std::string*>> records;
    // Keys asked for in each dictionary of the record being read, while checkKeys.
    std::unordered_map<const Engine::ValueDict*, std::unordered_set<std::string>> keysRead;
    std::vector<ReadProblem> problems;
};

/// Names one record being read (by its "id") inside the current ReadScope; nothing without one.
/// A record opened again for the dictionary already innermost is not named twice.
class RecordScope {
public:
    explicit RecordScope(const Engine::ValueDict* record);
    ~RecordScope();
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;

private:
    ReadScope* scope = nullptr;
};

/// " (file 'f', record 'a' > 'b')" for the current scope and record, empty outside a ReadScope.
std::string Location();

/// Logs an error about what was read, with the location, and notes it as a problem of the current
/// scope (key empty for a whole record).
void NoteProblem(std::string_view key, std::string what);

/// Tells the current scope that a reader asked for the key of the dictionary (for readers that
/// look a value up without Extract).
void MarkKeyRead(const Engine::ValueDict* dictionary, std::string_view key);

namespace Detail {
/// Set while the innermost ReadScope checks keys: Extract then notes every key it finds.
inline bool checkingKeys = false;
} // namespace Detail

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
/// '{2}'"). Inside a JsonHelper::ReadScope each line ends with the file and record, and the
/// last two are noted as problems of the scope.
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
    if (JsonHelper::Detail::checkingKeys) JsonHelper::MarkKeyRead(dictionary, key);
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
