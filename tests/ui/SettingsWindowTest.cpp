/*
 * Exercises the settings window built from its layout file, and a server/local data window
 * assembled by hand, on top of the options fixture. Tests build a window, open it with bus
 * messages, then act on its buttons and controls. They compare three places a value can be: the
 * control on screen, the options service, and the stored key. The window must be built before any
 * of the lookup helpers is used, and buttons that animate need steps before their effect can be
 * checked.
 */
#include "tests/ui/OptionsFixture.h"

#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "engine/LogLevel.h"
#include "engine/SceneLoader.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/IScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/options/ItemOption.h"
#include "ui/options/ItemOptionDropdown.h"
#include "ui/options/ItemOptionSlider.h"
#include "ui/options/ItemOptionTextbox.h"
#include "ui/options/ItemOptionToggle.h"
#include "ui/options/SettingGroup.h"
#include "ui/options/WindowServerData.h"
#include "ui/options/WindowSettings.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

/// The headless platform as a desktop window: the display options' tab shows only in a window.
class WindowedPlatform final : public Engine::Platform::IPlatform {
public:
    std::string_view Name() const override { return "test window"; }
    Engine::Platform::PlatformKind Kind() const override { return Engine::Platform::PlatformKind::Desktop; }
    // This answer decides whether the display tab is shown; the test for a hidden tab takes this
    // platform away.
    bool HasWindow() const override { return true; }
    // Screen and input belong to the headless platform, so any state they hold is shared with it
    // and not kept per test.
    Engine::UI::IScreen& Screen() override { return Engine::Platform::Platform::Headless().Screen(); }
    Engine::Platform::FrameInput& Input() override { return Engine::Platform::Platform::Headless().Input(); }
    void PollEvents() override {}
    bool QuitRequested() const override { return false; }
    void Present(const Engine::UI::DrawList&) override {}
    double WaitForNextFrame() override { return 0.0; }
    bool CaptureScreenshot(const std::filesystem::path&, Engine::Platform::CaptureDone) override { return false; }
    bool OpenAudioDevice() override { return false; }
};

// SetUp prepares the platform, the services and a canvas but leaves the window to each test, so
// that a test can still change the platform before the window is built.
class SettingsWindowTest : public OptionsTest {
protected:
    void SetUp() override {
        Engine::Platform::Platform::SetCurrent(&windowed);
        Tweens();
        Object("Localization")->AddComponent<LanguagesLocalization>();
        WriteUsualOptions();
        StartOptions();
        canvas = MakeCanvas("Canvas");
    }

    /// The shipped settings window under the canvas, started (it hides itself); nothing is logged
    /// as a warning or an error.
    WindowSettings& BuildWindow() {
        SceneObject* root = Engine::SceneLoader::Instantiate(world, "UI/Windows/WindowSettings.json", canvas);
        EXPECT_NE(root, nullptr);
        Step();
        // Tab, Control, ShownTabs and Press all go through this member, so none of them may be
        // called before BuildWindow.
        window = root->GetComponent<WindowSettings>();
        EXPECT_FALSE(root->ActiveSelf());
        return *window.Get();
    }

    /// What the router does with ToSettings: the message goes round, then SetPage [Settings].
    void OpenSettings() {
        Send(Message::ToSettings);
        Send(Message::SetPage, {Page::Settings});
        Step();
    }

    /// The tab of a group.
    SettingGroup* Tab(OptionsGroupType group) const {
        const auto found = window->SettingGroups().find(group);
        // Null covers both a group without a tab and a tab that is not a SettingGroup; callers
        // have to check.
        return found == window->SettingGroups().end() ? nullptr : dynamic_cast<SettingGroup*>(found->second.Get());
    }

