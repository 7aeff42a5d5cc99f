#include "engine/Json.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// nlohmann-json lives in this file only: the rest of the engine sees Engine::Value.

namespace Engine::Json {

namespace {

using Ordered = nlohmann::ordered_json;

// Deeper documents are refused: converting and writing recurse once a level, and no save or designer
// file comes near this.
constexpr size_t MaxDepth = 512;

void Report(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    else
        Log::Error("Json: " + reason);
}

// Builds our Value straight from the parser's events. Going through the parser's own document first
// would lose the number's text, and with it the difference between a whole number too large for
// 64 bits (an error) and a fraction (a double).
class ValueBuilder {
public:
    using number_integer_t = Ordered::number_integer_t;
    using number_unsigned_t = Ordered::number_unsigned_t;
    using number_float_t = Ordered::number_float_t;
    using string_t = Ordered::string_t;
    using binary_t = Ordered::binary_t;

    bool null() { return Add(Value()); }
    bool boolean(bool v) { return Add(Value(v)); }
    bool number_integer(number_integer_t v) { return Add(Value(static_cast<int64_t>(v))); }

    bool number_unsigned(number_unsigned_t v) {
        // The parser reads every non-negative whole number as unsigned; the signed range is ours.
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max()))
            return Fail("whole number " + std::to_string(v) + " is beyond the 64-bit integer range");
        return Add(Value(static_cast<int64_t>(v)));
    }

    bool number_float(number_float_t v, const string_t& text) {
        // A whole number beyond even the unsigned range reaches us as a double: refuse it rather than
        // hand a double to a reader that expects a whole number.
        if (text.find_first_of(".eE") == string_t::npos)
            return Fail("whole number " + text + " is beyond the 64-bit integer range");
        if (!std::isfinite(v)) return Fail("number " + text + " is out of range");
        return Add(Value(static_cast<double>(v)));
    }

    bool string(string_t& v) { return Add(Value(std::move(v))); }
    bool binary(binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(size_t) { return Open(Value(ValueDict())); }
    bool key(string_t& k) {
        stack.back().key = k;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Value(ValueList())); }
    bool end_array() { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column 5: ...";
        // the bracketed id means nothing to a reader of the log.
        std::string reason = ex.what();
        if (!reason.empty() && reason.front() == '[') {
            size_t end = reason.find("] ");
            if (end != std::string::npos) reason.erase(0, end + 2);
        }
        return Fail(std::move(reason));
    }

    Value root;
    std::string failure;

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool Add(Value v) {
        if (stack.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& top = stack.back();
        if (ValueList* list = top.container.AsList())
            list->push_back(std::move(v));
        else
            top.container.AsDict()->Set(std::move(top.key), std::move(v));
        return true;
    }

    bool Open(Value container) {
        if (stack.size() >= MaxDepth)
            return Fail("nesting deeper than " + std::to_string(MaxDepth) + " levels");
        stack.push_back(Frame{std::move(container), std::string()});
        return true;
    }

    bool Close() {
        Value done = std::move(stack.back().container);
        stack.pop_back();
        return Add(std::move(done));
    }

    bool Fail(std::string reason) {
        failure = std::move(reason);
        return false;
    }

    std::vector<Frame> stack;
};

struct WriteState {
    std::string reason;
    // Path of the offending member ("items[3].price"), built on the way back up.
    std::string where;
    // Some double was written: only then can a number need its fraction added.
    bool floating = false;

