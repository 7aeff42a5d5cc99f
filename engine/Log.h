#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// Severity of a log line.
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// One line as a sink receives it.
struct LogEntry {
    /// Severity.
    LogLevel level = LogLevel::Info;
    /// The text exactly as the caller gave it (rich-text tags included).
    std::string text;
    /// Name of the context object, empty when none was given.
    std::string context;
};

/// Receiver of log lines.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    /// Takes one line; must not throw.
    virtual void Write(const LogEntry& entry) = 0;
};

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

/// Debug lines on while it lives (tests that read them); the previous setting comes back after.
class DebugLines final {
public:
    DebugLines() : previous(Log::SetDebug(true)) {}
    ~DebugLines() { Log::SetDebug(previous); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

private:
    bool previous;
};

/// The message of a caught exception for a log line ("unknown exception" when it is no std::exception).
std::string DescribeException(std::exception_ptr error);

/// Collects every line while it lives (tests read them back); restores the previous sink on destruction.
class LogCapture final : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;
    /// Every line received so far.
    const std::vector<LogEntry>& Entries() const { return entries; }
    /// True when some line of the level holds the text as a substring.
    bool Contains(std::string_view text, LogLevel level) const;
    /// True when some line of any level holds the text as a substring.
    bool Contains(std::string_view text) const;
    /// Number of lines of a level.
    size_t Count(LogLevel level) const;
    /// Forgets the lines received so far.
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    ILogSink* previous = nullptr;
};

} // namespace Engine
