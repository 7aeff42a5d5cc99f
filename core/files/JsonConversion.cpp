/*
 * Converts between JSON text and value dictionaries, and tracks which file and record is being
 * read so that log lines can name the place. Each ReadScope links to the one it replaces as
 * current, and RecordScope pushes the record being read onto the current one. Meanwhile
 * MarkKeyRead notes the keys asked for, and the logging functions at the end append Location() to
 * their messages. Scopes must end in reverse order of creation, because each destructor restores
 * or pops the latest entry.
 */
#include "core/files/JsonConversion.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Qorv::JsonHelper {

using Engine::Value;
using Engine::ValueDict;
using ExtensionMethods::Format;

std::string ToJSON(const ValueDict& dictionary) {
    std::string error;
    auto text = Engine::Json::Write(dictionary, true, &error);
    if (!text) {
        Engine::Log::Error(Format("JSON text could not be written: {0}", error));
        return {};
    }
    // Dereferencing the optional gives an lvalue, so without the move the whole text would be
    // copied.
    return std::move(*text);
}

std::optional<ValueDict> FromJSON(std::string_view text) {
    std::string error;
    auto parsed = Engine::Json::Parse(text, &error);
    if (!parsed) {
        Engine::Log::Error(Format("JSON text could not be parsed: {0}", error));
        return std::nullopt;
    }
    ValueDict* dictionary = parsed->AsDict();
    if (!dictionary) {
        Engine::Log::Error(Format("JSON text is not an object but a {0}", Engine::ToString(parsed->Kind())));
        return std::nullopt;
    }
    return std::move(*dictionary);
}

// Makes the same check as FromJSON but logs nothing: the reason goes to error, which may be null,
// so that a caller such as FileSettings::Load can put it in its own message.
std::optional<ValueDict> ParseObject(std::string_view text, std::string* error) {
    std::optional<Value> parsed = Engine::Json::Parse(text, error);
    if (!parsed) return std::nullopt;
    if (ValueDict* dictionary = parsed->AsDict()) return std::move(*dictionary);
    if (error) *error = std::string("the top level is a ") + Engine::ToString(parsed->Kind());
    return std::nullopt;
}

// The result is never null and points into the argument. A failed step returns the deepest
// dictionary reached, so only the log tells failure from success: for keys a, b with no b inside
// a, it logs 'a -> b -> ' and returns a.
const ValueDict* GetByKeys(const ValueDict& dictionary, const std::vector<std::string>& keys) {
    const ValueDict* current = &dictionary;
    std::string path;
    for (const std::string& key : keys) {
        path += key + " -> ";
        const Value* value = current->Find(key);
        if (!value) {
            Engine::Log::Error(Format("Key not found: '{0}'", path));
            return current;
        }
        const ValueDict* next = value->AsDict();
        if (!next) {
            Engine::Log::Error(Format("Key is not a dictionary: '{0}'", path));
            return current;
        }
        current = next;
    }
    return current;
}

namespace {

std::string ValueText(const Value& value) {
    using ExtensionMethods::Detail::ArgumentText;
    switch (value.Kind()) {
    case Engine::ValueKind::Null: return {};
    case Engine::ValueKind::Bool: return ArgumentText(*value.AsBool());
    case Engine::ValueKind::Int: return std::to_string(*value.AsInt());
    case Engine::ValueKind::Long: return std::to_string(*value.AsLong());
    case Engine::ValueKind::Float: return ArgumentText(*value.AsFloat());
    case Engine::ValueKind::Double: return ArgumentText(*value.AsDouble());
    case Engine::ValueKind::Text: return *value.AsText();
    case Engine::ValueKind::Dict: return GetString(*value.AsDict());
    case Engine::ValueKind::List: {
        // Debug text only: a list that cannot be written (a non-finite number) still shows its size.
        auto text = Engine::Json::Write(value, false);
        return text ? *text : "list of " + std::to_string(value.AsList()->size());
    }
    }
    return {};
}

} // namespace

// Nested dictionaries come back through ValueText without braces, so b holding {c: 2} gives "b: c:
// 2; ; ".
std::string GetString(const ValueDict& dictionary) {
    std::string out;
    for (const auto& [key, value] : dictionary) out += key + ": " + ValueText(value) + "; ";
    return out;
}

// ---- where a read comes from ----

namespace {

ReadScope*& CurrentScope() {
    static ReadScope* current = nullptr;
    return current;
}

} // namespace

// The initializer saves the enclosing scope before the body replaces it; the destructor needs it
// to restore both the pointer and the key-checking flag.
ReadScope::ReadScope(std::string file, bool checkKeys)
    : file(std::move(file)), checkKeys(checkKeys), outer(CurrentScope()) {
    CurrentScope() = this;
    Detail::checkingKeys = checkKeys;
}

