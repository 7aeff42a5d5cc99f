/*
 * Checks the dropdown, slider, toggle and text box that stand for options on the settings screen.
 * Most are made by the items factory from a list of parameters, then driven from two sides. A
 * value set on the option control comes from code and must change what is shown without sending
 * anything; a change on the engine control underneath stands for the player and must arrive as an
 * OptionChanged message at the UI service. Edits collects those messages, so it is called after
 * each step to tell the two sides apart.
 */
#include "tests/ui/OptionsFixture.h"

#include "core/bus/Message.h"
#include "engine/LogLevel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/items/ItemsFactory.h"
#include "ui/options/ItemOptionDropdown.h"
#include "ui/options/ItemOptionSlider.h"
#include "ui/options/ItemOptionTextbox.h"
#include "ui/options/ItemOptionToggle.h"

#include <string>
#include <utility>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

class OptionControlsTest : public OptionsTest {
protected:
    /// The shipped control of a kind, made by the items factory under a canvas.
    template <class T>
    T* Make(OptionElement kind, const MessageParameters& parameters) {
        // Made on first use and shared by later controls of the same test, so a test that never
        // calls Make can lay out its own parent.
        if (!canvas) canvas = MakeCanvas("Canvas");
        T* made = ItemsFactory::Instance()->Create<T>(kind, canvas, parameters);
        // An ASSERT cannot be used in a function that returns a value, so a failed creation
        // returns null and each test has to assert the pointer before using it.
        EXPECT_NE(made, nullptr) << ToString(kind);
        return made;
    }

    /// The OptionChanged messages the UI service passed on since the last call, as (type, value).
    std::vector<std::pair<OptionType, float>> Edits() {
        std::vector<std::pair<OptionType, float>> out;
        for (const auto& r : Heard()) {
            // Also fails when the service passed on some other message. The index 0 below means
            // the first parameter of the asked type, so the order of type and value in the message
            // does not matter.
            EXPECT_EQ(r.message, Message::OptionChanged);
            out.emplace_back(ExtensionMethods::Get<OptionType>(r.parameters, 0),
                             ExtensionMethods::Get<float>(r.parameters, 0));
        }
        return out;
    }

    /// The text the first label under a control shows.
    static std::string Shown(const Engine::Component& control) {
        // A missing label gives a marked text instead of a null access, so the failure is readable
        // in the comparison.
        const auto* label = control.Owner()->GetComponentInChildren<Engine::UI::Text>(true);
        return label ? label->GetText() : std::string("<no label>");
    }

    SceneObject* canvas = nullptr;
};

TEST_F(OptionControlsTest, ADropdownSelectsWithinItsChoicesAndSendsThePlayersChoice) {
    // The parameters are the choices, the index selected at first and the option's type.
    auto* control = Make<ItemOptionDropdown>(
        OptionElement::Dropdown, {std::vector<std::string>{"Low", "Medium", "High"}, 1, OptionType::Quality});
    ASSERT_NE(control, nullptr);
    Engine::UI::Dropdown* dropdown = control->dropdown.Get();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Shown(*control), "Medium");
    EXPECT_TRUE(Edits().empty()) << "made by code: no edit";

    struct Case {
        float set;
        int selected;
    };
    // The cases build on each other. 2.7 is cut to 2; 3.0 is past the last of three choices and -1
    // is below the first, and both leave 2 selected rather than moving to the nearest end; 0 is
    // valid and selects the first.
    for (const Case c : {Case{2.7f, 2}, Case{3.0f, 2}, Case{-1.0f, 2}, Case{0.0f, 0}}) {
        control->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.selected) << c.set;
        EXPECT_FLOAT_EQ(control->GetValue(), static_cast<float>(c.selected)) << c.set;
    }
    EXPECT_TRUE(Edits().empty());

    // The loop left choice 0 selected, so this is a real change and sends exactly one edit.
    dropdown->SetValue(2); // the player picks a choice
    EXPECT_EQ(Edits(), (std::vector<std::pair<OptionType, float>>{{OptionType::Quality, 2.0f}}));
    EXPECT_EQ(Shown(*control), "High");
}

