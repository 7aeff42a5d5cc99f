/*
 * Drives the options service through bus messages and checks the live values, the stored settings,
 * the display calls and the messages it sends out. A test first writes its option records, and
 * where needed the screen modes, the localization service or stored settings, because the start
 * reads them. Edits then go in as OptionChanged messages, live values are read back from the
 * service and stored ones from the settings. The watcher records the traffic on the bus, and a
 * second watcher stands in for the mixer as a direct subscriber of the service. Recordings pile up
 * until they are emptied, so a test empties them just before the step it measures.
 */
#include "tests/ui/OptionsFixture.h"

#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "engine/LogLevel.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;

namespace {

// Turns choices into their display texts in the same order, so a test can compare them with plain
// strings; no choices give an empty list.
std::vector<std::string> Texts(const std::vector<OptionChoice>& choices) {
    std::vector<std::string> out;
    for (const OptionChoice& choice : choices) out.push_back(ChoiceText(choice));
    return out;
}

} // namespace

class OptionsServiceTest : public OptionsTest {
protected:
    /// The received messages of one kind, in order.
    std::vector<MessageParameters> HeardOf(Message message) const {
        // This only reads the recording, while Heard also empties it. Several kinds can therefore
        // be picked from one recording, but messages from before the last Heard are not counted.
        std::vector<MessageParameters> out;
        for (const auto& r : watcher.received)
            if (r.message == message) out.push_back(r.parameters);
        return out;
    }

    /// The types of a map.
    static std::vector<OptionType> Types(const OptionMap& map) {
        // The result follows the map's own iteration order, so the expected lists in the tests
        // also fix the order of options within a group.
        std::vector<OptionType> out;
        for (const auto& [type, option] : map) out.push_back(type);
        return out;
    }

    // Hears the service only while subscribed to it by hand; a test that subscribes it also takes
    // it off again.
    QorvTest::BusWatcher mixer{"Mixer"};
};

// Most records here carry the range 0, 0, 0, so the expected ranges can only come from what the
// service works out for each type.
TEST_F(OptionsServiceTest, EachTypeGetsItsRangeAndChoices) {
    Object("Localization")->AddComponent<LanguagesLocalization>();
    // The mode 720 x 1280 at 60 is listed twice and must be offered once. At 50 it is a different
    // mode, so four entries become three choices and the last index is 2.
    display.resolutions = {{720, 1280, 60}, {720, 1280, 60}, {720, 1280, 50}, {1080, 1920, 60}};
    WriteOption("A", OptionJson(1, OptionType::Language, OptionsGroupType::Game, 0, 0, 0));
    WriteOption("B", OptionJson(2, OptionType::Resolution, OptionsGroupType::Video, 0, 0, 0));
    WriteOption("C", OptionJson(3, OptionType::Quality, OptionsGroupType::Video, 0, 0, 0));
    WriteOption("D", OptionJson(4, OptionType::Subtitles, OptionsGroupType::Game, 0, 0, 0));
    WriteOption("E", OptionJson(5, OptionType::FullScreen, OptionsGroupType::Video, 0, 0, 0));
    WriteOption("F", OptionJson(6, OptionType::MusicSound, OptionsGroupType::Sound, 0, 0, 0));
    WriteOption("G", OptionJson(7, OptionType::SpeechSound, OptionsGroupType::Sound, 0, 0, 0));
    WriteOption("H", OptionJson(8, OptionType::Gamma, OptionsGroupType::Video, 0, 0, 0));
    WriteOption("I", OptionJson(9, OptionType::About, OptionsGroupType::About, 0, 0, 0));
    // The extra JSON gives this option a range of its own, and that range must win: 0.1 to 5 is
    // expected below, not the 0 to 1 of the plain arguments.
    WriteOption("J", OptionJson(10, OptionType::MouseSensitivity, OptionsGroupType::Controls, 0, 1, 1,
                                "\"value\": {\"min\": 0.1, \"current\": 0.0, \"max\": 5.0}"));
    WriteOption("K", OptionJson(11, OptionType::InterfaceSound, OptionsGroupType::Sound, 0, 1, 1));
    StartOptions();

    struct Case {
        OptionType type;
        float min, max;
        std::vector<std::string> choices;
    };
    // For a type with choices the value is an index, so max is the number of choices less one:
    // three languages give 0 to 2, and the single About text gives 0 to 0. Types without choices
    // keep a plain numeric range.
    const Case cases[] = {
        {OptionType::Language, 0, 2, {"English", "French", "German"}},
        {OptionType::Resolution, 0, 2, {"720 x 1280 @ 60Hz", "720 x 1280 @ 50Hz", "1080 x 1920 @ 60Hz"}},
        {OptionType::Quality, 0, 2, {"Low", "Medium", "High"}},
        {OptionType::Subtitles, 0, 1, {}},
        {OptionType::FullScreen, 0, 1, {}},
        {OptionType::MusicSound, 0, 1, {}},
        {OptionType::SpeechSound, 0, 1, {}},
        {OptionType::Gamma, 0, 100, {}},
        {OptionType::About, 0, 0, {"About Text"}},
        {OptionType::MouseSensitivity, 0.1f, 5, {}},
        // The designer value has no range: the default's.
        {OptionType::InterfaceSound, 0, 1, {}},
    };
    for (const Case& c : cases) {
        IOptionEntity& option = Option(c.type);
        EXPECT_FLOAT_EQ(option.Value().min, c.min) << ToString(c.type);
        EXPECT_FLOAT_EQ(option.Value().max, c.max) << ToString(c.type);
        EXPECT_EQ(Texts(option.Values()), c.choices) << ToString(c.type);
    }
}

