#pragma once

#include "apps/tessarks/GameOptions.h"
#include "apps/tessarks/GameResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class DataFolderLock;
class ILogSink;
class ISettingsStore;
class SceneLoadOperation;
class World;
} // namespace Engine

namespace Engine::Desktop {
class DesktopPlatform;
} // namespace Engine::Desktop

namespace Qorv {

/// One run in its phases: Start sets up the data folder, the stored settings, the window (when
/// options.window) and the start scene; Step steps one frame; Quit lets the profile finish
/// loading, saves it, stores the window's place, flushes the stored settings, closes the window and
/// reads the summary. The program runs them in a row (RunGame); tests step in between.
///
/// In a window a frame is: take the window's events, step the world, paint the canvas, wait for
/// the display. Frames step by the time they take (from 1 ms to a quarter of a second), or by
/// --step when it was given; the run lasts until the window is closed (which quits as SIGTERM
/// does, saving), or --frames or --seconds of game time when given. A window that cannot open is
/// reported with the reason and the run goes on headless.
class GameSession {
public:
    /// Frames the profile is given at quit to finish its start-up load before it is saved.
    static constexpr int64_t QuitLoadFrames = 600;
    /// Frames the start scene is given to load, whatever the length of the run.
    static constexpr int64_t SceneLoadFrames = 600;

    explicit GameSession(GameOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// False (logged) when the data folder cannot be used (another program runs on it, or a save
    /// set left unfinished cannot be finished); the run is then over and no file was changed.
    bool Start();
    /// Steps one frame; false, without stepping, once the run has its length or a quit was asked
    /// for (SIGINT, SIGTERM).
    bool Step();
    /// Ends the run (once; later calls give the same result). Nothing is printed.
    const GameResult& Quit();

    /// The world while the run goes, else nullptr.
    Engine::World* World() const { return world.get(); }
    /// The window while the run has one, else nullptr.
    Engine::Desktop::DesktopPlatform* Window() const { return window.get(); }

    /// Longest and shortest step of a window's frame, in seconds: a stalled frame (a dragged
    /// window, a debugger) does not leap the game forward.
    static constexpr double MaxWindowStep = 0.25;
    static constexpr double MinWindowStep = 0.001;

private:
    class CountingSink;

    // Locks the data folder and finishes a save set left unfinished; false (logged) when either fails.
    bool TakeDataFolder();
    // Notes whether the player had saved data, once the file store is up and before anything saved.
    void NotePlayer();
    // Saves the profile at quit; what could not be written goes to result.notSaved.
    void SaveProfile(std::vector<std::string>& unsaved);
    // --game-clock: the wall clock reads the real start plus the game time stepped.
    void InstallGameClock();
    // Opens the window of options.window, or says why not; the run is headless then.
    void OpenWindow();
    // Stores the window's place and closes it.
    void CloseWindow();
    // True once the run has the length it was asked for.
    bool LengthReached() const;

    GameOptions options;
    // Held from the start to the end of the quit: one program per data folder.
    std::unique_ptr<Engine::DataFolderLock> folderLock;
    std::unique_ptr<CountingSink> sink;
    Engine::ILogSink* previousSink = nullptr;
    std::unique_ptr<Engine::ISettingsStore> previousStore;
    bool storeInstalled = false;
    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    // The step of the next window frame: the time the last one took.
    double nextStep = 0.0;
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::SceneLoadOperation> load;
    // --game-clock: the wall clock's source before the run, and the game clock's reading (the
    // real time at the start plus the game time stepped since).
    std::function<double()> previousClock;
    bool clockInstalled = false;
    double clockStart = 0.0;
    double gameClockNow = 0.0;
    int64_t target = 0;
    bool started = false;
    bool quit = false;
    bool interrupted = false;
    bool playerNoted = false;
    bool newPlayer = true;
    GameResult result;
};

} // namespace Qorv