    /// The row of an option type in its tab, and its control as a T.
    template <class T>
    T* Control(OptionsGroupType group, OptionType type) const {
        // A missing tab or row records a failure and gives null. A row whose control is of another
        // type gives null without recording anything, so callers assert the result themselves.
        SettingGroup* tab = Tab(group);
        auto* row = tab ? dynamic_cast<ItemOption*>(tab->Item(type)) : nullptr;
        EXPECT_NE(row, nullptr) << ToString(type);
        return row ? dynamic_cast<T*>(row->uiElement.Get()) : nullptr;
    }

    /// The groups whose tab is shown.
    std::vector<OptionsGroupType> ShownTabs() const {
        std::vector<OptionsGroupType> out;
        for (const auto& [group, tab] : window->SettingGroups()) {
            // An empty entry fails the cast and is left out. The order is that of the window's own
            // container, which does not matter to the callers here, as they all expect exactly one
            // group.
            auto* component = dynamic_cast<SettingGroup*>(tab.Get());
            if (component && component->Owner()->ActiveSelf()) out.push_back(group);
        }
        return out;
    }

    /// Presses a button of the window and steps past its press tween.
    void Press(const std::string& path) {
        SceneObject* object = window->Owner()->Find(path);
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Engine::UI::Button>()->Press();
        Step(10);
    }

    // The platform was given the address of a fixture member, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { Engine::Platform::Platform::SetCurrent(nullptr); }

    WindowedPlatform windowed;
    SceneObject* canvas = nullptr;
    Engine::Ref<WindowSettings> window;
};

TEST_F(SettingsWindowTest, EveryTabHasOneRowPerOptionOfItsGroupWithTheControlThatFitsIt) {
    BuildWindow();
    OpenSettings();
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);

    using G = OptionsGroupType;
    using T = OptionType;
    // The lists follow the order of the tab's dictionary, not the order on screen: Video starts
    // with Resolution here but with FullScreen in the layout check below. Controls has no options,
    // yet its tab must exist and count as inited.
    const std::map<G, std::vector<T>> expected{{G::Game, {T::Language, T::Subtitles}},
                                               {G::Sound, {T::MusicSound, T::CommonSound}},
                                               {G::Video, {T::Resolution, T::Quality, T::FullScreen}},
                                               {G::About, {T::About}},
                                               {G::Controls, {}}};
    for (const auto& [group, types] : expected) {
        SettingGroup* tab = Tab(group);
        ASSERT_NE(tab, nullptr) << ToString(group);
        EXPECT_TRUE(tab->ItemsInited()) << ToString(group);
        std::vector<T> rows;
        // A type can be listed without a row, and only types that have one are counted.
        for (const auto& [type, row] : tab->ItemsDictionary())
            if (row) rows.push_back(type);
        EXPECT_EQ(rows, types) << ToString(group);
    }
    EXPECT_EQ(ShownTabs(), std::vector<G>{G::Game});

    // Each row has its control, set from the option's value.
    auto* language = Control<ItemOptionDropdown>(G::Game, T::Language);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->dropdown->Options().size(), 3u);
    auto* subtitles = Control<ItemOptionToggle>(G::Game, T::Subtitles);
    ASSERT_NE(subtitles, nullptr);
    EXPECT_TRUE(subtitles->toggle->IsOn());
    auto* music = Control<ItemOptionSlider>(G::Sound, T::MusicSound);
    ASSERT_NE(music, nullptr);
    // Sliders show percent while the service keeps a fraction, so a stored 0.8 appears as 80.
    EXPECT_FLOAT_EQ(music->slider->Value(), 80.0f);
    auto* resolution = Control<ItemOptionDropdown>(G::Video, T::Resolution);
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ(resolution->dropdown->CaptionText()->GetText(), "1080 x 1920 @ 60Hz");
    EXPECT_NE(Control<ItemOptionTextbox>(G::About, T::About), nullptr);

    // The rows of a tab stand one below the other, in the order of the option files, also in a
    // tab shown later; the titles are translated (a key shows as itself).
    Press("Panel/Tabs/TabVideo");
    // By now the Video tab is the one shown, so the Game rows are measured in a hidden tab and the
    // Video rows in one that was hidden at first.
    for (const auto& [group, types] : std::map<G, std::vector<T>>{{G::Game, {T::Language, T::Subtitles}},
                                                                  {G::Video, {T::FullScreen, T::Quality, T::Resolution}}}) {
        // Higher than any row, so the first row of each tab passes.
        float above = 1.0e9f;
        for (T type : types) {
            auto* row = dynamic_cast<ItemOption*>(Tab(group)->Item(type));
            ASSERT_NE(row, nullptr);
            const auto corners = row->RectTransform()->WorldCorners();
            // Corner 1 is the top of the row and corner 0 its bottom, with y growing upwards. If
            // one row spans 500 down to 440, the next must have its top at 440 or lower; touching
            // rows pass.
            EXPECT_LE(corners[1].y, above) << ToString(type);
            above = corners[0].y;
        }
    }
    EXPECT_EQ(dynamic_cast<ItemOption*>(Tab(G::Video)->Item(T::Resolution))->title->GetText(), "options.t5");
}

