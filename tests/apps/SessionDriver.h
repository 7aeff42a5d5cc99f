#pragma once

// A scripted player of the program: one GameSession of the shipped scene over a data folder of
// the test's, played through the canvas with the headless pointer only. The driver taps an object
// by its path below the UI root, drags one object onto another and steps game seconds (the wall
// clock moves with the frames); it reads the game's state only to wait for it and to check it.
// The process's random source is seeded by the driver, so that a session plays the same way on
// every run (the floating bonuses' times, the boxes' contents, the roulette's stop).
// Quitting saves as the program does at quit; a new Start over the same folder is a restart.

#include "apps/tessarks/GameSession.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/registry/StaticType.h"
#include "data/profile/ProfileBase.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/KeyCode.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdsContainer.h"
#include "services/ads/AdsIronSource.h"
#include "services/ads/AdsMediationSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include "tests/support/SourceDir.h"

namespace QorvSessionTest {

/// Plays the program headless over one data folder, one run (Start .. Quit) at a time.
class SessionDriver {
public:
    /// The frame step of the program (its default, 60 frames a second).
    static constexpr double FrameTime = 1.0 / 60.0;
    /// Most frames Start waits for the profile to load.
    static constexpr int LoadFrames = 600;
    /// The seed of the random source for a session.
    static constexpr uint64_t RandomSeed = 20261228;

    /// A driver over dataDir with the shipped assets; the wall clock is the test's.
    SessionDriver(std::filesystem::path dataDir, Engine::ManualClock& clock) : dataDir(std::move(dataDir)), clock(clock) {
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Screen::Headless().SetSize(1080, 1920);
        Engine::UI::Input::Headless().Reset();
        Engine::Random::Seed(RandomSeed);
    }
    ~SessionDriver() {
        session.reset();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
    }
    SessionDriver(const SessionDriver&) = delete;
    SessionDriver& operator=(const SessionDriver&) = delete;

    /// Run once the start scene's services exist and before the profile has loaded (the ads of a
    /// test are added there: services started later would not hear the profile load).
    std::function<void(Engine::World&)> beforeProfileLoads;
    /// Run in a window (the window build) instead of headless; the window's frames step by the
    /// fixed step as well.
    bool window = false;
    /// The start scene ("scenes/<scene>.json").
    std::string scene = "Tessarks";

    /// Starts a run and steps until the profile has loaded; false (a test failure) when it does not.
    bool Start() {
        Qorv::GameOptions options;
        options.headless = !window;
        options.window = window;
        options.stepGiven = window;
        options.scene = scene;
        options.frames = Qorv::GameOptions::MaxFrames;
        options.lengthGiven = true;
        options.dataDir = dataDir.string();
        options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
        session = std::make_unique<Qorv::GameSession>(options);
        if (!session->Start()) {
            ADD_FAILURE() << "the session did not start over " << dataDir;
            return false;
        }
        bool added = !beforeProfileLoads;
        for (int i = 0; i < LoadFrames; ++i) {
            if (!added && Qorv::ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)) {
                beforeProfileLoads(*session->World());
                added = true;
            }
            Frame();
            Qorv::ProfileBase* profile = Profile();
            if (added && profile && profile->IsLoaded()) return true;
        }
        ADD_FAILURE() << "the profile did not load within " << LoadFrames << " frames";
        return false;
    }

    /// Quits the run as the program does (the profile saves, the stored settings flush).
    Qorv::GameResult Quit() {
        Engine::UI::Input::Headless().Reset();
        Qorv::GameResult result = session->Quit();
        session.reset();
        return result;
    }

