/*
 * Collects log entries in memory by making itself the current sink for its lifetime, then lets
 * them be searched and counted. Entries are not passed on to the previous sink. Nested captures
 * must end in reverse order, so that each restores the right sink.
 */
#include "engine/LogCapture.h"

#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"

#include <string>

namespace Engine {

LogCapture::LogCapture() { previous = Log::SetSink(this); }

LogCapture::~LogCapture() { Log::SetSink(previous); }

void LogCapture::Write(const LogEntry& entry) { entries.push_back(entry); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& e : entries)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}

// An empty text matches as soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& e : entries)
        if (e.level == level) ++n;
    return n;
}

} // namespace Engine