ReadScope::~ReadScope() {
    CurrentScope() = outer;
    Detail::checkingKeys = outer && outer->checkKeys;
}

ReadScope* ReadScope::Current() { return CurrentScope(); }

// The separator carries its own quotes because Location() adds the outer pair: ids a and b show as
// 'a' > 'b'. A record without a text id adds an empty part.
std::string ReadScope::RecordText() const {
    std::string text;
    for (const auto& [record, id] : records) {
        if (!text.empty()) text += "' > '";
        text += id ? *id : std::string();
    }
    return text;
}

void ReadScope::WarnUnknownKeys(const ValueDict& record, const std::string& path) {
    // A dictionary none of whose keys was asked for is kept whole by its reader (or not read at
    // all because its key is unknown): only dictionaries that were read are checked.
    auto read = keysRead.find(&record);
    // An unknown key is reported once and nothing below it is visited. Paths grow on the way down:
    // name in the third element of items is reported as 'items[2].name'.
    for (const auto& [key, value] : record) {
        if (read != keysRead.end() && !read->second.contains(key)) {
            Engine::Log::Warning(Format("Unknown key '{0}'", path + key) + Location());
            continue;
        }
        if (const ValueDict* nested = value.AsDict()) {
            WarnUnknownKeys(*nested, path + key + ".");
        } else if (const Engine::ValueList* list = value.AsList()) {
            for (size_t i = 0; i < list->size(); ++i)
                if (const ValueDict* element = (*list)[i].AsDict())
                    WarnUnknownKeys(*element, path + key + "[" + std::to_string(i) + "].");
        }
    }
}

RecordScope::RecordScope(const ValueDict* record) {
    ReadScope* current = CurrentScope();
    if (!current || !record) return;
    // Opening the record that is already innermost adds no entry and leaves scope unset, so its id
    // is not repeated and the inner destructor pops nothing.
    if (!current->records.empty() && current->records.back().first == record) return;
    const Value* id = record->Find("id");
    current->records.emplace_back(record, id ? id->AsText() : nullptr);
    scope = current;
}

RecordScope::~RecordScope() {
    if (!scope) return;
    // The record is read again here through its pointer, so it must outlive this object. The check
    // runs before the pop so that Location() can still name the record.
    const ValueDict* record = scope->records.back().first;
    // Unknown keys are told once per top-level record, with the whole path below it.
    if (scope->checkKeys && scope->records.size() == 1) {
        scope->WarnUnknownKeys(*record, "");
        // Keys are filed under dictionary addresses, which a later record could reuse; clearing
        // stops it from inheriting them.
        scope->keysRead.clear();
    }
    scope->records.pop_back();
}

std::string Location() {
    const ReadScope* current = CurrentScope();
    if (!current) return {};
    std::string text = " (file '" + current->File() + "'";
    if (!current->records.empty()) text += ", record '" + current->RecordText() + "'";
    return text + ")";
}

// The problem is logged even without a scope. The stored entry keeps the record text apart from
// the message, which goes in without the location.
void NoteProblem(std::string_view key, std::string what) {
    Engine::Log::Error(what + Location());
    ReadScope* current = CurrentScope();
    if (!current) return;
    current->problems.push_back({current->RecordText(), std::string(key), std::move(what)});
}

void MarkKeyRead(const ValueDict* dictionary, std::string_view key) {
    ReadScope* current = CurrentScope();
    // Nothing is noted outside a record, since the noted keys are checked and cleared when a
    // top-level record ends.
    if (!dictionary || !current || !current->checkKeys || current->records.empty()) return;
    current->keysRead[dictionary].emplace(key);
}

} // namespace Qorv::JsonHelper

namespace Qorv::ExtensionsBase::ExtractDetail {

using ExtensionMethods::Format;

void LogNullDictionary(std::string_view key) {
    Engine::Log::Error(Format("Dictionary is null! '{0}'", key) + JsonHelper::Location());
}

// A missing key is only a warning and stays out of the scope's problems, whereas a wrong kind or
// an unknown name is recorded there through NoteProblem.
void LogMissingKey(std::string_view key) {
    Engine::Log::Warning(Format("Key was not found '{0}'", key) + JsonHelper::Location());
}

void LogWrongKind(std::string_view key, std::string_view typeName, std::string_view valueKind) {
    JsonHelper::NoteProblem(key, Format("Can't convert '{0}' to format '{1}', it '{2}'", key, typeName, valueKind));
}

void LogUnknownName(std::string_view key, std::string_view typeName, std::string_view name) {
    JsonHelper::NoteProblem(key,
                            Format("Can't convert '{0}' to format '{1}', no value named '{2}'", key, typeName, name));
}

} // namespace Qorv::ExtensionsBase::ExtractDetail
