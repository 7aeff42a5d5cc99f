/*
 * Checks toggles, sliders and tab containers by building templates and changing the engine
 * controls as a player would. A change must reach three places: the messages sent through the UI
 * service, the stored flag or selection, and what is shown. Reading the messages also empties
 * them, so tests call the reader once after each change and sometimes only to discard what
 * start-up sent. Stored values have to be in place before the step that starts a template.
 */
#include "tests/ui/UIControlsFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "data/player/DataBool.h"
#include "data/player/DataBools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/controls/ToggleContainer.h"
#include "ui/controls/ToggleReactor.h"
#include "ui/controls/UISlider.h"
#include "ui/controls/UIToggle.h"

#include <optional>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class TogglesTest : public UIControlsTest {
protected:
    /// The player's flags, with "bools.settings.sound" at value.
    DataBool* SoundFlag(bool value) {
        // The collection is a member of the fixture and is registered by address, so a template
        // can find the flag by its id as long as the fixture lives.
        Profile().collections[ReferenceType::Bools] = &bools;
        DataBool* flag = QorvPriceTest::AddRecord<DataBool>(bools, "bools.settings.sound");
        flag->SetValue(value);
        return flag;
    }

    /// The bool values of the messages the UI service passed on since the last call.
    std::vector<bool> HeardFlags(Message expected) {
        std::vector<bool> out;
        for (const auto& r : Heard()) {
            // Any other message is a failure too, so a comparison with a single value also proves
            // that nothing else was sent.
            EXPECT_EQ(r.message, expected);
            out.push_back(ExtensionMethods::Get<bool>(r.parameters, 0));
        }
        return out;
    }

    // Shows which of the two pictures is in place by the path of the sprite on the Icon child.
    static std::string Picture(SceneObject* root) {
        return root->FindChild("Icon")->GetComponent<Engine::UI::Image>()->GetSprite().path;
    }

    // Backs the player's flags in SoundFlag; a test that does not call it runs without them.
    DataBools bools;
};

TEST_F(TogglesTest, ASettingsToggleStartsFromThePlayersFlagWithoutSending) {
    // Both values are tried, since a template that merely kept its own default would pass with one
    // of them.
    for (bool stored : {false, true}) {
        DataBool* flag = SoundFlag(stored);
        SceneObject* root = Build("templates/SettingsToggle.json");
        Step();
        auto* toggle = root->FindChild("Toggle")->GetComponent<Engine::UI::Toggle>();
        auto* slider = root->FindChild("Switch")->GetComponent<Engine::UI::Slider>();
        EXPECT_EQ(toggle->IsOn(), stored);
        EXPECT_EQ(slider->Value(), stored ? 1.0f : 0.0f);
        EXPECT_EQ(Picture(root), stored ? "UI/on" : "UI/off");
        // Taking over the stored value must not count as a change, or opening the settings would
        // send messages.
        EXPECT_TRUE(Heard().empty());
        EXPECT_EQ(flag->Value(), stored);
        // Removed before the next round, so that only one toggle at a time is tied to the flag.
        world.DestroyImmediate(root);
    }
}

TEST_F(TogglesTest, EveryChangeIsSentStoredAndPictured) {
    DataBool* flag = SoundFlag(true);
    SceneObject* root = Build("templates/SettingsToggle.json");
    Step();
    auto* toggle = root->FindChild("Toggle")->GetComponent<Engine::UI::Toggle>();
    auto* slider = root->FindChild("Switch")->GetComponent<Engine::UI::Slider>();
    struct Case {
        const char* what;
        std::optional<bool> toggleTo;
        float sliderTo;
        // The value carried by the message, not whether one was sent: each case must send exactly
        // one.
        bool sent;
    };
    // The order matters: beginning from true, each row flips the flag, so none of them is a repeat
    // that would send nothing. A slider at 0.5 counts as off, and 1 counts as on.
    const Case cases[] = {{"toggle off", false, 0.0f, false},
                          {"toggle on", true, 0.0f, true},
                          {"slider at 0.5", std::nullopt, 0.5f, false},
                          {"slider at 1", std::nullopt, 1.0f, true},
                          {"slider at 0", std::nullopt, 0.0f, false}};
    for (const Case& c : cases) {
        if (c.toggleTo)
            toggle->SetIsOn(*c.toggleTo);
        else
            slider->SetValue(c.sliderTo);
        EXPECT_EQ(HeardFlags(Message::OptionChanged), std::vector<bool>{c.sent}) << c.what;
        EXPECT_EQ(flag->Value(), c.sent) << c.what;
        EXPECT_EQ(Picture(root), c.sent ? "UI/on" : "UI/off") << c.what;
    }
}

