#include "apps/tessarks/GameSession.h"

#include "core/program/Application.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/Files.h"
#include "data/profile/ProfileBase.h"
#include "devtools/DevtoolsComponents.h"
#include "devtools/ScreenshotMaker.h"
#include "devtools/info/DevelopmentInfo.h"
#if defined(QORV_DEVELOPMENT_BUILD)
#include "devtools/console/RealtimeConsole.h"
#endif
#include "editions/idle_merge/ReferencesContainerTessarks.h"
#include "apps/shipped/ShippedComponents.h"
#include "editions/idle_merge/TessarksDataCheck.h"
#include "engine/Assets.h"
#include "engine/DataFolderLock.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/ILogSink.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/SqliteSettings.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/SdlAudioBackEnd.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#ifndef QORV_ASSET_DIR
#define QORV_ASSET_DIR "assets"
#endif

namespace Qorv {

// Counts warnings and errors for the summary and passes every line on.
class GameSession::CountingSink final : public Engine::ILogSink {
public:
    explicit CountingSink(Engine::ILogSink* next) : next(next) {}
    void Write(const Engine::LogEntry& entry) override {
        if (entry.level == Engine::LogLevel::Warning) ++warnings;
        if (entry.level == Engine::LogLevel::Error) ++errors;
        if (next) next->Write(entry);
    }
    Engine::ILogSink* next;
    int warnings = 0;
    int errors = 0;
};

namespace {

// Set by SIGINT/SIGTERM: the run stops before its next frame and quits as usual, saving.
std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

using SignalHandler = void (*)(int);
SignalHandler previousInt = SIG_DFL;
SignalHandler previousTerm = SIG_DFL;
int signalUsers = 0;

void CatchSignals() {
    if (signalUsers++ > 0) return;
    quitRequested = false;
    previousInt = std::signal(SIGINT, RequestQuit);
    previousTerm = std::signal(SIGTERM, RequestQuit);
}

void ReleaseSignals() {
    if (signalUsers == 0 || --signalUsers > 0) return;
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
}

ProfileBase* Profile() {
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return nullptr;
    return ExtensionsBase::Instance<ProfileBase>(StaticType::ProfileCommon);
}

} // namespace

GameSession::GameSession(GameOptions options) : options(std::move(options)) {}

GameSession::~GameSession() {
    if (started && !quit) Quit();
}

bool GameSession::Start() {
    if (started) return !quit;
    started = true;
    Application::ResetQuit();
    sink = std::make_unique<CountingSink>(Engine::Log::SetSink(nullptr));
    previousSink = sink->next;
    Engine::Log::SetSink(sink.get());

    Engine::Assets::SetRoot(options.assetDir.empty() ? std::string(QORV_ASSET_DIR) : options.assetDir);
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? Engine::Files::DefaultRoot("tessarks") : std::filesystem::path(options.dataDir);
    if (!Engine::Files::SetRoot(dataDir)) {
        Engine::Log::Error("tessarks: the data folder '" + dataDir.string() + "' cannot be used");
        result.status = ExitFailed;
        Quit();
        return false;
    }
    if (!TakeDataFolder()) {
        result.status = ExitFailed;
        Quit();
        return false;
    }

    // Stored settings live in the data folder for the whole run and are flushed at the end of every
    // frame in which something changed, and at quit.
    previousStore = Engine::Settings::SetCurrent(std::make_unique<Engine::SqliteSettings>());
    storeInstalled = true;

    // Before the world: the canvases are scaled to the window's screen from their first frame.
    if (options.window) OpenWindow();

    if (options.gameClock) InstallGameClock();
    RegisterShippedGameComponents();
    RegisterDevtoolsComponents();
    world = std::make_unique<Engine::World>();
    world->AddHook(Engine::World::Phase::EndOfFrame, [] { Engine::Settings::FlushIfDirty(); });
    // The developer tools, before the scene: the services that take the console's commands find it
    // when they start.
    Engine::SceneObject* tools = world->CreateObject("DevTools");
    tools->SetSurvivesSceneLoad(true);
    // The build's version and platform; in development builds F8 to F11 show its figures.
    tools->AddComponent<DevelopmentInfo>()->SetInfos({});
    // F3 saves what the window shows.
    if (window) tools->AddComponent<ScreenshotMaker>();
#if defined(QORV_DEVELOPMENT_BUILD)
    // The back-quote key opens the console; a release build has none.
    tools->AddComponent<RealtimeConsole>();
#endif
    load = Engine::SceneLoader::LoadSceneByName(*world, options.scene);
    target = options.TargetFrames();
    CatchSignals();
    return true;
}

bool GameSession::TakeDataFolder() {
    folderLock = std::make_unique<Engine::DataFolderLock>();
    std::string why;
    if (!folderLock->Acquire(Engine::Files::Root(), why)) {
        Engine::Log::Error("tessarks: " + why + "; this run does not start and changes nothing");
        return false;
    }
    // A save set whose journal was written is finished before anything reads or saves: the files
    // are then all of one save. The lines before this one name the file that is stuck and why.
    if (!Engine::FileSet::Recover(Files::JournalPath, {})) {
        Engine::Log::Error("tessarks: an unfinished save in '" + Engine::Files::Root().string() +
                           "' cannot be finished; the game does not start on this folder");
        return false;
    }
    return true;
}

void GameSession::NotePlayer() {
    if (playerNoted || !ExtensionsBase::Exists(StaticType::Files)) return;
    auto* files = ExtensionsBase::Instance<Qorv::Files>(StaticType::Files);
    if (!files) return;
    // Nothing is saved before the profile has loaded, and it loads after the file store is up: what
    // is on disk now is what the player had before this run.
    playerNoted = true;
    for (const FileSettings& entry : files->settings)
        if (!entry.path.empty() && Engine::Files::Exists(entry.path)) newPlayer = false;
}

void GameSession::InstallGameClock() {
    previousClock = Engine::WallClock::Source();
    clockStart = Engine::WallClock::Now();
    gameClockNow = clockStart;
    clockInstalled = true;
    // Game time is the world's unscaled time (the time scale slows the game, not its calendar);
    // while the world is being made or destroyed the last reading stands.
    Engine::WallClock::SetSource([this] {
        if (world) gameClockNow = clockStart + world->GetTime().unscaledTime;
        return gameClockNow;
    });
}

void GameSession::OpenWindow() {
    Engine::Desktop::WindowOptions windowOptions;
    // The start scene names what runs: Tessarks, or the kids' Wumpe.
    windowOptions.title = options.scene;
    windowOptions.settings = Engine::Desktop::WindowSettings::Load(Engine::Settings::Current());
    std::string why;
    window = Engine::Desktop::DesktopPlatform::Open(windowOptions, why);
    if (!window) {
        Engine::Log::Warning("tessarks: no window (" + why + "); running headless");
        return;
    }
    Engine::Platform::Platform::SetCurrent(window.get());

    // ---- The sound back end ----
    // Sounds play through SDL2_mixer in a window; without a sound device they play silently on
    // the game clock (SelectSdlAudio says which, in one line).
    Engine::Audio::SelectSdlAudio();
}

void GameSession::CloseWindow() {
    if (!window) return;
    window->CurrentSettings().Save(Engine::Settings::Current());
}

bool GameSession::LengthReached() const {
    if (!window) return result.frames >= target;
    if (!options.lengthGiven) return false;
    // A length in seconds of a window whose frames step by their own time is counted in game time.
    if (options.frames == 0 && !options.stepGiven) return world->GetTime().unscaledTime + Engine::TimeEpsilon >= options.seconds;
    return result.frames >= target;
}

bool GameSession::Step() {
    if (!world || quit) return false;
    if (window) window->PollEvents();
    // The player confirmed the exit question, closed the window or the process was signalled.
    if (quitRequested || Application::QuitRequested() || (window && window->QuitRequested())) {
        interrupted = true;
        return false;
    }
    // Loading takes a few frames of its own; a run never ends before its start scene is built.
    if (LengthReached() && (load->IsDone() || result.frames >= SceneLoadFrames)) return false;
    double step = options.step;
    if (window && !options.stepGiven && nextStep > 0.0) step = std::clamp(nextStep, MinWindowStep, MaxWindowStep);
    world->Step(step);
    ++result.frames;
    NotePlayer();
    if (window) {
        window->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        nextStep = window->WaitForNextFrame();
    }
    return true;
}

void GameSession::SaveProfile(std::vector<std::string>& unsaved) {
    // The profile saves nothing while it loads (half-loaded collections must not replace the
    // player's files), so a short or interrupted run lets the load finish first.
    for (int64_t extra = 0; extra < QuitLoadFrames; ++extra) {
        ProfileBase* profile = Profile();
        if (!profile || profile->IsLoaded()) break;
        world->Step(options.step);
        ++result.frames;
        NotePlayer();
    }
    ProfileBase* profile = Profile();
    if (!profile) return;
    if (!profile->IsLoaded()) {
        Engine::Log::Error("tessarks: the profile did not finish loading within " + std::to_string(QuitLoadFrames) +
                           " frames; nothing of this run is saved");
        unsaved.push_back("the player's progress (the profile did not finish loading)");
        return;
    }
    if (profile->OnApplicationQuit()) return;
    // Named by their files where the file store knows them, so that a person can look for them.
    auto* files = ExtensionsBase::Exists(StaticType::Files) ? ExtensionsBase::Instance<Qorv::Files>(StaticType::Files)
                                                            : nullptr;
    auto name = [files](ReferenceType type) {
        if (files)
            for (const FileSettings& entry : files->settings)
                if (entry.referenceType == type && !entry.path.empty()) return entry.path;
        return ToString(type);
    };
    std::string names;
    size_t count = 0;
    for (DataCollection* collection : profile->Collections()) {
        if (!collection->Changed()) continue;
        names += (count++ ? ", " : "") + name(collection->ReferenceType());
    }
    unsaved.push_back(Plural(static_cast<int64_t>(count), "player file", "player files") + " (" + names + ")");
}

const GameResult& GameSession::Quit() {
    if (quit) return result;
    quit = true;
    std::vector<std::string> unsaved;
    if (world) {
        SaveProfile(unsaved);
        if (!interrupted && (!load->IsDone() || !load->Succeeded())) {
            Engine::Log::Error("tessarks: the start scene '" + options.scene + "' did not load");
            result.status = ExitFailed;
        }
        // The designer data's broken invariants, reported after the run while it is still loaded:
        // a game that plays on broken data must not pass for a good run.
        // They are the shipped edition's: a scene of another edition (--scene Wumpe) has its own data.
        const bool shippedData = ExtensionsBase::Exists(StaticType::ReferencesContainer) &&
                                 dynamic_cast<ReferencesContainerTessarks*>(
                                     ExtensionsBase::Instance(StaticType::ReferencesContainer)) != nullptr;
        if (load->IsDone() && load->Succeeded() && shippedData) {
            const std::vector<std::string> broken = CheckTessarksData();
            for (const std::string& line : broken) Engine::Log::Error("tessarks: designer data: " + line);
            if (!broken.empty()) result.status = ExitFailed;
        }
        result.figures = ReadGameFigures(newPlayer, shippedData);
        result.gameSeconds = world->GetTime().time;
        load.reset();
        world.reset();
        if (clockInstalled) {
            Engine::WallClock::SetSource(std::move(previousClock));
            clockInstalled = false;
        }
        // Kept until here: a signal during the quit save must not end the process half way.
        ReleaseSignals();
    } else {
        result.figures.dataFolder = Engine::Files::Root().string();
    }
    if (storeInstalled) {
        // The window's place is a stored setting: written with the rest.
        CloseWindow();
        if (!Engine::Settings::Flush()) unsaved.push_back("the stored settings (settings.db)");
        // The database store goes here (it tries what is still pending once more).
        Engine::Settings::SetCurrent(std::move(previousStore));
        storeInstalled = false;
    }
    // Closed only now: the player sees the game until everything is saved. The sound device goes
    // first, while SDL is still up.
    if (window) Engine::Audio::AudioBackEnd::Select(nullptr);
    window.reset();
    if (!unsaved.empty()) {
        result.status = ExitFailed;
        result.notSaved = "tessarks: NOT SAVED to " + Engine::Files::Root().string() + ": ";
        for (size_t i = 0; i < unsaved.size(); ++i) result.notSaved += (i ? "; " : "") + unsaved[i];
    }
    // Last: nothing of this run writes to the folder after this.
    folderLock.reset();
    if (sink) {
        result.warnings = sink->warnings;
        result.errors = sink->errors;
        Engine::Log::SetSink(previousSink);
        sink.reset();
    }

    char head[96];
    std::snprintf(head, sizeof head, "tessarks: %lld frames, %.2f s of game time; ",
                  static_cast<long long>(result.frames), result.gameSeconds);
    result.summary.clear();
    result.summary.push_back(head + Plural(result.warnings, "warning", "warnings") + ", " +
                             Plural(result.errors, "error", "errors"));
    for (std::string& line : DescribeGameFigures(result.figures)) result.summary.push_back("  " + std::move(line));
    return result;
}

} // namespace Qorv
