#pragma once

// The shipped start scene as the program runs it, headless: every layer's components registered
// as the program registers them, the scene loaded from the shipped assets into a world of its own
// over a temporary data folder and a manual clock, stepped 1/60 s a frame until the profile has
// loaded. Input is the headless pointer in screen pixels on the default 1080 x 1920 screen; heard
// hears the UI service from the scene's load on. ShippedScene starts when a test says so (and
// again over the same saves); BasePage starts before each test, with the main tutorial done, on
// the base page.

#include "tests/editions/idle_merge/CanvasTest.h"
#include "tests/editions/idle_merge/NoDailyBonus.h"
#include "tests/editions/idle_merge/ShippedSceneStart.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/player/DataTutorial.h"
#include "data/player/DataTutorials.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace QorvShippedTest {

/// What a start of the shipped scene runs in: the log, the data folder, the clock, the world and
/// the profile of the running start.
class ShippedSceneWorld : public ::testing::Test {
protected:
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    Qorv::ProfileTessarks* profile = nullptr;
};

class ShippedScene : public CanvasTest<ShippedSceneWorld> {
protected:
    ~ShippedScene() override { Quit(); }
    /// The running start quits (and saves) before the error lines are checked.
    void TearDown() override {
        Quit();
        CanvasTest::TearDown();
    }

    /// One start over the saves of the data folder (a running one quits first): the scene, then
    /// frames until the profile has loaded (two seconds at most).
    void Start() {
        Quit();
        world = std::make_unique<Engine::World>();
        profile = LoadShippedScene(*world, [this] { Step(); }, [this] {
            Qorv::ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, &heard);
            BeforeProfile();
        });
        ASSERT_NE(profile, nullptr);
        ASSERT_TRUE(profile->IsLoaded());
        // No daily bonus is due unless a test wants one: its window would stand over the screens
        // the tests are about.
        if (!dailyBonusDue) NoDailyBonusDue(*profile);
    }
    /// Services a test adds to the scene before the profile loads.
    virtual void BeforeProfile() {}

    /// Saves everything, as the program does when it quits (a failure when the save fails), and
    /// ends the world.
    void Quit() {
        if (!world) return;
        if (profile) {
            EXPECT_TRUE(profile->OnApplicationQuit()) << "the quit save";
        }
        Qorv::ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, &heard);
        world.reset();
        profile = nullptr;
    }

    Qorv::DataTutorial& MainTutorial() {
        return *profile->GetDatas<Qorv::DataTutorials>(Qorv::ReferenceType::Tutorials)
                    ->GetItem<Qorv::DataTutorial>("tutorials.main");
    }
    /// The player's resource of that id (a failure without one).
    Qorv::DataResource& Resource(const std::string& id) {
        auto* record =
            profile->GetDatas<Qorv::DataResources>(Qorv::ReferenceType::Resources)->GetItem<Qorv::DataResource>(id);
        EXPECT_NE(record, nullptr) << id;
        return *record;
    }

    /// Leaves the daily bonus as a start finds it (due for a new player).
    bool dailyBonusDue = false;
};

/// The shipped scene started before each test with the main tutorial done, on the base page.
class BasePage : public ShippedScene {
protected:
    void SetUp() override {
        ShippedScene::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
        MainTutorial().SetIsCompleted(true);
        Request({Qorv::Page::Base});
        Step(2);
    }
};

} // namespace QorvShippedTest
