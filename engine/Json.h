#pragma once

#include "engine/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Json {

/// Parses JSON text. Objects keep their key order, whole numbers become Long (a whole number
/// beyond the signed 64-bit range is an error), other numbers Double. On failure gives nullopt and,
/// when error is given, a one-line reason with the position. Never throws.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

/// Writes a value as JSON text: indented one member a line (4 blanks) unless compact; doubles and
/// floats always with a fraction part (250.0). A NaN or infinite number anywhere gives nullopt and
/// the reason in error. Never throws.
std::optional<std::string> Write(const Value& value, bool indented = true, std::string* error = nullptr);

} // namespace Engine::Json
