#pragma once

#include "engine/LogLevel.h"

#include <string>

namespace Engine {

/// One line as a sink receives it.
struct LogEntry {
    /// Severity.
    LogLevel level = LogLevel::Info;
    /// The text exactly as the caller gave it (rich-text tags included).
    std::string text;
    /// Name of the context object, empty when none was given.
    std::string context;
};

} // namespace Engine