TEST_F(TogglesTest, WithoutThePlayersFlagAToggleOnlySendsAndShows) {
    SceneObject* root = Build("templates/SettingsToggle.json");
    // Changed before the step, because the toggle looks up its flag when it starts. The id has no
    // record, so Data() stays null.
    root->FindChild("Option")->GetComponent<UIToggle>()->dataBoolId = "bools.none";
    Step();
    auto* option = root->FindChild("Option")->GetComponent<UIToggle>();
    EXPECT_EQ(option->Data(), nullptr);
    auto* toggle = root->FindChild("Toggle")->GetComponent<Engine::UI::Toggle>();
    EXPECT_TRUE(toggle->IsOn()); // as the template has it
    EXPECT_EQ(Picture(root), "UI/on");
    toggle->SetIsOn(false);
    EXPECT_EQ(HeardFlags(Message::OptionChanged), std::vector<bool>{false});
    EXPECT_EQ(Picture(root), "UI/off");
}

TEST_F(TogglesTest, AnOnPictureThatIsNotSetLeavesTheImageAlone) {
    SceneObject* root = Build("templates/SettingsToggle.json");
    auto* option = root->FindChild("Option")->GetComponent<UIToggle>();
    // With neither picture set, the changes below must leave the image that the template put
    // there.
    option->onOptionSprite = {};
    option->offOptionSprite = {};
    Step();
    root->FindChild("Switch")->GetComponent<Engine::UI::Slider>()->SetValue(1.0f);
    root->FindChild("Toggle")->GetComponent<Engine::UI::Toggle>()->SetIsOn(false);
    root->FindChild("Toggle")->GetComponent<Engine::UI::Toggle>()->SetIsOn(true);
    EXPECT_EQ(Picture(root), "UI/start");
}

TEST_F(TogglesTest, ASliderSendsItsValue) {
    SceneObject* zoom = Build("templates/Zoom.json");
    auto* slider = zoom->GetComponent<Engine::UI::Slider>();
    // No frame is stepped first, so the slider must already be listening when Build returns.
    slider->SetValue(0.25f);
    slider->SetValue(0.25f); // no change, nothing sent
    slider->SetValue(1.0f);
    const auto heard = Heard();
    // Three calls give two messages, because the repeated 0.25 is dropped.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, Message::ZoomPercent);
    EXPECT_EQ(ExtensionMethods::Get<float>(heard[0].parameters, 0), 0.25f);
    EXPECT_EQ(ExtensionMethods::Get<float>(heard[1].parameters, 0), 1.0f);
    // It caches no rectangle.
    EXPECT_FALSE(zoom->GetComponent<UISlider>()->Inited());
}

class ToggleContainerTest : public TogglesTest {
protected:
    /// The tabs template built over a stored selection (none: nothing stored), started.
    ToggleContainer* Tabs(std::optional<int> stored) {
        // Clears the loaded saves as well as the settings, so no selection from an earlier round
        // is left. This must precede Build and Step, as the container reads the selection when it
        // starts.
        Saves::ResetInstance();
        Engine::Settings::Current().DeleteAll();
        if (stored) Engine::Settings::Current().SetInt("_Slot", *stored);
        SceneObject* root = Build("templates/Tabs.json");
        Step();
        return root->GetComponent<ToggleContainer>();
    }