TEST_F(OptionControlsTest, ASliderShowsWholeNumbersAndSendsInTheOptionsRange) {
    auto* gamma = Make<ItemOptionSlider>(OptionElement::Slider, {0.0f, 100.0f, 57.9f, OptionType::Gamma});
    ASSERT_NE(gamma, nullptr);
    // The label cuts the fraction instead of rounding it, while GetValue below still returns the
    // full 57.9.
    EXPECT_EQ(Shown(*gamma), "57");
    EXPECT_FLOAT_EQ(gamma->GetValue(), 57.9f);

    // A volume of 0 to 1 shows from 0 to 100.
    auto* music = Make<ItemOptionSlider>(OptionElement::Slider, {0.0f, 1.0f, 0.5f, OptionType::MusicSound, 100.0f});
    ASSERT_NE(music, nullptr);
    Engine::UI::Slider* slider = music->slider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 50.0f);
    EXPECT_EQ(Shown(*music), "50");
    EXPECT_TRUE(Edits().empty()) << "made by code: no edit";

    music->SetValue(0.8f);
    EXPECT_FLOAT_EQ(slider->Value(), 80.0f);
    EXPECT_EQ(Shown(*music), "80");
    EXPECT_TRUE(Edits().empty());

    // 57 on the slider is divided by the factor of 100 and leaves as 0.57.
    slider->SetValue(57.0f); // the player drags
    const auto edits = Edits();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, OptionType::MusicSound);
    EXPECT_FLOAT_EQ(edits[0].second, 0.57f);
    // The value sent comes back from the options service: the slider keeps what it shows.
    music->SetValue(edits[0].second);
    // Compared exactly, because the label cuts fractions: a value a hair under 57 after the trip
    // through 0.57 would show as "56".
    EXPECT_EQ(slider->Value(), 57.0f);
    EXPECT_EQ(Shown(*music), "57");
}

TEST_F(OptionControlsTest, AToggleReportsOneOrZeroAndAnyOtherNumberSwitchesItOn) {
    auto* control = Make<ItemOptionToggle>(OptionElement::Toggle, {false, OptionType::FullScreen});
    ASSERT_NE(control, nullptr);
    Engine::UI::Toggle* toggle = control->toggle.Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());
    // The states alternate from the initial off to on, off and on, so every pass really switches
    // the toggle. GetValue gives 1 or 0, not the number that was set.
    for (const auto& [set, on] : std::vector<std::pair<float, bool>>{{0.3f, true}, {0.0f, false}, {-2.0f, true}}) {
        control->SetValue(set);
        EXPECT_EQ(toggle->IsOn(), on) << set;
        EXPECT_EQ(control->GetValue(), on ? 1.0f : 0.0f) << set;
    }
    EXPECT_TRUE(Edits().empty());
    // The loop ended with the toggle on, so this click changes it and sends 0.
    toggle->SetIsOn(false); // the player clicks
    EXPECT_EQ(Edits(), (std::vector<std::pair<OptionType, float>>{{OptionType::FullScreen, 0.0f}}));
}

// A text box has no number to hold: SetValue is accepted without effect and the value stays 0.
TEST_F(OptionControlsTest, ATextBoxShowsItsTextAndReportsZero) {
    auto* control = Make<ItemOptionTextbox>(OptionElement::Textbox, {std::string("Made by us"), OptionType::About});
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Shown(*control), "Made by us");
    control->SetValue(5.0f);
    EXPECT_EQ(control->GetValue(), 0.0f);
    // Called directly, as the test has no engine control to change here; the message still carries
    // the option's type, with value 0.
    control->OnValueChange();
    EXPECT_EQ(Edits(), (std::vector<std::pair<OptionType, float>>{{OptionType::About, 0.0f}}));
}

TEST_F(OptionControlsTest, AControlWithoutItsEngineControlReportsZeroWithAnError) {
    SceneObject* parent = MakeCanvas("Canvas");
    struct Case {
        ItemOptionElement* control;
        const char* line;
    };
    // Added to bare objects and not made by the factory, so the references to the engine controls
    // are null.
    const Case cases[] = {
        {Object("Dropdown", parent)->AddComponent<ItemOptionDropdown>(),
         "[ItemOptionDropdown] Error of Dropdown get value! Dropdown is null"},
        {Object("Slider", parent)->AddComponent<ItemOptionSlider>(),
         "[ItemOptionSlider] Error of Slider get value! Slider is null"},
        {Object("Toggle", parent)->AddComponent<ItemOptionToggle>(),
         "[ItemOptionToggle] Error of Toggle get value! Toggle is null"},
    };
    for (const Case& c : cases) {
        // An empty parameter list and a SetValue without an engine control must both be survived
        // before GetValue reports its error.
        c.control->Initialize({});
        c.control->SetValue(1.0f);
        EXPECT_EQ(c.control->GetValue(), 0.0f) << c.line;
        EXPECT_TRUE(log.Contains(c.line, LogLevel::Error)) << c.line;
    }
}

TEST_F(OptionControlsTest, WithoutAUIServiceAControlTellsThatItHasNoSubscriber) {
    // Must go before the control is made, because the control looks for its subscriber while it is
    // being set up.
    world.DestroyImmediate(ui->Owner());
    auto* control = Make<ItemOptionToggle>(OptionElement::Toggle, {true, OptionType::Subtitles});
    ASSERT_NE(control, nullptr);
    // Logged as information and not as an error: the control is still created and usable, only
    // with an empty subscriber list.
    EXPECT_TRUE(log.Contains("[ItemOptionElement] subscribers is null in addSubscriber!!!", LogLevel::Info));
    EXPECT_TRUE(control->Subscribers().empty());
    EXPECT_EQ(control->Description(), "[ItemOptionToggle] OptionToggle");
}

} // namespace QorvUiTest
