/*
 * Starts xdg-open, found through PATH, as a child process for each link and remembers its pid.
 * Each Open first reaps the children that have ended, so they don't pile up as zombies.
 */
#include "ui/controls/SystemLinkOpener.h"

#include "engine/Log.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

namespace Qorv::UI {

bool SystemLinkOpener::Open(const std::string& url) {
    ReapEnded();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror takes that and not errno.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Engine::Log::Error("[LinkOpener] could not start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    children.push_back(child);
    return true;
}

void SystemLinkOpener::ReapEnded() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, which stays listed.
        const pid_t done = waitpid(child, &status, WNOHANG);
        // Ended, or not ours to wait for any more (reaped elsewhere).
        return done == child || (done < 0 && errno == ECHILD);
    });
}

} // namespace Qorv::UI
