#pragma once

// The shipped start scene as the program runs it, headless: every layer's components registered
// as the program registers them, the scene loaded from the shipped assets into a world of its own
// over a temporary data folder and a manual clock, stepped 1/60 s a frame until the profile has
// loaded. Input is the headless pointer in screen pixels on the default 1080 x 1920 screen.

#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/Page.h"
#include "core/ReferenceType.h"
#include "core/StaticType.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "editions/idle_merge/ShippedComponents.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/editions/idle_merge/NoDailyBonus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace QorvShippedTest {

class ShippedScene : public ::testing::Test {
protected:
    /// Frames are 1/60 s.
    static constexpr double Frame = 1.0 / 60.0;

    ShippedScene() : previousAssets(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(QORV_SOURCE_DIR) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Input::Headless().Reset();
        Qorv::RegisterShippedGameComponents();
    }
    ~ShippedScene() override {
        Quit();
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }

    void TearDown() override { Quit(); }

    /// One start over the saves of the data folder (a running one quits first): the scene, then
    /// frames until the profile has loaded (two seconds at most).
    void Start() {
        Quit();
        world = std::make_unique<Engine::World>();
        Engine::SceneLoader::LoadScene(*world, "scenes/Tessarks.json");
        SceneLoaded();
        profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon);
        ASSERT_NE(profile, nullptr);
        for (int i = 0; i < 120 && !profile->IsLoaded(); ++i) Step();
        ASSERT_TRUE(profile->IsLoaded());
        // No daily bonus is due unless a test wants one: its window would stand over the screens
        // the tests are about.
        if (!dailyBonusDue) NoDailyBonusDue(*profile);
    }
    /// Runs right after the scene is loaded, before the profile is looked for.
    virtual void SceneLoaded() {}

    /// Saves everything, as the program does when it quits, and ends the world.
    void Quit() {
        if (!world) return;
        if (profile) profile->OnApplicationQuit();
        world.reset();
        profile = nullptr;
    }

    /// Steps frames; the clock moves with them when clockFollowsFrames is set.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (clockFollowsFrames) clock.Advance(Frame);
            world->Step(Frame);
        }
    }

    /// Asks the UI service for a page, as the buttons do.
    static void RequestPage(const Qorv::MessageParameters& parameters) {
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, parameters);
    }

    Qorv::DataTutorial& MainTutorial() {
        return *profile->GetDatas<Qorv::DataTutorials>(Qorv::ReferenceType::Tutorials)
                    ->GetItem<Qorv::DataTutorial>("tutorials.main");
    }

    /// The first T under the world's roots (inactive objects too when asked), or nullptr.
    template <class T>
    T* Find(bool includeInactive = false) {
        for (Engine::SceneObject* root : world->Roots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    /// The centre of an object on the screen, in pixels.
    static glm::vec2 Centre(Engine::SceneObject* object) {
        return Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
    }
    /// The pointer goes down on an object's centre, a frame passes, and it goes up.
    void Tap(Engine::SceneObject* object) {
        const glm::vec2 at = Centre(object);
        Engine::UI::Input::Headless().Down(at);
        Step();
        Engine::UI::Input::Headless().Up(at);
    }
    /// The pointer goes down at from, moves a little, then to to, a frame a move, and goes up.
    void Drag(glm::vec2 from, glm::vec2 to) {
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(from);
        Step();
        pointer.Move(from + glm::vec2(30.0f, 30.0f));
        Step();
        pointer.Move(to);
        Step();
        pointer.Up(to);
    }

    /// Fails on every error line logged so far.
    void ExpectNoErrorLines() const {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    /// Step advances the clock by a frame before each frame.
    bool clockFollowsFrames = false;
    /// Leaves the daily bonus as a start finds it (due for a new player).
    bool dailyBonusDue = false;
    std::unique_ptr<Engine::World> world;
    Qorv::ProfileTessarks* profile = nullptr;

private:
    std::filesystem::path previousAssets;
};

} // namespace QorvShippedTest
