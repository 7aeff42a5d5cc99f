#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "engine/ILogSink.h"
#include "engine/LogEntry.h"

#include <fstream>
#include <string>

namespace Qorv {

/// The console's log capture: it stands in front of the log's sink while it lives, tells its
/// subscribers every line as Message::Debug (layout: core/bus/Message.h) and then
/// hands the line on to the sink that was there. It leaves the log as it found it, unless
/// something else took the sink after it (that one is left in place).
class RealtimeDebug final : public Engine::ILogSink, public ISender {
public:
    /// The log types of Message::Debug.
    static constexpr int kError = 0;
    static constexpr int kWarning = 2;
    static constexpr int kLog = 3;
    static constexpr int kException = 4;

    RealtimeDebug();
    ~RealtimeDebug() override;
    RealtimeDebug(const RealtimeDebug&) = delete;
    RealtimeDebug& operator=(const RealtimeDebug&) = delete;

    void Write(const Engine::LogEntry& entry) override;

    std::string Description() const override { return "[RealtimeDebug] " + name; }
    void SetDescription(const std::string& value) override { name = value; }
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override;

private:
    std::string name = "Realtime Debug";
    Engine::ILogSink* defaultLogHandler = nullptr;
    SubscriberList subscribers;
    // A line logged while the subscribers hear one is handed on, not told again.
    bool telling = false;
};

} // namespace Qorv

#endif