    /// Steps one frame; the wall clock moves by the frame's time first.
    void Frame() {
        clock.Advance(FrameTime);
        if (!session->Step()) ADD_FAILURE() << "the session stopped stepping";
    }
    /// Steps the game seconds given, frame by frame.
    void Step(double seconds) {
        const int64_t frames = static_cast<int64_t>(std::llround(seconds / FrameTime));
        for (int64_t i = 0; i < frames; ++i) Frame();
    }
    /// Steps frames until done() holds, at most the seconds given; whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds; t += FrameTime) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    /// The UI root (the page router's object), or nullptr.
    static Engine::SceneObject* UIRoot() {
        if (!Qorv::ExtensionsBase::Exists(Qorv::StaticType::UI)) return nullptr;
        auto* ui = Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI);
        return ui ? ui->Root() : nullptr;
    }
    /// The object at a path below the UI root ("Hud/FastBuy"), or nullptr.
    static Engine::SceneObject* At(std::string_view path) {
        Engine::SceneObject* root = UIRoot();
        return root ? root->Find(path) : nullptr;
    }
    /// The first object of that name anywhere below the UI root, or nullptr.
    static Engine::SceneObject* Named(std::string_view name) {
        Engine::SceneObject* root = UIRoot();
        return root ? Qorv::ExtensionMethods::FindRecursively(root, name) : nullptr;
    }
    /// The centre of an object's rectangle on the screen.
    static glm::vec2 Centre(Engine::SceneObject* object) {
        Engine::UI::RectTransform* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr;
        return rect ? rect->ScreenRect().Center() : glm::vec2(-1.0f);
    }

    /// Taps the object at a path below the UI root: the pointer goes down on its centre, up a frame
    /// later, and the press tween of a button is given its time. False (a test failure) when there
    /// is no such object, or when it is not what the pointer would hit there (hidden, or covered by
    /// a window: the failure names what lies on top, and nothing is tapped).
    bool Tap(std::string_view path) {
        Engine::SceneObject* object = At(path);
        if (!object) {
            ADD_FAILURE() << "nothing to tap at '" << path << "'";
            return false;
        }
        return Tap(object);
    }
    bool Tap(Engine::SceneObject* object) {
        if (!object) {
            ADD_FAILURE() << "nothing to tap";
            return false;
        }
        const glm::vec2 at = Centre(object);
        Engine::SceneObject* hit = TopAt(at);
        if (!Below(hit, object)) {
            ADD_FAILURE() << "'" << object->Name() << "' cannot be tapped: "
                          << (object->ActiveInHierarchy() ? "it is covered by '" + (hit ? hit->Name() : "nothing") + "'"
                                                          : std::string("it is not on the screen"));
            return false;
        }
        PointerDown(at);
        Frame();
        PointerUp(at);
        Step(PressSeconds);
        return true;
    }

    /// Presses the back key for a frame (Escape in a window, the named button "Cancel" headless).
    void PressBack() {
        if (Engine::Desktop::DesktopPlatform* platform = session ? session->Window() : nullptr) {
            platform->Input().KeyDown(Engine::Platform::KeyCode::Escape);
            Frame();
            platform->Input().KeyUp(Engine::Platform::KeyCode::Escape);
        } else {
            Engine::UI::Input::Headless().Press("Cancel");
            Frame();
            Engine::UI::Input::Headless().Release("Cancel");
        }
        Frame();
    }

    /// The topmost raycast target at a screen point, or nullptr.
    static Engine::SceneObject* TopAt(glm::vec2 at) {
        Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current();
        return canvases ? canvases->RaycastTop(at).object.Get() : nullptr;
    }
    /// Whether hit is the object or lies below it.
    static bool Below(const Engine::SceneObject* hit, const Engine::SceneObject* object) {
        for (; hit; hit = hit->Parent())
            if (hit == object) return true;
        return false;
    }

    /// Drags from one object onto another: down on the first, past the drag threshold, over the
    /// second and up there. False (a test failure) when one of them is missing.
    bool Drag(Engine::SceneObject* from, Engine::SceneObject* to) {
        if (!from || !to) {
            ADD_FAILURE() << "a drag needs both ends";
            return false;
        }
        const glm::vec2 start = Centre(from);
        const glm::vec2 end = Centre(to);
        PointerDown(start);
        Frame();
        PointerMove(start + glm::vec2(30.0f, 30.0f));
        Frame();
        PointerMove(end);
        Frame();
        PointerUp(end);
        Frame();
        return true;
    }
    bool Drag(std::string_view from, std::string_view to) { return Drag(At(from), At(to)); }

    /// The running session, or nullptr.
    Qorv::GameSession* Session() const { return session.get(); }
    /// The world of the running session, or nullptr.
    Engine::World* World() const { return session ? session->World() : nullptr; }
    /// The profile service, or nullptr.
    static Qorv::ProfileBase* Profile() {
        if (!Qorv::ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)) return nullptr;
        return Qorv::ExtensionsBase::Instance<Qorv::ProfileBase>(Qorv::StaticType::ProfileCommon);
    }

    /// A saved file of the data folder, parsed; nullopt (a test failure) when it cannot be read.
    std::optional<Engine::Value> ReadSaved(const std::string& relative) const {
        std::ifstream in(dataDir / relative, std::ios::binary);
        if (!in) {
            ADD_FAILURE() << "no saved file " << relative;
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        std::optional<Engine::Value> value = Engine::Json::Parse(text.str(), &error);
        if (!value) ADD_FAILURE() << relative << ": " << error;
        return value;
    }

private:
    // The pointer of the run: the window's mouse in a window, the headless pointer otherwise.
    void PointerDown(glm::vec2 at) {
        if (Engine::Desktop::DesktopPlatform* platform = session ? session->Window() : nullptr) {
            platform->Input().MouseMove(at);
            platform->Input().MouseDown(at, Engine::UI::PointerButton::Left);
        } else {
            Engine::UI::Input::Headless().Down(at);
        }
    }
    void PointerMove(glm::vec2 at) {
        if (Engine::Desktop::DesktopPlatform* platform = session ? session->Window() : nullptr) platform->Input().MouseMove(at);
        else Engine::UI::Input::Headless().Move(at);
    }
    void PointerUp(glm::vec2 at) {
        if (Engine::Desktop::DesktopPlatform* platform = session ? session->Window() : nullptr)
            platform->Input().MouseUp(at, Engine::UI::PointerButton::Left);
        else Engine::UI::Input::Headless().Up(at);
    }

    // A button acts when its press tween ends (0.04 s each way); a few frames more for its action.
    static constexpr double PressSeconds = 0.2;

    std::filesystem::path dataDir;
    Engine::ManualClock& clock;
    std::unique_ptr<Qorv::GameSession> session;
};

