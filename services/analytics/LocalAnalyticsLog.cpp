#include "services/analytics/LocalAnalyticsLog.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qorv {

void LocalAnalyticsLog::ReportEvent(std::string_view eventName, const Engine::ValueDict& parameters) {
    Append("AppMetrica", eventName, parameters);
}

void LocalAnalyticsLog::TrackRichEvent(std::string_view eventName, const TextParameters& parameters) {
    Engine::ValueDict texts;
    for (const auto& [key, value] : parameters) texts.Set(key, value);
    Append("AppsFlyer", eventName, std::move(texts));
}

void LocalAnalyticsLog::Append(std::string_view service, std::string_view eventName, Engine::ValueDict parameters) {
    Engine::ValueDict line;
    line.Set("service", service);
    line.Set("event", eventName);
    line.Set("parameters", std::move(parameters));
    std::string error;
    const std::optional<std::string> text = Engine::Json::Write(Engine::Value(std::move(line)), false, &error);
    if (!text) {
        Engine::Log::Error("Analytics event '" + std::string(eventName) + "' cannot be written: " + error);
        return;
    }
    // Without a data folder every event would log the refusal again; it is reported once below.
    std::optional<std::filesystem::path> path;
    if (!Engine::Files::Root().empty()) path = Engine::Files::FullPath(FileName);
    // An event log grows by appending: rewriting the whole file per event would cost ever more.
    // The line goes out in one write, so a crash can at worst leave the last line unfinished.
    // The log sits directly in the data folder; a link or a FIFO at its name is refused, as every
    // other file of the data folder refuses them, so events never land outside it or block.
    bool out = false;
    if (path) {
        const int fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
                const std::string record = *text + "\n";
                ssize_t written;
                do written = ::write(fd, record.data(), record.size());
                while (written < 0 && errno == EINTR);
                out = written == static_cast<ssize_t>(record.size());
            }
            ::close(fd);
        }
    }
    if (!path || !out) {
        if (!failureReported)
            Engine::Log::Error("Analytics events cannot be appended to '" + std::string(FileName) +
                               "' in the data folder");
        failureReported = true;
        return;
    }
    failureReported = false;
}

} // namespace Qorv
