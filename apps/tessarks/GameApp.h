#pragma once

#include <cstdint>
#include <string>

namespace Qorv {

/// How one headless run goes.
struct GameOptions {
    /// Frames to step; used when no seconds are given.
    int64_t frames = 0;
    /// Game seconds to step at the fixed step (default run: 5 seconds).
    double seconds = 5.0;
    /// Fixed frame step in seconds.
    double step = 1.0 / 60.0;
    /// Data folder; empty takes the user's data directory.
    std::string dataDir;
    /// Asset folder; empty takes the one the program was built with.
    std::string assetDir;
    /// Start scene by name ("scenes/<name>.json").
    std::string scene = "Tessarks";
    bool help = false;
};

/// Reads the command line; false with a reason on a bad argument.
bool ParseGameOptions(int argc, char** argv, GameOptions& options, std::string& error);
/// The usage text.
const char* GameUsage();
/// Runs the game; the process exit code (0 when the start scene loaded and the run ended cleanly).
int RunGame(const GameOptions& options);

} // namespace Qorv
