// The shipped game, headless: starts the engine, loads the start scene of the edition from the
// asset folder, steps frames at a fixed step, quits cleanly and prints a short summary.

#include "apps/tessarks/GameApp.h"

#include <cstdio>

int main(int argc, char** argv) {
    Qorv::GameOptions options;
    std::string error;
    if (!Qorv::ParseGameOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tessarks: %s\n%s", error.c_str(), Qorv::GameUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(Qorv::GameUsage(), stdout);
        return 0;
    }
    return Qorv::RunGame(options);
}