    // The failure lies inside item i of a list, or inside the member key of a dictionary.
    void InsideItem(size_t i) {
        where = "[" + std::to_string(i) + "]" + (where.empty() || where.front() == '[' ? "" : ".") + where;
    }
    void InsideMember(const std::string& key) {
        where = (where.empty() || where.front() == '[') ? key + where : key + "." + where;
    }
};

// Converts our Value into the writer's document; on failure gives false with the reason in state.
bool ToOrdered(const ValueDict& dict, Ordered& out, size_t depth, WriteState& state);

bool ToOrdered(const Value& value, Ordered& out, size_t depth, WriteState& state) {
    switch (value.Kind()) {
    case ValueKind::Null: out = nullptr; return true;
    case ValueKind::Bool: out = *value.AsBool(); return true;
    case ValueKind::Int: out = static_cast<int64_t>(*value.AsInt()); return true;
    case ValueKind::Long: out = *value.AsLong(); return true;
    case ValueKind::Float:
    case ValueKind::Double: {
        // A float is written as the double of its value: files only know doubles.
        double d = value.IsFloat() ? static_cast<double>(*value.AsFloat()) : *value.AsDouble();
        if (!std::isfinite(d)) {
            state.reason = std::isnan(d) ? "not a number (NaN)" : "infinite number";
            return false;
        }
        state.floating = true;
        out = d;
        return true;
    }
    case ValueKind::Text: out = *value.AsText(); return true;
    case ValueKind::Dict:
    case ValueKind::List: break;
    }
    if (depth >= MaxDepth) {
        state.reason = "nesting deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    if (const ValueList* list = value.AsList()) {
        out = Ordered::array();
        auto& items = out.get_ref<Ordered::array_t&>();
        items.reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            items.emplace_back();
            if (!ToOrdered((*list)[i], items.back(), depth + 1, state)) {
                state.InsideItem(i);
                return false;
            }
        }
        return true;
    }
    return ToOrdered(*value.AsDict(), out, depth, state);
}

bool ToOrdered(const ValueDict& dict, Ordered& out, size_t depth, WriteState& state) {
    out = Ordered::object();
    // Our keys are already unique: append to the underlying vector instead of the map's own insert,
    // which searches every earlier key first.
    auto& members = static_cast<Ordered::object_t::Container&>(out.get_ref<Ordered::object_t&>());
    members.reserve(dict.Size());
    for (const auto& [key, member] : dict) {
        members.emplace_back(key, Ordered());
        if (!ToOrdered(member, members.back().second, depth + 1, state)) {
            state.InsideMember(key);
            return false;
        }
    }
    return true;
}

// The writer gives a double whose shortest form has a single digit as "1e+16"; make it "1.0e+16" so
// that every double carries a fraction part, as the file formats promise.
std::string AddMissingFractions(std::string text) {
    std::string out;
    size_t copied = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        size_t end = i;
        bool fraction = false;
        size_t exponent = std::string::npos;
        while (end < text.size()) {
            char n = text[end];
            if (n == '.')
                fraction = true;
            else if (n == 'e' || n == 'E')
                exponent = end;
            else if (n != '-' && n != '+' && (n < '0' || n > '9'))
                break;
            ++end;
        }
        if (exponent != std::string::npos && !fraction) {
            out.append(text, copied, exponent - copied);
            out += ".0";
            copied = exponent;
        }
        i = end - 1;
    }
    if (copied == 0) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

// Text being written: a string grown by doubling, written through a cursor, so that one character
// costs a store rather than a call with its own size check.
class Output {
public:
    void Put(char c) { *Room(1) = c; }
    void Put(const char* from, size_t count) {
        if (count) std::memcpy(Room(count), from, count);
    }
    void Put(std::string_view piece) { Put(piece.data(), piece.size()); }
    void Blanks(size_t count) {
        if (count) std::memset(Room(count), ' ', count);
    }
    std::string Take() {
        text.resize(size);
        // A short text does not keep the room the doubling left it.
        if (size < text.capacity() / 2) text.shrink_to_fit();
        size = 0;
        return std::move(text);
    }

private:
    char* Room(size_t count) {
        if (text.size() - size < count) [[unlikely]]
            Grow(count);
        char* at = text.data() + size;
        size += count;
        return at;
    }
    void Grow(size_t count) { text.resize(std::max(text.size() * 2, size + count + 256)); }

    std::string text;
    size_t size = 0;
};

// Writes our values straight to text, in the very form the library's indented dump gives (the
// same number digits: its own shortest-digits routine), without building its document first: a
// save is written several times faster. Text that is not valid UTF-8 is left to the library's
// replacing dump (see Write); the writer only notes it.
class TextWriter {
public:
    TextWriter(bool indented, WriteState& state) : indented(indented), state(state) {}