TEST_F(SettingsWindowTest, WithoutAWindowTheDisplayTabIsHidden) {
    // Replaces the windowed platform from SetUp, and has to come before the window is built and
    // opened.
    Engine::Platform::Platform::SetCurrent(nullptr);
    BuildWindow();
    OpenSettings();
    // This looks at the button that selects the tab, not at the SettingGroup behind it.
    EXPECT_FALSE(window->Owner()->Find("Panel/Tabs/TabVideo")->ActiveSelf());
    EXPECT_TRUE(window->Owner()->Find("Panel/Tabs/TabSound")->ActiveSelf());
    Press("Panel/Tabs/TabSound");
    EXPECT_EQ(ShownTabs(), std::vector<OptionsGroupType>{OptionsGroupType::Sound});
}

TEST_F(SettingsWindowTest, TabsSwitchAndAnEditReachesTheOptionsService) {
    BuildWindow();
    OpenSettings();
    Press("Panel/Tabs/TabSound");
    EXPECT_EQ(ShownTabs(), std::vector<OptionsGroupType>{OptionsGroupType::Sound});
    Press("Panel/Tabs/TabVideo");
    EXPECT_EQ(ShownTabs(), std::vector<OptionsGroupType>{OptionsGroupType::Video});

    // The Video tab is showing at this point, so the slider edited here sits in a hidden tab: rows
    // exist and work whether or not their tab is visible.
    auto* music = Control<ItemOptionSlider>(OptionsGroupType::Sound, OptionType::MusicSound);
    ASSERT_NE(music, nullptr);
    // SetValue notifies listeners, so the service has the new value at once, without a step: 30
    // percent becomes 0.3.
    music->slider->SetValue(30.0f); // the player drags
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::MusicSound), 0.3f);
    auto* fullScreen = Control<ItemOptionToggle>(OptionsGroupType::Video, OptionType::FullScreen);
    ASSERT_NE(fullScreen, nullptr);
    fullScreen->toggle->SetIsOn(false);
    EXPECT_EQ(options->GetValue(OptionType::FullScreen), 0.0f);
    // An edit changes the service only. The key for MusicSound stays empty until the window is
    // closed with Ok or Cancel.
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), std::nullopt);

    // A click on a row takes the value its control holds (OptionSave).
    Press("Panel/Tabs/TabSound");
    auto* common = Control<ItemOptionSlider>(OptionsGroupType::Sound, OptionType::CommonSound);
    ASSERT_NE(common, nullptr);
    // Moves the slider without telling anyone, so control and service disagree: 40 on screen,
    // still 1.0 in the service. Only then can the click below prove that it reads the control.
    common->slider->SetValueWithoutNotify(40.0f);
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::CommonSound), 1.0f);
    // The row's own button is pressed directly rather than through Press, and the value is checked
    // with no step in between, so the row takes it immediately: 40 becomes 0.4.
    dynamic_cast<ItemOption*>(Tab(OptionsGroupType::Sound)->Item(OptionType::CommonSound))
        ->Owner()
        ->GetComponent<Engine::UI::Button>()
        ->Press();
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::CommonSound), 0.4f);

    Press("Panel/Ok");
    // Keys 3, 4 and 7 belong to MusicSound, CommonSound and FullScreen, the three options edited
    // above.
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), 0.3f);
    EXPECT_EQ(Stored("_ItemOption_4_OptionValue"), 0.4f);
    EXPECT_EQ(Stored("_ItemOption_7_OptionValue"), 0.0f);
    // The full-screen edit reaches the display as the word "windowed" in the resolution call, not
    // as a call of its own. Comparing the whole list also rules out extra calls made while
    // editing.
    EXPECT_EQ(display.calls, (std::vector<std::string>{"quality 1", "resolution 1080x1920 windowed"}));
}

