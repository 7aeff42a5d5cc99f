#pragma once

namespace Engine {

/// Severity of a log line.
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

} // namespace Engine
