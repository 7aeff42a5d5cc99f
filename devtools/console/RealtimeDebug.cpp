/*
 * Puts itself in front of the current log sink on construction. Each entry is broadcast to the
 * subscribers and then written to the earlier sink, which is kept as a plain pointer and must
 * outlive this object.
 */
#include "devtools/console/RealtimeDebug.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include <string_view>

namespace Qorv {

namespace {

int LogType(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Error: return RealtimeDebug::kError;
    case Engine::LogLevel::Warning: return RealtimeDebug::kWarning;
    case Engine::LogLevel::Info: break;
    }
    return RealtimeDebug::kLog;
}

} // namespace

RealtimeDebug::RealtimeDebug() { defaultLogHandler = Engine::Log::SetSink(this); }

RealtimeDebug::~RealtimeDebug() {
    // Put back what was there, unless another sink came after this one.
    Engine::ILogSink* current = Engine::Log::SetSink(defaultLogHandler);
    // SetSink returns the sink it replaced; if that was not this one, a later sink was active and
    // is put back.
    if (current != this) Engine::Log::SetSink(current);
}

void RealtimeDebug::Event(Qorv::Message message, const MessageParameters& parameters) {
    subscribers.Broadcast(message, parameters, *this);
}

void RealtimeDebug::Write(const Engine::LogEntry& entry) {
    // A subscriber that logs re-enters Write from within Event; without the flag the two would
    // call each other without end.
    if (!telling) {
        telling = true;
        try {
            Event(Qorv::Message::Debug,
                  {LogType(entry.level), entry.text, entry.context, std::vector<std::string>{}});
        } catch (...) {
            // A line is never lost for a subscriber's failure.
        }
        telling = false;
    }
    if (defaultLogHandler) defaultLogHandler->Write(entry);
}

} // namespace Qorv

#endif
