#include "devtools/console/FileDebug.h"

#if defined(QORV_DEVELOPMENT_BUILD)

namespace Qorv {

FileDebug::FileDebug(const std::string& path) {
    // Opened for reading and writing; made first when it does not exist.
    stream.open(path, std::ios::in | std::ios::out | std::ios::app);
    if (!stream.is_open()) {
        std::ofstream create(path);
        create.close();
        stream.open(path, std::ios::in | std::ios::out | std::ios::app);
    }
}

void FileDebug::Write(const Engine::LogEntry& entry) {
    if (!stream.is_open()) return;
    stream << entry.text;
    if (!entry.context.empty()) stream << " from " << entry.context;
    stream << "\n\n";
    stream.flush();
}

} // namespace Qorv

#endif
