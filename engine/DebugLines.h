#pragma once

#include "engine/Log.h"

namespace Engine {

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

} // namespace Engine
