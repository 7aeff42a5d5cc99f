#pragma once

#include "apps/tessarks/GameOptions.h"

namespace Qorv {

/// Runs the game, prints the summary (and last, on stderr, what was not saved); the process exit
/// status.
int RunGame(const GameOptions& options);
/// The program: reads the command line (a bad one is reported on stderr, ExitUsage), prints the
/// usage for --help, else runs the game, in a window when DecideWindow says so; the process exit
/// status.
int GameMain(int argc, char** argv);

} // namespace Qorv
