#pragma once

#include "engine/LogEntry.h"

namespace Engine {

/// Receiver of log lines.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    /// Takes one line; must not throw.
    virtual void Write(const LogEntry& entry) = 0;
};

} // namespace Engine
