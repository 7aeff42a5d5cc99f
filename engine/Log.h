#pragma once

#include "engine/LogLevel.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ILogSink;
class Object;

/// The engine log: three levels, an optional context object, one replaceable sink; debug lines are
/// information lines written only when asked for.
/// The default sink writes to stderr, turning colour tags into terminal colours on a terminal.
class Log {
public:
    /// Writes an information line.
    static void Info(std::string_view text, const Object* context = nullptr);
    /// Writes a warning line.
    static void Warning(std::string_view text, const Object* context = nullptr);
    /// Writes an error line.
    static void Error(std::string_view text, const Object* context = nullptr);
    /// Writes a line of any level.
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
    /// Writes an information line of normal play (a tap, a queued page, a service that started)
    /// only while debug lines are on; a person reading the log is not asked to act on it.
    static void Debug(std::string_view text, const Object* context = nullptr);
    /// Whether debug lines are written: off unless the environment sets QORV_DEBUG_LOG (to
    /// anything but "0"), or SetDebug turned them on.
    static bool DebugOn();
    /// Turns debug lines on or off; returns the previous setting.
    static bool SetDebug(bool on);
    /// Replaces the sink; nullptr restores the default console sink. Returns the previous sink.
    static ILogSink* SetSink(ILogSink* sink);
    /// The console sink's rendering of rich-text colour tags as terminal colours (tags dropped when plain).
    static std::string ToTerminal(std::string_view text, bool colours);
};

/// The message of a caught exception for a log line ("unknown exception" when it is no std::exception).
std::string DescribeException(std::exception_ptr error);

} // namespace Engine
