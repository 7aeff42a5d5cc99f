#include "apps/tessarks/GameApp.h"

#include "core/CoreComponents.h"
#include "core/ExtensionsBase.h"
#include "data/profile/ProfileBase.h"
#include "data/DataComponents.h"
#include "services/ads/AdsComponents.h"
#include "services/analytics/AnalyticsComponents.h"
#include "services/notifications/NotificationComponents.h"
#include "services/remote/RemoteSettingsComponents.h"
#include "services/vibration/VibrationComponents.h"
#include "editions/idle_merge/TessarksComponents.h"
#include "engine/Assets.h"
#include "flow/FlowComponents.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#ifndef QORV_ASSET_DIR
#define QORV_ASSET_DIR "assets"
#endif

namespace Qorv {

namespace {

// Counts warnings and errors for the summary and passes every line on to the console.
class CountingSink final : public Engine::ILogSink {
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

bool ParseNumber(const char* text, double& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseCount(const char* text, int64_t& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// Set by SIGINT/SIGTERM: the run stops at the end of the frame and quits as usual, saving.
std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

// What the application's quit means to the services: the profile writes its changed collections.
void QuitServices() {
    if (auto* profile = ExtensionsBase::Instance<ProfileBase>(StaticType::ProfileCommon)) profile->OnApplicationQuit();
}

size_t CountObjects(const std::vector<Engine::SceneObject*>& objects) {
    size_t n = 0;
    for (auto* o : objects) n += 1 + CountObjects(o->Children());
    return n;
}

// Every layer's scene behaviours, under the names the data files give them.
void RegisterComponents() {
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    RegisterCoreComponents();
    RegisterDataComponents();
    RegisterAdsComponents();
    RegisterAnalyticsComponents();
    RegisterNotificationComponents();
    RegisterRemoteSettingsComponents();
    RegisterVibrationComponents();
    RegisterFlowComponents();
    RegisterTessarksComponents();
}

} // namespace

const char* GameUsage() {
    return "usage: tessarks [--frames N | --seconds S] [--step DT] [--data-dir DIR] [--assets DIR] "
           "[--scene NAME]\n";
}

bool ParseGameOptions(int argc, char** argv, GameOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v) return false;
            if (!ParseCount(v, options.frames) || options.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + std::string(v) + "'";
                return false;
            }
            options.seconds = 0.0;
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return false;
            if (!ParseNumber(v, options.seconds) || options.seconds < 0.0) {
                error = "--seconds takes a number of seconds, not '" + std::string(v) + "'";
                return false;
            }
            options.frames = 0;
        } else if (arg == "--step") {
            const char* v = value();
            if (!v) return false;
            if (!ParseNumber(v, options.step) || options.step <= 0.0 || options.step > 1.0) {
                error = "--step takes a frame step between 0 and 1 second, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return false;
            options.dataDir = v;
        } else if (arg == "--assets") {
            const char* v = value();
            if (!v) return false;
            options.assetDir = v;
        } else if (arg == "--scene") {
            const char* v = value();
            if (!v) return false;
            options.scene = v;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

int RunGame(const GameOptions& options) {
    CountingSink sink(Engine::Log::SetSink(nullptr));
    Engine::Log::SetSink(&sink);
    struct RestoreSink {
        Engine::ILogSink* previous;
        ~RestoreSink() { Engine::Log::SetSink(previous); }
    } restoreSink{sink.next};

    Engine::Assets::SetRoot(options.assetDir.empty() ? std::string(QORV_ASSET_DIR) : options.assetDir);
    std::filesystem::path dataDir =
        options.dataDir.empty() ? Engine::Files::DefaultRoot("tessarks") : std::filesystem::path(options.dataDir);
    if (!Engine::Files::SetRoot(dataDir)) {
        Engine::Log::Error("tessarks: the data folder '" + dataDir.string() + "' cannot be used");
        return 1;
    }

    // Stored settings live in the data folder for the whole run and are flushed at the end of every
    // frame in which something changed, and at quit.
    auto previousStore = Engine::Settings::SetCurrent(std::make_unique<Engine::SqliteSettings>());

    RegisterComponents();

    int exitCode = 0;
    int64_t frames = 0;
    double gameSeconds = 0.0;
    size_t objects = 0;
    {
        Engine::World world;
        world.AddHook(Engine::World::Phase::EndOfFrame, [] { Engine::Settings::FlushIfDirty(); });
        auto load = Engine::SceneLoader::LoadSceneByName(world, options.scene);

        const int64_t target =
            options.frames > 0 ? options.frames : static_cast<int64_t>(std::llround(options.seconds / options.step));
        // Loading takes a few frames of its own; a run never ends before its start scene is built.
        const int64_t loadLimit = 600;
        quitRequested = false;
        auto previousInt = std::signal(SIGINT, RequestQuit);
        auto previousTerm = std::signal(SIGTERM, RequestQuit);
        while (!quitRequested && (frames < target || (!load->IsDone() && frames < loadLimit))) {
            world.Step(options.step);
            ++frames;
        }
        std::signal(SIGINT, previousInt);
        std::signal(SIGTERM, previousTerm);
        QuitServices();
        if (!quitRequested && (!load->IsDone() || !load->Succeeded())) {
            Engine::Log::Error("tessarks: the start scene '" + options.scene + "' did not load");
            exitCode = 1;
        }
        gameSeconds = world.GetTime().time;
        objects = CountObjects(world.Roots());
    }
    if (!Engine::Settings::Flush()) exitCode = exitCode ? exitCode : 1;
    Engine::Settings::SetCurrent(std::move(previousStore));

    std::printf("tessarks: %lld frames, %.2f s of game time, %zu objects, %d warnings, %d errors; data in %s\n",
                static_cast<long long>(frames), gameSeconds, objects, sink.warnings, sink.errors,
                Engine::Files::Root().string().c_str());
    return exitCode;
}

} // namespace Qorv
