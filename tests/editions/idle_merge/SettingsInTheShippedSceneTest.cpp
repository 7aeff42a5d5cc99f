// The options in the shipped start scene: a first start takes the designer defaults and the
// mixer hears them, the menu strip's settings button opens the settings window with a row for
// every option of its tab, an edit reaches the mixer at once and OK stores it, the back key
// cancels an edit and leaves the page, on the base page it asks the exit question whose "yes"
// quits, the sound switch silences the sounds, and the next start applies the stored volume.

#include "tests/editions/idle_merge/ShippedSceneLookups.h"

#include "content/audio/Sounds.h"
#include "core/program/Application.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IGameStateHandler.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/OptionType.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "data/player/DataBool.h"
#include "data/profile/Saves.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "apps/shipped/ShippedComponents.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/dialogs/WindowApplyExit.h"
#include "ui/options/Options.h"
#include "ui/options/SettingGroup.h"
#include "ui/options/WindowSettings.h"

#include "tests/editions/idle_merge/NoDailyBonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;

constexpr double FrameTime = 1.0 / 60.0;

using QorvEditionTest::FindComponent;
using QorvEditionTest::FindNamed;

class SettingsInTheShippedScene : public ::testing::Test {
protected:
    SettingsInTheShippedScene() : previousSettings(Engine::Settings::SetCurrent(nullptr)) {
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Input::Headless().Reset();
        Saves::ResetInstance();
        Application::ResetQuit();
        RegisterShippedGameComponents();
    }
    ~SettingsInTheShippedScene() override {
        Engine::UI::Input::Headless().Reset();
        Saves::ResetInstance();
        Application::ResetQuit();
        Engine::Settings::SetCurrent(std::move(previousSettings));
        Engine::Assets::SetRoot(previousAssets);
    }

    // Loads the scene, waits for the profile and goes to the base page.
    ProfileTessarks& Start(Engine::World& world) {
        Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
        auto* profile = ExtensionsBase::Instance<ProfileTessarks>(StaticType::ProfileCommon);
        EXPECT_NE(profile, nullptr);
        for (int i = 0; i < 120 && profile && !profile->IsLoaded(); ++i) world.Step(FrameTime);
        EXPECT_TRUE(profile && profile->IsLoaded());
        if (profile) QorvShippedTest::NoDailyBonusDue(*profile);
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Base));
        Steps(world, 2);
        return *profile;
    }

    static void Steps(Engine::World& world, int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FrameTime);
    }

    // Presses and releases the pointer on an object, then lets the press tween end.
    static void Click(Engine::World& world, Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        const glm::vec2 at = Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
        auto& pointer = Engine::UI::Input::Headless();
        pointer.Down(at);
        world.Step(FrameTime);
        pointer.Up(at);
        Steps(world, 10);
    }

    static void PressBack(Engine::World& world) {
        Engine::UI::Input::Headless().Press("Cancel");
        world.Step(FrameTime);
        Engine::UI::Input::Headless().Release("Cancel");
        Steps(world, 2);
    }

    // The level the mixer holds for an exposed volume, in dB.
    static float Level(Engine::World& world, const char* parameter) {
        float level = 99.0f;
        Engine::Audio::AudioMixerGroup* group = Engine::Audio::AudioSystem::Of(world).Group("Audio/Main.mixer");
        EXPECT_NE(group, nullptr);
        if (group) {
            const Engine::Audio::AudioMixer& mixer = group->Mixer();
            EXPECT_TRUE(mixer.GetFloat(parameter, level)) << parameter;
        }
        return level;
    }

    static UI::Options& OptionsService() { return *ExtensionsBase::Instance<UI::Options>(StaticType::Options); }

    static void NoErrors(const Engine::LogCapture& log) {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    }

    std::unique_ptr<Engine::ISettingsStore> previousSettings;
    std::filesystem::path previousAssets;
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
};