TEST_F(OptionsServiceTest, WithoutTheLocalizationServiceTheLanguageOptionOffersNothing) {
    WriteOption("Language", OptionJson(1, OptionType::Language, OptionsGroupType::Game, 0, 0, 0));
    StartOptions();
    EXPECT_TRUE(Option(OptionType::Language).Values().empty());
    EXPECT_TRUE(log.Contains("the language option needs the localization service", LogLevel::Error));
    // With no choice to name, the value comes back as the number 0. With languages present the
    // same call yields the text of the choice, so readers of GetValue must be ready for both
    // kinds.
    EXPECT_EQ(std::get<float>(Option(OptionType::Language).GetValue()), 0.0f);
}

// Walks through the life of a value: default at the first start, live after an edit, lost on a
// restart without a save, kept after one.
TEST_F(OptionsServiceTest, AFirstStartTakesTheDefaultsAndALaterOneWhatIsStored) {
    WriteOption("Gamma", OptionJson(3, OptionType::Gamma, OptionsGroupType::Video, 0, 70, 100));
    WriteOption("Music", OptionJson(4, OptionType::MusicSound, OptionsGroupType::Sound, 0, 0.8f, 1));
    StartOptions();
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), 70.0f);
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::MusicSound), 0.8f);
    // The marker holds the number of options found, 2 here. Reading with -1 as the fallback keeps
    // a marker that was never written apart from one written as 0.
    EXPECT_EQ(Engine::Settings::Current().GetInt("_IsFirstLoading", -1), 2);
    // A start writes the marker but no option values, so a default does not become a stored value
    // until something saves.
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), std::nullopt);

    // An edit is live at once and stored only by SettingsSave.
    Send(Message::OptionChanged, {55.0f, OptionType::Gamma});
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), 55.0f);
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), std::nullopt);
    // The marker is already 2, so this is a later start. It looks for a stored value, finds none
    // and falls back to the default of 70.
    Restart();
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), 70.0f) << "nothing stored: the default";

    // The edit has to be made again, since the restart dropped the first one.
    Send(Message::OptionChanged, {55.0f, OptionType::Gamma});
    Send(Message::SettingsSave);
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), 55.0f);
    // A save writes every option, not just the edited one: the music volume was never touched and
    // is stored with its default.
    EXPECT_EQ(Stored("_ItemOption_4_OptionValue"), 0.8f);
    Restart();
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), 55.0f);
    // A value that is not stored counts as missing, not as out of range, so the restart above must
    // not have warned.
    EXPECT_FALSE(log.Contains("is outside", LogLevel::Warning));
}

// The start still writes the marker, with 0 for no options. A start that finds 0 there takes the
// defaults, so option records added later are not read as if they had been stored before.
TEST_F(OptionsServiceTest, WithoutOptionAssetsTheNextStartIsAFirstStartAgain) {
    StartOptions();
    EXPECT_TRUE(options->ListOptions().empty());
    EXPECT_EQ(Engine::Settings::Current().GetInt("_IsFirstLoading", -1), 0);
    // Asking for a type that no option has gives 0.
    EXPECT_EQ(options->GetValue(OptionType::MusicSound), 0.0f);
}

