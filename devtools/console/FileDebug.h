#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "engine/ILogSink.h"
#include "engine/LogEntry.h"

#include <fstream>
#include <string>

namespace Qorv {

/// A log sink that writes every line to a file (opened for reading and writing, made when
/// missing): the text, " from " + the context's name when there is one, then an empty line,
/// flushed each time. Nothing installs it by itself.
class FileDebug final : public Engine::ILogSink {
public:
    explicit FileDebug(const std::string& path);
    bool IsOpen() const { return stream.is_open(); }
    void Write(const Engine::LogEntry& entry) override;

private:
    std::string name = "File Debug";
    std::fstream stream;
};

} // namespace Qorv

#endif
