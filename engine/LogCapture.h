#pragma once

#include "engine/ILogSink.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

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
