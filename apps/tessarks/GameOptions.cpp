/*
 * Turns the command line into a checked GameOptions, supplies the usage text, and decides between
 * a window and a headless run. GameMain parses first, stops there for an error or for help, and
 * only then asks DecideWindow; the session later calls TargetFrames for the length of the run. The
 * length is held either in frames or in seconds, and giving one flag clears the other field, so
 * the last one on the command line wins.
 */
#include "apps/tessarks/GameOptions.h"
#include "apps/tessarks/WindowDecision.h"

#include "engine/Files.h"
#include "engine/platform/Platform.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#ifndef QORV_ASSET_DIR
// Used when the build defines no folder. It is a relative path, so it depends on the working
// directory. GameSession.cpp has the same fallback, and the two must agree for the usage text to
// name the folder a run really takes.
#define QORV_ASSET_DIR "assets"
#endif

namespace Qorv {

namespace {

// Accepts the text only if all of it is one number. The end test refuses "5s", the error code
// refuses empty text and values out of range, and isfinite is needed because from_chars also reads
// "inf" and "nan".
bool ParseNumber(const char* text, double& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole decimal numbers only: "1e3" and "10.5" stop before the end and are refused, and so is a
// value too large for int64_t. A minus sign is accepted here, so the caller checks the range.
bool ParseCount(const char* text, int64_t& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

std::string Quoted(const char* text) { return "'" + std::string(text) + "'"; }

// %g keeps six significant digits and drops trailing zeros: 5.0 becomes "5" and 0.001 stays
// "0.001", while very large values switch to an exponent.
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// A positive frame count wins; otherwise the length comes from seconds. The default 5 seconds at
// 1/60 make 300 frames, and rounding keeps a quotient just under 300 from losing a frame. The step
// must not be 0, which the parser's lower bound ensures.
int64_t GameOptions::TargetFrames() const {
    if (frames > 0) return frames;
    return static_cast<int64_t>(std::llround(seconds / step));
}

std::string GameUsage() {
    // A default-constructed object supplies the default length and scene, and the limits come from
    // the class constants, so those parts of the text follow a change in the header.
    const GameOptions defaults;
    std::string text;
    text += "usage: tessarks [--headless] [--frames N | --seconds S] [--step DT] [--game-clock] [--data-dir DIR]\n";
    text += "                [--assets DIR] [--scene NAME]\n";
    text += "\n";
    text += "Runs the shipped game: loads the start scene and the player's profile, steps frames, saves at\n";
    text += "quit and prints what the player has.\n";
    text += "\n";
    text += "With a display (DISPLAY or WAYLAND_DISPLAY set) the game opens a window and runs until the\n";
    text += "window is closed: frames follow the display, the mouse and touches play, Escape is the back\n";
    text += "key and F3 saves a screenshot in the Screenshots folder beside the data folder. The window's\n";
    text += "size and place are kept for the next run. A window that cannot open is reported and the game\n";
    text += "runs headless.\n";
    text += "\n";
    text += "Headless (no display, or --headless), time is game time: frames of the fixed step are stepped\n";
    text += "one after another as fast as the machine can, not in real time, so --seconds 3600 plays an\n";
    text += "hour of the game in far less than an hour.\n";
    text += "\n";
    text += "Two clocks: frames and routines (box timers, floating bonuses, animations, autosaves) follow\n";
    text += "game time; the rules of the wall clock follow the real clock: ships' earnings, timed boosts,\n";
    text += "the offline income, the daily bonus, quest periods and the waits between videos. So a\n";
    text += "headless --seconds 3600 earns only the few real seconds it takes, unless --game-clock is given.\n";
    text += "\n";
    text += "  --headless      never open a window\n";
    text += "  --frames N      frames to step, 0 to " + std::to_string(GameOptions::MaxFrames) +
            " (default: as many as --seconds asks)\n";
    text += "  --seconds S     seconds of game time to step (default: " + Number(defaults.seconds) +
            "); a window without --frames or\n";
    text += "                  --seconds runs until it is closed\n";
    // The limits are computed but the default of 1/60 is typed out, so a new default step has to
    // be changed here as well.
    text += "  --step DT       game seconds of one frame, " + Number(GameOptions::MinStep) + " to " +
            Number(GameOptions::MaxStep) + " (default: 1/60, 60 frames a second);\n";
    text += "                  in a window, the time a frame takes\n";
    text += "  --game-clock    the wall clock follows game time from the real start, so a run of a day\n";
    text += "                  plays a day of earnings, boosts, offline income, daily bonuses and quest\n";
    text += "                  periods (default: the real clock)\n";
    text += "  --data-dir DIR  the player's data folder (default: " +
            Engine::Files::DefaultRoot("tessarks").string() + ")\n";
    text += "  --assets DIR    the designer data folder (default: " + std::string(QORV_ASSET_DIR) + ")\n";
    text += "  --scene NAME    the start scene, scenes/NAME.json in the assets (default: " + defaults.scene + ")\n";
    text += "  -h, --help      this text\n";
    text += "\n";
    // This list is plain text, not read from the assets; a scene added or renamed there has to be
    // edited here by hand.
    text += "Scenes that ship (--scene NAME):\n";
    text += "  Tessarks         the idle merge game (the default)\n";
    text += "  Wumpe            the kids' edition: a map of locations and their mini-levels\n";
    text += "  Mabbex           the follower-gathering edition: the player's band on its base page\n";
    text += "  Zindle           the tower-building edition's screens (its round is not part of the game)\n";
    text += "  Kestrum          the rifle duel: the rifle choice and the hangar over the duel map\n";
    text += "  Grottle          the tank edition's shell: loading, then its login page\n";
    text += "  Brindo           cube building: blocks on a grid by stages, with a palette\n";
    text += "  Arena            the shooter's screens: login, lobby, hangar, cloakroom, weapon shop\n";
    text += "  ShapesTestLevel  a test level of the 3D view (flat-shaded shapes, no game)\n";
    text += "\n";
    text += "SIGINT and SIGTERM end the run early, and so does closing the window; it still saves. Exit\n";
    text += "status: 0 when the run ended and everything was saved, 1 when the data folder or the start\n";
    text += "scene could not be used or something was not saved, 2 for a bad command line.\n";
    return text;
}

// Writes into options as it goes, so after a false return they may be partly changed and only
// error is meant to be used. A repeated flag overrides its earlier value.
bool ParseGameOptions(int argc, char** argv, GameOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Fetches the value of the current flag and moves i onto it, so that the loop does not
        // read it as a flag. Whatever follows is taken, even with leading dashes: "--scene
        // --headless" names a scene "--headless".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // A folder or scene name: an empty one would silently mean the default.
        auto text = [&](std::string& out, const char* what) {
            const char* v = value();
            if (!v) return false;
            if (!*v) {
                error = arg + " needs " + what + ", not an empty text";
                return false;
            }
            out = v;
            return true;
        };
        // Reading goes on after help, so a bad argument later on the line is still reported as an
        // error instead of the usage being printed.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--game-clock") {
            options.gameClock = true;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v) return false;
            if (!ParseCount(v, options.frames) || options.frames < 0 || options.frames > GameOptions::MaxFrames) {
                error = "--frames takes a whole number of frames from 0 to " + std::to_string(GameOptions::MaxFrames) +
                        ", not " + Quoted(v);
                return false;
            }
            // Clears the default 5 seconds. Otherwise "--frames 0" would fall through to seconds
            // in TargetFrames and step 300 frames instead of none.
            options.seconds = 0.0;
            options.lengthGiven = true;
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return false;
            if (!ParseNumber(v, options.seconds) || options.seconds < 0.0) {
                error = "--seconds takes a finite number of game seconds from 0 on, not " + Quoted(v);
                return false;
            }
            // A count of 0 marks the length as given in seconds, both for TargetFrames and for the
            // session's test of whether a window run has reached its length.
            options.frames = 0;
            options.lengthGiven = true;
        } else if (arg == "--step") {
            const char* v = value();
            if (!v) return false;
            // Both bounds are allowed. The lower one also keeps the step above 0 for the divisions
            // by it.
            if (!ParseNumber(v, options.step) || options.step < GameOptions::MinStep ||
                options.step > GameOptions::MaxStep) {
                error = "--step takes a frame step from " + Number(GameOptions::MinStep) + " to " +
                        Number(GameOptions::MaxStep) + " second, not " + Quoted(v);
                return false;
            }
            options.stepGiven = true;
        } else if (arg == "--data-dir") {
            if (!text(options.dataDir, "a folder")) return false;
        } else if (arg == "--assets") {
            if (!text(options.assetDir, "a folder")) return false;
        } else if (arg == "--scene") {
            if (!text(options.scene, "a scene name")) return false;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // Checked once every flag is read: the frame count of a length in seconds depends on the step.
    if (options.frames == 0) {
        // 2,000,000 seconds make 120 million frames at 1/60 but 2 billion at 0.001, which is
        // refused. The comparison is made in double, before TargetFrames rounds to an integer that
        // a huge length would not fit.
        const double frames = options.seconds / options.step;
        if (frames > static_cast<double>(GameOptions::MaxFrames)) {
            error = "--seconds " + Number(options.seconds) + " at a step of " + Number(options.step) + " makes " +
                    Number(frames) + " frames; a run has at most " + std::to_string(GameOptions::MaxFrames);
            return false;
        }
    }
    return true;
}

// The headless flag is tested before the display, so it wins even where a display exists. Each
// answer carries its reason as text; GameMain uses only the yes or no.
WindowDecision DecideWindow(const GameOptions& options, const char* display, const char* waylandDisplay) {
    if (options.headless) return {false, "--headless was given"};
    if (!Engine::Platform::HasDisplay(display, waylandDisplay))
        return {false, "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    // With both variables set, DISPLAY is the one named. The Wayland text is built only when
    // display is null or empty, so HasDisplay must have accepted waylandDisplay by then.
    return {true, std::string("the display ") +
                      (display && *display ? "DISPLAY=" + std::string(display)
                                           : "WAYLAND_DISPLAY=" + std::string(waylandDisplay))};
}

} // namespace Qorv