TEST_F(OptionsServiceTest, AStoredValueOutsideTheRangeReadsAsTheDefault) {
    Object("Localization")->AddComponent<LanguagesLocalization>();
    WriteOption("Gamma", OptionJson(3, OptionType::Gamma, OptionsGroupType::Video, 0, 70, 100));
    WriteOption("Language", OptionJson(1, OptionType::Language, OptionsGroupType::Game, 0, 1, 2));
    struct Case {
        OptionType type;
        const char* key;
        float stored;
        float expected;
        bool warned;
    };
    // Both ends of the range are valid: 0 and 100 are kept as stored, while 150, -1 and infinity
    // fall back to the default of 70 with a warning. The default is used, not the nearest limit,
    // so 150 does not become 100.
    const Case cases[] = {
        {OptionType::Gamma, "_ItemOption_3_OptionValue", 100.0f, 100.0f, false},
        {OptionType::Gamma, "_ItemOption_3_OptionValue", 0.0f, 0.0f, false},
        {OptionType::Gamma, "_ItemOption_3_OptionValue", 150.0f, 70.0f, true},
        {OptionType::Gamma, "_ItemOption_3_OptionValue", -1.0f, 70.0f, true},
        {OptionType::Gamma, "_ItemOption_3_OptionValue", INFINITY, 70.0f, true},
        // Three languages: the last index is 2.
        {OptionType::Language, "_ItemOption_1_OptionValue", 2.0f, 2.0f, false},
        {OptionType::Language, "_ItemOption_1_OptionValue", 3.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Engine::Settings::Current().DeleteAll();
        // DeleteAll removed the marker too. Without setting it again the start would count as a
        // first one and take the defaults without looking at the stored value.
        Engine::Settings::Current().SetInt("_IsFirstLoading", 2);
        Engine::Settings::Current().SetFloat(c.key, c.stored);
        // The log is emptied for each case, so a warning from an earlier one cannot satisfy or
        // spoil the check below.
        log.Clear();
        // Restart also serves as the very first start in this test.
        Restart();
        EXPECT_FLOAT_EQ(options->GetValue(c.type), c.expected) << c.key << " " << c.stored;
        EXPECT_EQ(log.Contains("is outside", LogLevel::Warning), c.warned) << c.key << " " << c.stored;
    }
}

// Unlike a stored value, which falls back to the default, an index set at run time is pulled to
// the nearest valid choice.
TEST_F(OptionsServiceTest, AnIndexIsHeldToTheLastChoice) {
    Object("Localization")->AddComponent<LanguagesLocalization>();
    WriteOption("Language", OptionJson(1, OptionType::Language, OptionsGroupType::Game, 0, 0, 0));
    StartOptions();
    IOptionEntity& language = Option(OptionType::Language);
    // As many as there are languages: the last language, not the number.
    Clamper value = language.Value();
    // Valid indexes are 0 to 2, so 3 is one past the end and must become 2, which is German.
    value.current = 3.0f;
    language.SetValue(value);
    EXPECT_EQ(std::get<std::string>(language.GetValue()), "German");
    EXPECT_FLOAT_EQ(language.Value().current, 2.0f);
    // An edit beyond the choices is held there as well.
    Send(Message::OptionChanged, {7.0f, OptionType::Language});
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Language), 2.0f);
    // The fraction is cut off, not rounded: 1.9 selects index 1, French, where rounding would
    // select German.
    Send(Message::OptionChanged, {1.9f, OptionType::Language});
    EXPECT_EQ(std::get<std::string>(language.GetValue()), "French");
}

