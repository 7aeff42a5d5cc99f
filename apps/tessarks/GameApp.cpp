/*
 * Drives one run from the command line to the exit status: options are parsed, the window is
 * decided, and a GameSession is started, stepped and quit.
 */
#include "apps/tessarks/GameApp.h"

#include "apps/tessarks/GameSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Qorv {

int RunGame(const GameOptions& options) {
    GameSession session(options);
    if (session.Start())
        while (session.Step()) {
        }
    // Quit also runs after a failed Start, so the status and summary are filled either way. The
    // reference points into session.
    const GameResult& result = session.Quit();
    for (const std::string& line : result.summary) std::printf("%s\n", line.c_str());
    // Flushed so that buffered summary lines come before the stderr line.
    std::fflush(stdout);
    if (!result.notSaved.empty()) std::fprintf(stderr, "%s\n", result.notSaved.c_str());
    return result.status;
}

int GameMain(int argc, char** argv) {
    GameOptions options;
    std::string error;
    if (!ParseGameOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tessarks: %s\n(tessarks --help lists the flags)\n", error.c_str());
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(GameUsage().c_str(), stdout);
        return ExitOk;
    }
    options.window = DecideWindow(options, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")).window;
    return RunGame(options);
}

} // namespace Qorv
