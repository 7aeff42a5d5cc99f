#pragma once

#include "apps/tessarks/WindowDecision.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// How one run goes: headless, or in a window.
struct GameOptions {
    /// Most frames one run may step (over 190 days of game time at 60 frames a second).
    static constexpr int64_t MaxFrames = 1'000'000'000;
    /// Shortest and longest frame step in seconds.
    static constexpr double MinStep = 0.001;
    static constexpr double MaxStep = 1.0;
    /// Default length of a run in game seconds.
    static constexpr double DefaultSeconds = 5.0;

    /// Frames to step; used when no seconds are given.
    int64_t frames = 0;
    /// Game seconds to step at the fixed step.
    double seconds = DefaultSeconds;
    /// Fixed frame step in seconds.
    double step = 1.0 / 60.0;
    /// Data folder; empty takes the user's data folder (Engine::Files::DefaultRoot).
    std::string dataDir;
    /// Asset folder; empty takes the one the program was built with.
    std::string assetDir;
    /// Start scene by name ("scenes/<name>.json").
    std::string scene = "Tessarks";
    bool help = false;
    /// --headless: never open a window.
    bool headless = false;
    /// --frames or --seconds was given: a window run ends after that length too.
    bool lengthGiven = false;
    /// --step was given: a window run steps by it instead of the time its frames take.
    bool stepGiven = false;
    /// --game-clock: the wall clock the game's rules read follows game time from the real start.
    bool gameClock = false;
    /// Run in a window (GameMain decides it with DecideWindow; a window that cannot open falls
    /// back to headless).
    bool window = false;

    /// Frames the run steps before it quits (the start scene may need more to load).
    int64_t TargetFrames() const;
};

/// A window when a display is named (DISPLAY or WAYLAND_DISPLAY, given as the environment holds
/// them, nullptr when unset) and --headless was not given; else headless.
WindowDecision DecideWindow(const GameOptions& options, const char* display, const char* waylandDisplay);

/// Reads the command line; false with a reason naming the flag on a bad argument. An empty folder or
/// scene name, and a non-finite, negative or oversized length or step, are refused.
bool ParseGameOptions(int argc, char** argv, GameOptions& options, std::string& error);
/// The usage text: every flag with its default.
std::string GameUsage();

} // namespace Qorv