TEST_F(SettingsWindowTest, CancelFromTheWindowPutsTheOpeningValuesBack) {
    BuildWindow();
    OpenSettings();
    auto* music = Control<ItemOptionSlider>(OptionsGroupType::Sound, OptionType::MusicSound);
    ASSERT_NE(music, nullptr);
    music->slider->SetValue(10.0f);
    Press("Panel/Cancel");
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::MusicSound), 0.8f);
    // Cancel writes to storage as well: the key holds the opening value 0.8 afterwards and not the
    // 0.1 that the slider had set.
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), 0.8f);
    // The next visit shows the value kept, on rows made again.
    Send(Message::SetPage, {Page::Main});
    OpenSettings();
    // The control has to be looked up again, because the pointer from the first visit belongs to a
    // row that has been replaced.
    music = Control<ItemOptionSlider>(OptionsGroupType::Sound, OptionType::MusicSound);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->slider->Value(), 80.0f);
    EXPECT_EQ(Tab(OptionsGroupType::Sound)->ItemsDictionary().size(), 2u);
}

TEST_F(SettingsWindowTest, OptionSetReachesTheRowsOfItsGroupOrOfEveryGroup) {
    BuildWindow();
    OpenSettings();
    // The values are changed on the option entities themselves, behind the window's back. Copying
    // the Clamper and changing only its current value keeps its other fields as they were.
    for (OptionType type : {OptionType::MusicSound, OptionType::Subtitles}) {
        IOptionEntity& option = Option(type);
        Clamper value = option.Value();
        value.current = 0.0f;
        option.SetValue(value);
    }
    auto* music = Control<ItemOptionSlider>(OptionsGroupType::Sound, OptionType::MusicSound);
    auto* subtitles = Control<ItemOptionToggle>(OptionsGroupType::Game, OptionType::Subtitles);
    ASSERT_TRUE(music && subtitles);

    // Both announcements carry the full dictionary, in which Subtitles is already 0, so the group
    // argument alone decides which tab updates. The subtitles toggle staying on also shows that
    // SetValue by itself does not refresh a row.
    Send(Message::OptionSet, {OptionsGroupType::Sound, options->OptionDictionary()});
    EXPECT_FLOAT_EQ(music->slider->Value(), 0.0f);
    EXPECT_TRUE(subtitles->toggle->IsOn()) << "the Game tab does not take a Sound announcement";

    // Empty stands for every group here, so the Game tab now takes the value it ignored before.
    Send(Message::OptionSet, {OptionsGroupType::Empty, options->OptionDictionary()});
    EXPECT_FALSE(subtitles->toggle->IsOn());
}