TEST_F(OptionsServiceTest, AnEditIsLiveAndAnnouncedForItsGroup) {
    WriteUsualOptions();
    StartOptions();
    // Drops what the start itself sent, so that only the edit is measured.
    Heard();
    Send(Message::OptionChanged, {0.5f, OptionType::MusicSound});
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::MusicSound), 0.5f);
    std::vector<Message> sent;
    for (const auto& r : Heard()) sent.push_back(r.message);
    // The watcher hears the edit itself first, then OptionSet for the group, and OptionApply last.
    EXPECT_EQ(sent, (std::vector<Message>{Message::OptionChanged, Message::OptionSet, Message::OptionApply}));

    Send(Message::OptionChanged, {0.25f, OptionType::MusicSound});
    const auto sets = HeardOf(Message::OptionSet);
    const auto applies = HeardOf(Message::OptionApply);
    // Stops the test unless there is exactly one message of each kind, since the lines below index
    // into both lists.
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(applies.size(), 1u);
    // Parameters are looked up by type, and the index counts only those of the same type. That is
    // why the group and the map are both number 0 of one message.
    EXPECT_EQ(ExtensionMethods::Get<OptionsGroupType>(sets[0], 0), OptionsGroupType::Sound);
    EXPECT_EQ(Types(ExtensionMethods::Get<OptionMap>(sets[0], 0)), std::vector<OptionType>{OptionType::MusicSound});
    EXPECT_EQ(ExtensionMethods::Get<OptionsGroupType>(applies[0], 0), OptionsGroupType::Sound);
    // For a sound edit OptionApply carries the type and the new value.
    EXPECT_EQ(ExtensionMethods::Get<OptionType>(applies[0], 0), OptionType::MusicSound);
    EXPECT_FLOAT_EQ(ExtensionMethods::Get<float>(applies[0], 0), 0.25f);
    EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), std::nullopt);
    Heard();

    // A video edit applies the edited option alone: without the quality in its map, nothing.
    Send(Message::OptionChanged, {0.0f, OptionType::FullScreen});
    // For a video edit OptionApply carries a map, and that map holds only the edited option.
    EXPECT_EQ(Types(ExtensionMethods::Get<OptionMap>(HeardOf(Message::OptionApply).at(0), 0)),
              std::vector<OptionType>{OptionType::FullScreen});
    EXPECT_TRUE(display.calls.empty());
    Heard();

    // A type no option has: nothing but the pass-on.
    Send(Message::OptionChanged, {0.5f, OptionType::Gamma});
    // The one message is the OptionChanged that was sent: no OptionSet and no OptionApply follow
    // for a type without an option.
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_EQ(options->GetValue(OptionType::Gamma), 0.0f);
}

// OptionOk and StartLogIn must do exactly the same work, so both run through the same checks.
TEST_F(OptionsServiceTest, ApplyAllAnnouncesEveryGroupInOrderThenSavesAndAppliesTheVideo) {
    WriteUsualOptions();
    StartOptions();
    for (Message message : {Message::OptionOk, Message::StartLogIn}) {
        // The settings are emptied for each message, so the stored values checked at the end can
        // only come from this round.
        Engine::Settings::Current().DeleteAll();
        display.calls.clear();
        Heard();
        Send(message);
        std::vector<Message> sent;
        std::vector<std::pair<OptionsGroupType, std::vector<OptionType>>> groups;
        for (const auto& r : Heard()) {
            sent.push_back(r.message);
            if (r.message == Message::OptionApply)
                groups.emplace_back(ExtensionMethods::Get<OptionsGroupType>(r.parameters, 0),
                                    Types(ExtensionMethods::Get<OptionMap>(r.parameters, 0)));
        }
        // The trigger itself comes first, then one OptionApply for each of the four groups, and
        // SettingsSave after the last of them.
        EXPECT_EQ(sent, (std::vector<Message>{message, Message::OptionApply, Message::OptionApply, Message::OptionApply,
                                              Message::OptionApply, Message::SettingsSave}))
            << ToString(message);
        using G = OptionsGroupType;
        using T = OptionType;
        EXPECT_EQ(groups, (std::vector<std::pair<G, std::vector<T>>>{
                              {G::About, {T::About}},
                              {G::Game, {T::Language, T::Subtitles}},
                              {G::Sound, {T::MusicSound, T::CommonSound}},
                              {G::Video, {T::Resolution, T::Quality, T::FullScreen}}}))
            << ToString(message);
        // Quality is set before the resolution, and the full screen flag travels within the
        // resolution call, so three video options make two display calls.
        EXPECT_EQ(display.calls, (std::vector<std::string>{"quality 1", "resolution 1080x1920 full"}))
            << ToString(message);
        // The usual options have the ids 1 to 8, and each must now be stored although none was
        // edited.
        for (int id = 1; id <= 8; ++id)
            EXPECT_NE(Stored("_ItemOption_" + std::to_string(id) + "_OptionValue"), std::nullopt) << id;
    }
}