    bool Write(const Value& value, size_t depth) {
        switch (value.Kind()) {
        case ValueKind::Null: out.Put("null"); return true;
        case ValueKind::Bool: out.Put(*value.AsBool() ? std::string_view("true") : std::string_view("false")); return true;
        case ValueKind::Int: WriteWhole(*value.AsInt()); return true;
        case ValueKind::Long: WriteWhole(*value.AsLong()); return true;
        case ValueKind::Float: return WriteDouble(static_cast<double>(*value.AsFloat()));
        case ValueKind::Double: return WriteDouble(*value.AsDouble());
        case ValueKind::Text: WriteText(*value.AsText()); return true;
        case ValueKind::Dict:
        case ValueKind::List: break;
        }
        if (const ValueList* list = value.AsList()) return WriteList(*list, depth);
        return WriteDict(*value.AsDict(), depth);
    }

    bool WriteDict(const ValueDict& dict, size_t depth) {
        if (!Nest(depth)) return false;
        if (dict.Empty()) {
            out.Put("{}");
            return true;
        }
        out.Put('{');
        bool first = true;
        for (const auto& [key, member] : dict) {
            if (!first) out.Put(',');
            first = false;
            NewLine(depth + 1);
            WriteText(key);
            out.Put(indented ? std::string_view(": ") : std::string_view(":"));
            const bool written = streamed && depth == 0 && key == streamed->key ? WriteStreamed(*streamed, depth + 1)
                                                                                 : Write(member, depth + 1);
            if (!written) {
                state.InsideMember(key);
                return false;
            }
        }
        NewLine(depth);
        out.Put('}');
        return true;
    }

    Output out;
    // Some text was not valid UTF-8.
    bool invalidText = false;
    // The top-level member written from its items as they are made, if any.
    const StreamedList* streamed = nullptr;

private:
    // A list as the list's items as values would be written, each made as it is written.
    bool WriteStreamed(const StreamedList& list, size_t depth) {
        return WriteItems(list.count, depth, [&](size_t i) { return WriteDict(list.item(i), depth + 1); });
    }

    bool Nest(size_t depth) {
        if (depth < MaxDepth) return true;
        state.reason = "nesting deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }

    bool WriteList(const ValueList& list, size_t depth) {
        return WriteItems(list.size(), depth, [&](size_t i) { return Write(list[i], depth + 1); });
    }

    template <typename WriteItem>
    bool WriteItems(size_t count, size_t depth, const WriteItem& writeItem) {
        if (!Nest(depth)) return false;
        if (count == 0) {
            out.Put("[]");
            return true;
        }
        out.Put('[');
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) out.Put(',');
            NewLine(depth + 1);
            if (!writeItem(i)) {
                state.InsideItem(i);
                return false;
            }
        }
        NewLine(depth);
        out.Put(']');
        return true;
    }

    void NewLine(size_t depth) {
        if (!indented) return;
        out.Put('\n');
        out.Blanks(depth * 4);
    }

    void WriteWhole(int64_t number) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        out.Put(buffer, static_cast<size_t>(result.ptr - buffer));
    }

    bool WriteDouble(double number) {
        if (!std::isfinite(number)) {
            state.reason = std::isnan(number) ? "not a number (NaN)" : "infinite number";
            return false;
        }
        char buffer[64];
        char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, number);
        // A single digit before the exponent ("1e+16") gets its fraction: every double carries one.
        char* exponent = std::find(buffer, end, 'e');
        if (exponent != end && std::find(buffer, exponent, '.') == exponent) {
            out.Put(buffer, static_cast<size_t>(exponent - buffer));
            out.Put(".0");
            out.Put(exponent, static_cast<size_t>(end - exponent));
        } else {
            out.Put(buffer, static_cast<size_t>(end - buffer));
        }
        return true;
    }

    void WriteText(const std::string& text) {
        out.Put('"');
        const char* data = text.data();
        size_t plain = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) [[likely]]
                continue;
            if (c >= 0x80) {
                const size_t length = Utf8Length(text, i);
                if (length == 0) invalidText = true;
                else i += length - 1;
                continue;
            }
            out.Put(data + plain, i - plain);
            plain = i + 1;
            switch (c) {
            case '"': out.Put("\\\""); break;
            case '\\': out.Put("\\\\"); break;
            case '\b': out.Put("\\b"); break;
            case '\f': out.Put("\\f"); break;
            case '\n': out.Put("\\n"); break;
            case '\r': out.Put("\\r"); break;
            case '\t': out.Put("\\t"); break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.Put(escape, sizeof escape);
            }
            }
        }
        out.Put(data + plain, text.size() - plain);
        out.Put('"');
    }

    // Bytes of the well-formed UTF-8 sequence starting at i (a lead byte of 0x80 or more), 0 when
    // it is not one (a stray continuation, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
    static size_t Utf8Length(const std::string& text, size_t i) {
        const auto at = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
        const unsigned lead = at(i);
        const auto continuation = [](unsigned b) { return (b & 0xC0u) == 0x80u; };
        if (lead >= 0xC2 && lead <= 0xDF) return continuation(at(i + 1)) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned b1 = at(i + 1);
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            return b1 >= low && b1 <= high && continuation(at(i + 2)) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned b1 = at(i + 1);
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
            return b1 >= low && b1 <= high && continuation(at(i + 2)) && continuation(at(i + 3)) ? 4 : 0;
        }
        return 0;
    }

    bool indented;
    WriteState& state;
};

