#pragma once

// The kids' scene as the program runs it with --scene Wumpe, headless: every component
// registered as the program registers them, the scene loaded from the assets into a world of its
// own over a temporary data folder, stepped 1/60 s a frame until the profile has loaded, past the
// privacy consent and onto the map. An analytics recorder stands in for the analytics service.

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "devtools/DevtoolsComponents.h"
#include "apps/shipped/ShippedComponents.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/DataLocations.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ProfileZivida.h"
#include "editions/kids/ReferencesContainerWumpe.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace QorvKidsTest {

/// Every level type of a location but the bonus, in the level order.
inline const std::vector<Qorv::ZIVIDA::LevelType> AllButBonus{
    Qorv::ZIVIDA::LevelType::ColorSorting, Qorv::ZIVIDA::LevelType::Coloring,     Qorv::ZIVIDA::LevelType::Memorize,
    Qorv::ZIVIDA::LevelType::Puzzle,       Qorv::ZIVIDA::LevelType::TypeSorting,  Qorv::ZIVIDA::LevelType::ShapeSorting,
    Qorv::ZIVIDA::LevelType::AmountSorting, Qorv::ZIVIDA::LevelType::SizeSorting};

/// Records every analytics event (registered as the analytics service).
class AnalyticsRecorder : public Qorv::StaticBehaviour, public Qorv::IAnalitycs {
public:
    struct Event {
        std::string name;
        Engine::ValueDict parameters;
    };
    std::vector<Event> events;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Analitycs; }
    void SendEvent(std::string_view eventName, const Engine::ValueDict& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
};

class WumpeScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    WumpeScene() : previousAssets(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Input::Headless().Reset();
        Qorv::RegisterShippedGameComponents();
        Qorv::RegisterDevtoolsComponents();
    }
    ~WumpeScene() override {
        Quit();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }
    void TearDown() override { Quit(); }

    /// The scene, then frames until the profile has loaded; with agree, the consent is given and
    /// the map shows.
    void Start(bool agree = true) {
        Quit();
        world = std::make_unique<Engine::World>();
        Engine::SceneLoader::LoadScene(*world, "scenes/Wumpe.json");
        analytics = world->CreateObject("Analytics")->AddComponent<AnalyticsRecorder>();
        if (beforeFirstFrame) beforeFirstFrame();
        profile = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
        Step(2);
        if (agree && Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI)->CurrentPage() != Qorv::Page::Base) {
            Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, {});
            Step(2);
        }
    }

    void Quit() {
        if (!world) return;
        if (profile) profile->OnApplicationQuit();
        world.reset();
        profile = nullptr;
        analytics = nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(Frame);
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

    Qorv::ZIVIDA::GameManagerWumpe* Manager() const {
        return Qorv::ZIVIDA::GameManagerWumpe::Find();
    }
    Qorv::ZIVIDA::DataLocations& Locations() { return profile->Locations(); }
    Qorv::ZIVIDA::DataLocation* Location(int index) { return Locations().At(index); }

    /// The first T under the world's roots (inactive objects too when asked), or nullptr.
    template <class T>
    T* Find(bool includeInactive = false) {
        for (Engine::SceneObject* root : world->Roots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    static void ToUI(Qorv::Message message, const Qorv::MessageParameters& parameters = {}) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
    }
    /// Into a location's level select, as its icon does once the curtain has closed.
    void Enter(int index) {
        ToUI(Qorv::Message::RequestPage, Qorv::MessageParameters(Qorv::Page::GameMode, Location(index)));
        Step(2);
    }

    static glm::vec2 Centre(Engine::SceneObject* object) {
        return Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
    }
    /// Down and up on the object's centre, once nothing covers it there (a victory's balloons fly
    /// past the navigation's buttons): a child waits for the balloon to go by. After 3 s it taps
    /// whatever lies on top.
    void Tap(Engine::SceneObject* object) {
        const glm::vec2 at = Centre(object);
        // A balloon that flies in between the press and the release takes the release: the tap
        // is tried again, as a child would.
        for (int attempt = 0; attempt < 5; ++attempt) {
            for (int frame = 0; frame < static_cast<int>(3.0 / Frame) && !OnTop(object, at); ++frame) Step();
            Engine::UI::Input::Headless().Down(at);
            Step();
            const bool held = OnTop(object, at);
            Engine::UI::Input::Headless().Up(at);
            Step();
            if (held) return;
        }
    }

    static bool OnTop(const Engine::SceneObject* object, glm::vec2 at) {
        Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current();
        for (const Engine::SceneObject* hit = canvases ? canvases->RaycastTop(at).object.Get() : nullptr; hit;
             hit = hit->Parent())
            if (hit == object) return true;
        return false;
    }

    void ExpectNoErrorLines() const {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text << " (" << entry.context << ")";
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    Qorv::ZIVIDA::ProfileZivida* profile = nullptr;
    AnalyticsRecorder* analytics = nullptr;
    /// Runs right after the scene is loaded, before the first frame.
    std::function<void()> beforeFirstFrame;

private:
    std::filesystem::path previousAssets;
};

} // namespace QorvKidsTest