TEST_F(SettingsWindowTest, TheWindowComesToTheFrontEvenWhenItHides) {
    BuildWindow();
    Object("Later", canvas);
    // The object just created comes after the window, so the window is not the last child yet.
    EXPECT_NE(window->Owner()->SiblingIndex(), 1);
    // The window has been hidden since it was built, so this message changes nothing about its
    // visibility. It must still move to the end of its siblings, and does so while handling the
    // message, without a step.
    Send(Message::SetPage, {Page::Main}); // hidden already
    EXPECT_FALSE(window->OnScreen());
    EXPECT_EQ(window->Owner()->SiblingIndex(), 1);
}

// Builds the window from code instead of a layout file. Each view has exactly two labels, which is
// what lets the test hand over one value too many.
class ServerDataTest : public OptionsTest {
protected:
    /// A label under parent.
    Engine::UI::Text* Label(SceneObject* parent, const std::string& name) {
        return Engine::UI::CreateUIObject(world, name, parent)->AddComponent<Engine::UI::Text>();
    }
    /// A view: a button with two labels.
    WindowServerData::View MakeView(SceneObject* parent, const std::string& name) {
        SceneObject* button = Engine::UI::CreateUIObject(world, name, parent);
        button->AddComponent<Engine::UI::Image>();
        WindowServerData::View view;
        view.button = button->AddComponent<Engine::UI::Button>();
        // Values are matched to labels by position, so A shows the first value of a copy and B the
        // second.
        view.dataTexts = {Label(button, "A"), Label(button, "B")};
        return view;
    }
};

TEST_F(ServerDataTest, BothCopiesAreShownAndAPickIsToldAfterThePressThenTheWindowCloses) {
    Tweens();
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* root = Engine::UI::CreateUIObject(world, "ServerData", canvas);
    // Kept inactive until the page and both views are set, so that the component does not come
    // alive with empty fields.
    root->SetActive(false);
    auto* window = root->AddComponent<WindowServerData>();
    window->pages = {Page::ServerData};
    window->serverView = MakeView(root, "Server");
    window->localView = MakeView(root, "Local");
    root->SetActive(true);
    Step();
    ASSERT_FALSE(window->OnScreen());

    // The four kinds of value check the text made from each: an integer, a fraction, a string
    // shown unchanged, and a bool shown as "True". The local copy has three values for two labels,
    // so gems is dropped with a warning. It is the last one written, although it would come first
    // by name, so the written order counts.
    const Engine::ValueDict server{{"gold", Engine::Value(int64_t{1200})}, {"rank", Engine::Value(4.5)}};
    const Engine::ValueDict local{{"gold", Engine::Value(std::string("900"))}, {"rank", Engine::Value(true)},
                                  {"gems", Engine::Value(int64_t{3})}};
    Send(Message::SetPage, {Page::ServerData, server, local});
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(window->serverView.dataTexts[0]->GetText(), "1200");
    EXPECT_EQ(window->serverView.dataTexts[1]->GetText(), "4.5");
    EXPECT_EQ(window->localView.dataTexts[0]->GetText(), "900");
    EXPECT_EQ(window->localView.dataTexts[1]->GetText(), "True");
    EXPECT_TRUE(log.Contains("the values from 'gems' on are not shown", LogLevel::Warning));
    // Reading the messages also empties the list, so this call discards what opening the window
    // sent and the loop starts from nothing.
    Heard();

    // Each round picks one view through a pointer to member, so both buttons go through the same
    // checks.
    for (const auto& [view, message] :
         {std::pair{&WindowServerData::serverView, Message::ServerClick},
          std::pair{&WindowServerData::localView, Message::LocalClick}}) {
        (window->*view).button->Press();
        EXPECT_TRUE(Heard().empty()) << "not before the press tween ends";
        Step(10);
        std::vector<Message> sent;
        for (const auto& r : Heard()) sent.push_back(r.message);
        // The pick has to be sent before the page request, and nothing else may be sent with them.
        EXPECT_EQ(sent, (std::vector<Message>{message, Message::RequestPage})) << ToString(message);
    }
}

} // namespace QorvUiTest