    static std::vector<bool> States(ToggleContainer* container) {
        std::vector<bool> out;
        for (const auto& toggle : container->toggles) out.push_back(toggle->IsOn());
        return out;
    }

    /// The indexes announced since the last call.
    std::vector<int> Announced() {
        std::vector<int> out;
        // Other messages are skipped but still used up, since Heard() empties the list.
        for (const auto& r : Heard())
            if (r.message == Message::TabShopSelect) out.push_back(ExtensionMethods::Get<int>(r.parameters, 0));
        return out;
    }
};

TEST_F(ToggleContainerTest, TheStoredSelectionIsHeldToTheTogglesAndStoredSo) {
    struct Case {
        std::optional<int> stored;
        int selected;
    };
    // The stored index is held to 0..2 for three toggles: 7 becomes 2 and -1 becomes 0. With
    // nothing stored the first is chosen.
    const Case cases[] = {{std::nullopt, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 0}};
    for (const Case& c : cases) {
        const std::string what = c.stored ? std::to_string(*c.stored) : "nothing";
        ToggleContainer* container = Tabs(c.stored);
        ASSERT_EQ(container->toggles.size(), 3u);
        EXPECT_EQ(container->current, c.selected) << what;
        std::vector<bool> expected(3, false);
        expected[static_cast<size_t>(c.selected)] = true;
        EXPECT_EQ(States(container), expected) << what;
        // The corrected index is written back. The default of -100 is no possible index, so a
        // missing key cannot pass for a right one.
        EXPECT_EQ(Engine::Settings::Current().GetInt("_Slot", -100), c.selected) << what;
        EXPECT_EQ(Announced(), std::vector<int>{c.selected}) << what;
        world.DestroyImmediate(container->Owner());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ToggleContainerTest, SwitchingATabOnSelectsAndStoresIt) {
    ToggleContainer* container = Tabs(0);
    // Discards the announcement made at start-up, so that the next one belongs to the switch
    // below.
    Announced();
    container->toggles[2]->SetIsOn(true);
    EXPECT_EQ(container->current, 2);
    EXPECT_EQ(Engine::Settings::Current().GetInt("_Slot", -100), 2);
    EXPECT_EQ(Announced(), std::vector<int>{2});
    // Reactors know their container and place.
    auto* reactor = container->toggles[1]->Owner()->GetComponent<ToggleReactor>();
    EXPECT_EQ(reactor->Container(), container);
    EXPECT_EQ(reactor->Index(), 1);

    // A selection of a toggle that is off announces the current one again; indexes out of range
    // are held to the toggles.
    struct Case {
        int index;
        int announced;
    };
    // Tab 2 is on throughout. Index 0 is off, so 2 is announced; 9 is held to 2, which is on; -3
    // is held to 0, which is off, so again 2.
    const Case cases[] = {{0, 2}, {9, 2}, {-3, 2}};
    for (const Case& c : cases) {
        container->Select(c.index);
        EXPECT_EQ(Announced(), std::vector<int>{c.announced}) << c.index;
    }
    container->toggles[0]->SetIsOn(true);
    container->Select(-3);
    // The first 0 comes from switching the toggle on, the second from Select(-3), which is held to
    // 0 and now finds that toggle on.
    EXPECT_EQ(Announced(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Engine::Settings::Current().GetInt("_Slot", -100), 0);
}

TEST_F(ToggleContainerTest, AContainerWithoutTogglesOnlyLogs) {
    SceneObject* object = CreateUIObject(world, "Empty");
    auto* container = object->AddComponent<ToggleContainer>();
    // The key is set so that the missing "_Slot" entry can only be due to there being no toggles.
    container->saveKey = SaveKey::Slot;
    Step();
    container->Select(1);
    EXPECT_TRUE(log.Contains("Empty <color=red>set toggles to array</color>", LogLevel::Info));
    EXPECT_FALSE(Engine::Settings::Current().HasKey("_Slot"));
    EXPECT_TRUE(Announced().empty());
    EXPECT_EQ(container->Description(), "[ToggleContainer] Empty");
}

} // namespace QorvUiTest