TEST_F(OptionsServiceTest, TheVideoApplyNeedsTheQualityAndBothOthersForTheScreen) {
    WriteUsualOptions();
    StartOptions();
    using T = OptionType;
    struct Case {
        std::vector<T> map;
        std::vector<std::string> calls;
    };
    // Quality decides whether anything is applied at all. The screen call also needs both the
    // resolution and the full screen flag, since it passes them together; if either is missing,
    // only the quality is set.
    const Case cases[] = {
        {{T::Quality, T::Resolution, T::FullScreen}, {"quality 1", "resolution 1080x1920 full"}},
        {{T::Resolution, T::FullScreen}, {}},
        {{T::Quality, T::Resolution}, {"quality 1"}},
        {{T::Quality, T::FullScreen}, {"quality 1"}},
    };
    for (const Case& c : cases) {
        display.calls.clear();
        OptionMap map;
        // The map refers to the service's own options, so the applied values are the live ones.
        for (T type : c.map) map[type] = Engine::Ref<IOptionEntity>(options->Find(type));
        Send(Message::OptionApply, {OptionsGroupType::Video, map});
        EXPECT_EQ(display.calls, c.calls) << c.map.size();
    }
    // Another group's map is not applied.
    display.calls.clear();
    // This map holds the complete video set, so it is the group in the message, not the content of
    // the map, that keeps the display untouched.
    Send(Message::OptionApply, {OptionsGroupType::Game, options->OptionDictionary()});
    EXPECT_TRUE(display.calls.empty());
    // An incomplete map is a normal case, as after a single video edit, and is passed over without
    // a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(OptionsServiceTest, CancelPutsTheReservedValuesBackAndTheMixerFollows) {
    WriteUsualOptions();
    // Gamma is not among the usual options. It adds a value that a cancel must restore but that is
    // no volume, so the mixer must not hear of it.
    WriteOption("Gamma", OptionJson(9, OptionType::Gamma, OptionsGroupType::Video, 0, 70, 100));
    struct Case {
        Message message;
        MessageParameters parameters;
        bool reverted;
    };
    // CancelPage reverts only when it names the settings page; with another page, or with none,
    // the edits stay.
    const Case cases[] = {
        {Message::OptionCancel, {}, true},
        {Message::CancelPage, {Page::Settings}, true},
        {Message::CancelPage, {Page::Main}, false},
        {Message::CancelPage, {}, false},
    };
    for (const Case& c : cases) {
        // Empty settings make the restart a first start, so each case begins from the defaults,
        // 0.8 for music and 70 for gamma.
        Engine::Settings::Current().DeleteAll();
        Restart();
        options->AddSubscriber(&mixer);
        // Opening the settings comes before the edits, so the values to go back to are 0.8 and 70,
        // not the edited 0.2 and 10.
        Send(Message::ToSettings);
        Send(Message::OptionChanged, {0.2f, OptionType::MusicSound});
        Send(Message::OptionChanged, {10.0f, OptionType::Gamma});
        // Both recordings are emptied after the edits, because the edit of the music volume is
        // itself an OptionChanged.
        mixer.received.clear();
        Heard();
        Send(c.message, c.parameters);
        const std::string what = ToString(c.message) + " " + std::to_string(c.parameters.Size());
        EXPECT_FLOAT_EQ(options->GetValue(OptionType::MusicSound), c.reverted ? 0.8f : 0.2f) << what;
        EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), c.reverted ? 70.0f : 10.0f) << what;
        if (!c.reverted) {
            // Only the cancel message itself was heard, so nothing was announced or saved.
            EXPECT_EQ(Heard().size(), 1u) << what;
            EXPECT_EQ(Stored("_ItemOption_9_OptionValue"), std::nullopt) << what;
            options->RemoveSubscriber(&mixer);
            continue;
        }
        // A revert also saves: after the settings were emptied, the restored values are found in
        // them without a SettingsSave from the test.
        EXPECT_EQ(Stored("_ItemOption_9_OptionValue"), 70.0f) << what;
        EXPECT_EQ(Stored("_ItemOption_3_OptionValue"), 0.8f) << what;
        // Only the volume that changed back reaches the mixer.
        std::vector<std::pair<OptionType, float>> volumes;
        for (const auto& r : mixer.received)
            if (r.message == Message::OptionChanged)
                volumes.emplace_back(ExtensionMethods::Get<OptionType>(r.parameters, 0),
                                     ExtensionMethods::Get<float>(r.parameters, 0));
        EXPECT_EQ(volumes, (std::vector<std::pair<OptionType, float>>{{OptionType::MusicSound, 0.8f}})) << what;
        options->RemoveSubscriber(&mixer);
    }
}