/// The record of that id in a saved collection file ({"items": [...]}), or nullptr.
inline const Engine::ValueDict* SavedRecord(const std::optional<Engine::Value>& file, const std::string& id) {
    const Engine::ValueDict* root = file ? file->AsDict() : nullptr;
    const Engine::Value* items = root ? root->Find("items") : nullptr;
    if (!items || !items->AsList()) return nullptr;
    for (const Engine::Value& item : *items->AsList()) {
        const Engine::ValueDict* record = item.AsDict();
        const Engine::Value* recordId = record ? record->Find("refId") : nullptr;
        if (recordId && recordId->AsText() && *recordId->AsText() == id) return record;
    }
    return nullptr;
}

/// A rewarded-video service made from designer data (for beforeProfileLoads): the mediation with one
/// provider whose local videos are switched on, for the placements given; each video is over after
/// half a second (unscaled time) and counts as watched. The row counts and orders by the default
/// records ("longs.adsengine...") that the shipped data does not hold: an error line names each.
inline void AddLocalVideos(Engine::World& world, std::initializer_list<const char*> placements) {
    auto* provider = world.CreateObject("AdsIronSource")->AddComponent<Qorv::AdsIronSource>();
    std::string list;
    for (const char* placement : placements)
        list += std::string(list.empty() ? "" : ",") + R"({"placementId": ")" + placement +
                R"(", "type": 0, "logicType": 4})";
    std::string error;
    std::optional<Engine::Value> designer = Engine::Json::Parse(
        R"({"placementsList": [)" + list + R"(], "localRewarded": {"enabled": true, "delay": 0.5, "result": true}})",
        &error);
    ASSERT_TRUE(designer) << error;
    EXPECT_EQ(Engine::ReadFields(*provider, *designer->AsDict()), 0u);
    auto* mediation = world.CreateObject("Ads")->AddComponent<Qorv::AdsContainer>();
    Qorv::AdsMediationSettings row;
    row.name = "local";
    row.staticType = Qorv::StaticType::AdsIronSource;
    mediation->SetAdvertisements({row});
}

} // namespace QorvSessionTest
