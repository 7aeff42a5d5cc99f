#pragma once

#include "engine/Value.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

/// Parses JSON text. Objects keep their key order (a repeated key keeps its first place and its last
/// value), whole numbers become Long (a whole number beyond the signed 64-bit range is an error), other
/// numbers Double; nesting deeper than 512 levels is an error, and so is a NUL byte anywhere in the
/// text. On failure gives nullopt and the one-line reason (with line and column where the text is
/// malformed) in error, or logs it when error is not given. Never throws.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

/// Writes a value as JSON text: indented one member a line (4 blanks) unless compact; doubles and
/// floats always with a fraction part (250.0, 1.0e+16), a float as the double of its value. A NaN or
/// infinite number anywhere, or nesting deeper than 512 levels, gives nullopt and the reason with the
/// member's path ("items[3].price") in error, or logs it when error is not given. Never throws.
std::optional<std::string> Write(const Value& value, bool indented = true, std::string* error = nullptr);
/// The same for a dictionary, without lending it to a Value.
std::optional<std::string> Write(const ValueDict& dictionary, bool indented = true, std::string* error = nullptr);

/// A list member whose items are made one at a time while the text is written, so that a save of
/// thousands of records never holds them all as values: item(i) gives item i of count (it may be
/// asked for again, in order, when the text has to be written a second way).
struct StreamedList {
    std::string key;
    size_t count = 0;
    std::function<ValueDict(size_t)> item;

    /// The dictionary with the list in place of its member, as values.
    ValueDict Fill(ValueDict dictionary) const;
};

/// Writes the dictionary as Write does, the member named by the list's key (at its top level)
/// written from the list's items instead of its own value: the text is the one Write gives for
/// list.Fill(dictionary), byte for byte.
std::optional<std::string> Write(const ValueDict& dictionary, const StreamedList& list, bool indented = true,
                                 std::string* error = nullptr);

} // namespace Engine::Json