TEST_F(OptionsServiceTest, TheStoredVolumesReachTheMixerThatListensBeforeTheStart) {
    WriteUsualOptions();
    // A marker other than 0 makes this a later start; as a first start it would ignore the stored
    // 0.3.
    Engine::Settings::Current().SetInt("_IsFirstLoading", 8);
    Engine::Settings::Current().SetFloat("_ItemOption_3_OptionValue", 0.3f);
    // The callback gets the service before it starts, so the mixer is already subscribed when the
    // first volumes go out.
    StartOptions([this](Options& service) { service.AddSubscriber(&mixer); });
    std::vector<std::pair<OptionType, float>> volumes;
    for (const auto& r : mixer.received)
        if (r.message == Message::OptionChanged)
            volumes.emplace_back(ExtensionMethods::Get<OptionType>(r.parameters, 0),
                                 ExtensionMethods::Get<float>(r.parameters, 0));
    // Music comes with its stored 0.3. CommonSound has nothing stored and comes with its default
    // of 1, so the mixer hears of every volume and not only of stored ones.
    EXPECT_EQ(volumes, (std::vector<std::pair<OptionType, float>>{{OptionType::MusicSound, 0.3f},
                                                                  {OptionType::CommonSound, 1.0f}}));
    options->RemoveSubscriber(&mixer);
}

TEST_F(OptionsServiceTest, InitOptionsAndRequestOptionsAnswerWithTheOptions) {
    WriteUsualOptions();
    StartOptions();
    Heard();
    Send(Message::InitOptions, {true});
    const auto inits = HeardOf(Message::SettingsInit);
    ASSERT_EQ(inits.size(), 1u);
    // One SettingsInit answers the request and carries all eight options in a single list.
    EXPECT_EQ(ExtensionMethods::Get<OptionList>(inits[0], 0).size(), 8u);
    Heard();
    // A request for one group is answered with one OptionApply per option, in the form a sound
    // edit uses, not with one map for the whole group.
    options->RequestOptions(OptionsGroupType::Sound);
    std::vector<OptionType> types;
    for (const auto& r : Heard()) {
        EXPECT_EQ(r.message, Message::OptionApply);
        types.push_back(ExtensionMethods::Get<OptionType>(r.parameters, 0));
    }
    EXPECT_EQ(types, (std::vector<OptionType>{OptionType::MusicSound, OptionType::CommonSound}));
}

// Lookup by type finds the first option, so gamma reads 10 and not 20. The second stays in the
// list, which therefore has two entries for one type.
TEST_F(OptionsServiceTest, ASecondOptionOfATypeIsReportedAndTheFirstIsUsed) {
    WriteOption("A", OptionJson(1, OptionType::Gamma, OptionsGroupType::Video, 0, 10, 100));
    WriteOption("B", OptionJson(2, OptionType::Gamma, OptionsGroupType::Video, 0, 20, 100));
    StartOptions();
    EXPECT_FLOAT_EQ(options->GetValue(OptionType::Gamma), 10.0f);
    EXPECT_TRUE(log.Contains("the option 'B' is a second option of type Gamma", LogLevel::Warning));
    EXPECT_EQ(options->ListOptions().size(), 2u);
}

} // namespace QorvUiTest

// A rate of 0 means that none was reported, and the text then ends after the size instead of
// showing 0Hz.
TEST(DisplayResolutionText, ShowsTheRateOnlyWhenTheDisplayReportsOne) {
    const struct {
        Qorv::UI::DisplayResolution mode;
        const char* text;
    } cases[] = {{{1920, 1080, 60}, "1920 x 1080 @ 60Hz"}, {{1280, 1024, 0}, "1280 x 1024"}};
    for (const auto& c : cases) EXPECT_EQ(c.mode.ToString(), c.text);
}