// The parser takes a NUL byte for the end of its input and would accept whatever came before it (a
// file cut short, or one with garbage after a valid document): such text is refused as malformed.
std::optional<std::string> NulByteReason(std::string_view text) {
    const size_t at = text.find('\0');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": the text holds a NUL byte";
}

} // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    try {
        if (std::optional<std::string> nul = NulByteReason(text)) {
            Report(error, std::move(*nul));
            return std::nullopt;
        }
        ValueBuilder builder;
        if (!Ordered::sax_parse(text.data(), text.data() + text.size(), &builder)) {
            Report(error, builder.failure.empty() ? std::string("malformed JSON text") : builder.failure);
            return std::nullopt;
        }
        return std::move(builder.root);
    } catch (const std::exception& ex) {
        Report(error, std::string("cannot parse JSON text: ") + ex.what());
    } catch (...) {
        Report(error, "cannot parse JSON text");
    }
    return std::nullopt;
}

namespace {

// Writes what write() gives to the writer: a value or a dictionary, with its streamed list if any.
template <typename Content>
std::optional<std::string> WriteContent(const Content& content, bool indented, std::string* error,
                                        bool (TextWriter::*write)(const Content&, size_t),
                                        const StreamedList* streamed = nullptr) {
    try {
        WriteState state;
        TextWriter writer(indented, state);
        writer.streamed = streamed;
        if (!(writer.*write)(content, 0)) {
            Report(error, state.where.empty() ? state.reason : state.reason + " at " + state.where);
            return std::nullopt;
        }
        if (!writer.invalidText) return writer.out.Take();
        // Text that is not valid UTF-8 (a player's name from a bad keyboard, say): write it with
        // replacement characters rather than lose the whole save over it.
        Ordered document;
        state = WriteState{};
        bool converted = false;
        if constexpr (std::is_same_v<Content, ValueDict>)
            converted = streamed ? ToOrdered(streamed->Fill(content), document, 0, state)
                                 : ToOrdered(content, document, 0, state);
        else
            converted = ToOrdered(content, document, 0, state);
        if (!converted) {
            Report(error, state.where.empty() ? state.reason : state.reason + " at " + state.where);
            return std::nullopt;
        }
        std::string text = document.dump(indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Warning("Json: text that is not valid UTF-8 was written with replacement characters");
        if (state.floating) text = AddMissingFractions(std::move(text));
        return text;
    } catch (const std::exception& ex) {
        Report(error, std::string("cannot write JSON text: ") + ex.what());
    } catch (...) {
        Report(error, "cannot write JSON text");
    }
    return std::nullopt;
}

} // namespace

ValueDict StreamedList::Fill(ValueDict dictionary) const {
    ValueList items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) items.emplace_back(item(i));
    if (Value* member = dictionary.Find(key))
        *member = Value(std::move(items));
    return dictionary;
}

std::optional<std::string> Write(const Value& value, bool indented, std::string* error) {
    return WriteContent(value, indented, error, &TextWriter::Write);
}

std::optional<std::string> Write(const ValueDict& dictionary, bool indented, std::string* error) {
    return WriteContent(dictionary, indented, error, &TextWriter::WriteDict);
}

std::optional<std::string> Write(const ValueDict& dictionary, const StreamedList& list, bool indented,
                                 std::string* error) {
    if (!list.item && list.count > 0) {
        Report(error, "the list '" + list.key + "' has items but nothing to make them");
        return std::nullopt;
    }
    return WriteContent(dictionary, indented, error, &TextWriter::WriteDict, &list);
}

} // namespace Engine::Json