TEST_F(SettingsInTheShippedScene, OptionsAreEditedStoredCancelledAndAppliedAtTheNextStart) {
    {
        Engine::World world;
        ProfileTessarks& profile = Start(world);
        ASSERT_TRUE(ExtensionsBase::Exists(StaticType::Options));
        UI::Options& options = OptionsService();
        EXPECT_EQ(options.ListOptions().size(), 7u);
        EXPECT_EQ(Engine::Settings::Current().GetInt("_IsFirstLoading", 0), 7);
        EXPECT_FLOAT_EQ(options.GetValue(OptionType::MusicSound), 0.8f) << "a first start takes the default";
        EXPECT_NEAR(Level(world, "MusicSound"), 10.0f * std::log(0.8f), 1e-4f) << "the mixer hears it";
        EXPECT_NEAR(Level(world, "BattleSound"), 0.0f, 1e-4f);
        EXPECT_TRUE(ExtensionsBase::Instance<IGameStateHandler>(StaticType::GameStateHandler) != nullptr);

        // The menu strip's button opens the window; each tab has a row per option.
        UI::WindowSettings* window = FindComponent<UI::WindowSettings>(world);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Owner()->ActiveSelf());
        Click(world, FindNamed(world, "SettingsButton"));
        ASSERT_TRUE(window->Owner()->ActiveSelf()) << "the settings page is shown";
        size_t rows = 0;
        for (const auto& [group, ref] : window->SettingGroups()) {
            auto* tab = dynamic_cast<UI::SettingGroup*>(ref.Get());
            if (!tab) continue;
            rows += tab->ItemsDictionary().size();
            if (group == OptionsGroupType::Sound) {
                EXPECT_EQ(tab->ItemsDictionary().size(), 3u);
            }
            if (group == OptionsGroupType::Game) {
                EXPECT_EQ(tab->ItemsDictionary().size(), 1u);
            }
        }
        EXPECT_EQ(rows, 7u);

        // An edit is heard at once; OK stores it and leaves the page.
        ExtensionsBase::Reaction(StaticType::UI, Message::OptionChanged, {0.25f, OptionType::MusicSound});
        EXPECT_NEAR(Level(world, "MusicSound"), 10.0f * std::log(0.25f), 1e-4f);
        ExtensionsBase::Reaction(StaticType::UI, Message::OptionOk, {});
        Steps(world, 2);
        EXPECT_FLOAT_EQ(Engine::Settings::Current().GetFloat("_ItemOption_3_OptionValue", -1.0f), 0.25f);
        EXPECT_FALSE(window->Owner()->ActiveSelf());

        // The back key cancels an edit and goes back to the board.
        Click(world, FindNamed(world, "SettingsButton"));
        ASSERT_TRUE(window->Owner()->ActiveSelf());
        ExtensionsBase::Reaction(StaticType::UI, Message::OptionChanged, {0.5f, OptionType::MusicSound});
        PressBack(world);
        EXPECT_FALSE(window->Owner()->ActiveSelf());
        EXPECT_FLOAT_EQ(options.GetValue(OptionType::MusicSound), 0.25f);
        EXPECT_NEAR(Level(world, "MusicSound"), 10.0f * std::log(0.25f), 1e-4f);
        EXPECT_FLOAT_EQ(Engine::Settings::Current().GetFloat("_ItemOption_3_OptionValue", -1.0f), 0.25f);

        // The sound switch of the Sound tab silences the sounds and is stored in the player data.
        Click(world, FindNamed(world, "SettingsButton"));
        Click(world, FindNamed(world, "TabSound"));
        auto* sounds = ExtensionsBase::Instance<Sounds>(StaticType::Sounds);
        ASSERT_NE(sounds, nullptr);
        ASSERT_NE(sounds->SoundSwitch(), nullptr);
        Engine::SceneObject* soundSwitch = FindNamed(world, "SoundSwitch");
        ASSERT_NE(soundSwitch, nullptr);
        auto* toggle = soundSwitch->GetComponentInChildren<Engine::UI::Toggle>(true);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->IsOn());
        toggle->SetIsOn(false);
        EXPECT_FALSE(sounds->SoundSwitch()->Value());
        EXPECT_FLOAT_EQ(sounds->sources.front().Source()->Volume(), 0.0f);
        toggle->SetIsOn(true);
        EXPECT_TRUE(sounds->SoundSwitch()->Value());
        ExtensionsBase::Reaction(StaticType::UI, Message::OptionOk, {});
        Steps(world, 2);
        EXPECT_FALSE(window->Owner()->ActiveSelf());

        // On the board the back key asks the exit question; "yes" quits.
        auto* exit = FindComponent<UI::WindowApplyExit>(world);
        ASSERT_NE(exit, nullptr);
        PressBack(world);
        ASSERT_TRUE(exit->Owner()->ActiveSelf()) << "the exit question is shown";
        EXPECT_EQ(exit->captionText->GetText(), ExtensionMethods::Translate("iExitCaption"));
        PressBack(world);
        EXPECT_FALSE(exit->Owner()->ActiveSelf()) << "the back key closes the question";
        EXPECT_FALSE(Application::QuitRequested());
        // After a pop-up the board is the Main page: the question comes there too.
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, MessageParameters(Page::Main));
        Steps(world, 2);
        PressBack(world);
        ASSERT_TRUE(exit->Owner()->ActiveSelf());
        Click(world, FindNamed(exit->Owner(), "Confirm"));
        EXPECT_TRUE(Application::QuitRequested());

        NoErrors(log);
        profile.OnApplicationQuit();
    }
    Saves::ResetInstance();
    Application::ResetQuit();
    {
        Engine::World world;
        ProfileTessarks& profile = Start(world);
        EXPECT_FLOAT_EQ(OptionsService().GetValue(OptionType::MusicSound), 0.25f) << "the stored value is read";
        EXPECT_NEAR(Level(world, "MusicSound"), 10.0f * std::log(0.25f), 1e-4f) << "and applied at start";
        NoErrors(log);
        profile.OnApplicationQuit();
    }
}

} // namespace
