/*
 * Exercises the localization service from its table of texts to the labels on a canvas. Most tests
 * build a service with MakeService, which fills it while its object is inactive and then activates
 * it, so the device or editor language must be set before that call. Results are read through
 * Translate, which finds the service without a pointer, or from the texts of labels. The label
 * tests lay out their canvas first, so creating the service already translates it, and later
 * language changes or TranslateAll calls are checked against the same labels. The last test builds
 * the same arrangement from a scene file instead.
 */
#include "tests/ui/LocalizationFixture.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/text/ExtensionMethodsText.h"
#include "tests/core/Doubles.h"
#include "ui/localization/Localizator.h"
#include "ui/localization/LocalizationLabelTextMeshPro.h"
#include "ui/localization/LocalizatorRichText.h"
#include "ui/UIComponents.h"
#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/DebugLines.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LocalizationTest {
namespace {

using Engine::LogLevel;
using L = SystemLanguage;

// Each key stands for one rule: iConnection has a text in every language the table uses,
// iOnlyEnglish forces the fall back to English, and iNoEnglish can be shown only while Russian is
// in use.
std::vector<LocalizedItem> Table() {
    return {
        Item("iConnection", {{L::English, "Connection"}, {L::Russian, "Связь"}, {L::German, "Verbindung"}}),
        Item("iOnlyEnglish", {{L::English, "Only English"}}),
        Item("iNoEnglish", {{L::Russian, "Без английского"}}),
        // A later item of the same key does not replace the first one's texts.
        Item("iConnection", {{L::English, "Second"}, {L::Russian, "Второй"}}),
    };
}

// Adds nothing to the fixture; it gives the tests that need no labels a suite name of their own.
class Translation : public LocalizationFixture {};

// Each case gets a service of its own, because the language and the keys are settled when the
// service is created. The same table is used throughout, so a different answer comes only from the
// device, the offered languages or the key.
TEST_F(Translation, EachKeyFallsBackToEnglishOnItsOwn) {
    struct Case {
        L device;
        std::vector<L> available;
        std::string key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {L::Russian, {L::English, L::Russian}, "iConnection", "Связь"},
        {L::Russian, {L::English, L::Russian}, "iOnlyEnglish", "Only English"},
        {L::Russian, {L::English, L::Russian}, "iNoEnglish", "Без английского"},
        // A language the game does not offer shows English, though the key has it.
        {L::German, {L::English, L::Russian}, "iConnection", "Connection"},
        {L::German, {L::English, L::Russian, L::German}, "iConnection", "Verbindung"},
        // A key without English is left out of the table: it shows as itself.
        {L::German, {L::English, L::Russian}, "iNoEnglish", "iNoEnglish"},
        {L::Russian, {L::English, L::Russian}, "iUnknown", "iUnknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.device) + " " + c.key);
        Localization* service = MakeService(Table(), c.available, c.device);
        // The field keeps the device's language even when it is not offered: with a German device
        // and only English and Russian available it reads German while the texts are English.
        EXPECT_EQ(service->language, c.device);
        EXPECT_EQ(ExtensionMethods::Translate(c.key), c.expected);
        // Translate takes only a key, so the service of this case has to be gone before the next
        // one is made.
        world.DestroyImmediate(service->Owner());
    }
}

// The two failures differ in what they do to the output: an empty key overwrites it with "none",
// an unknown key leaves it as it was. A caller must therefore look at the returned bool and not at
// the text.
TEST_F(Translation, TryLocalizeAnswersEmptyAndUnknownKeys) {
    // Declared before the service, so that it is in force while the service is created and until
    // the log is read at the end.
    Engine::DebugLines debugLines;
    Localization* service = MakeService(Table(), {L::English});
    std::string text = "before";
    EXPECT_FALSE(service->TryLocalize("", text));
    EXPECT_EQ(text, "none");
    // Put back because the empty key has just changed it to "none"; otherwise the next check could
    // not show that an unknown key leaves the text alone.
    text = "before";
    EXPECT_FALSE(service->TryLocalize("iUnknown", text));
    EXPECT_EQ(text, "before");
    EXPECT_TRUE(service->TryLocalize("iConnection", text));
    EXPECT_EQ(text, "Connection");
    EXPECT_TRUE(log.Contains("Localization inited: <color=magenta>English</color>", LogLevel::Info));
}

// Goes through no service, a live one and a destroyed one. The last step shows that Translate does
// not hold on to a service that is gone and returns to giving the key back.
TEST_F(Translation, WithoutTheServiceAKeyIsItsOwnText) {
    EXPECT_EQ(ExtensionMethods::Translate("iConnection"), "iConnection");
    Localization* service = MakeService(Table(), {L::English});
    EXPECT_EQ(ExtensionMethods::Translate("iConnection"), "Connection");
    world.DestroyImmediate(service->Owner());
    EXPECT_EQ(ExtensionMethods::Translate("iConnection"), "iConnection");
}

TEST_F(Translation, InsideTheEditorTheEditorLanguageIsUsed) {
    // Must come before MakeService, as the language is picked during creation. The fixture's
    // destructor switches it off again.
    SetRunsInEditor(true);
    Localization* service = MakeService(Table(), {L::English, L::Russian}, L::German);
    // An unoffered device language would still be kept in this field, so Russian here can only
    // come from the editor's setting and not from a fallback for German.
    EXPECT_EQ(service->language, L::Russian); // the editor language's default
    EXPECT_EQ(ExtensionMethods::Translate("iConnection"), "Связь");
}

// The list is read from the table and not from availableLanguages: the service is told to offer
// English alone, yet three languages come back. French is missing because only the second key has
// it.
TEST_F(Translation, AvailableLanguagesAreThoseOfTheFirstKeyInNumberOrder) {
    Localization* service = MakeService(
        {Item("a", {{L::Russian, "ru"}, {L::English, "en"}, {L::German, "de"}}), Item("b", {{L::French, "fr"}})},
        {L::English});
    // The texts were given as Russian, English, German; the result is sorted by the enum's
    // numbers, not by the order in the item.
    EXPECT_EQ(service->GetAvailableLanguages(), (std::vector<L>{L::English, L::German, L::Russian}));

    // With no first key to read, the list is empty and the log gets an error.
    Localization* empty = MakeService({}, {L::English});
    EXPECT_TRUE(empty->GetAvailableLanguages().empty());
    EXPECT_TRUE(log.Contains("[Localization] Localization: the table holds no key", LogLevel::Error));
}

// Labels on a canvas: marked ones (active or not), one filled by code, and the localizator kinds.
class Labels : public LocalizationFixture {
protected:
    // Runs before any service exists, so the labels start with their raw keys and the tests decide
    // when and in which language a service meets them.
    void SetUp() override {
        canvas = MakeCanvas();
        marked = Label(canvas, "Marked", "iConnection", true);
        // The parent is switched off before the label is made, so the label is inactive through
        // its parent and not by its own flag.
        SceneObject* hidden = Engine::UI::CreateUIObject(world, "Hidden", canvas);
        hidden->SetActive(false);
        inactive = Label(hidden, "Inactive", "iOnlyEnglish", true);
        // Code wrote this text: it happens to equal a key, and must stay as written.
        filledByCode = Label(canvas, "Score", "iConnection", false);
        // The text is no key at all, so a correct translation can come only from the key field set
        // on the marker.
        designerKey = Label(canvas, "DesignerKey", "placeholder", true);
        designerKey->Owner()->GetComponent<LocalizationKey>()->key = "iConnection";

        // These two carry no marker and start empty: whatever they show was written by the
        // localizator component that refers to them.
        plainTarget = Label(canvas, "Plain", "", false);
        richTarget = Label(canvas, "Rich", "", false);
        auto* localizator = canvas->AddComponent<Localizator>();
        localizator->labels.resize(1);
        localizator->labels[0].key = "iConnection";
        localizator->labels[0].text.Reset(plainTarget);
        auto* rich = canvas->AddComponent<LocalizatorRichText>();
        rich->Labels().resize(1);
        rich->Labels()[0].SetKey("iOnlyEnglish");
        rich->Labels()[0].text.Reset(richTarget);
    }

    // The order here is the order of every expected list in the tests below: marked, inactive,
    // filled by code, designer's key, plain target, rich target. A new label needs a new entry in
    // each of them.
    std::vector<std::string> Shown() const {
        return {marked->GetText(), inactive->GetText(), filledByCode->GetText(), designerKey->GetText(),
                plainTarget->GetText(), richTarget->GetText()};
    }

    SceneObject* canvas = nullptr;
    Text* marked = nullptr;
    Text* inactive = nullptr;
    Text* filledByCode = nullptr;
    Text* designerKey = nullptr;
    Text* plainTarget = nullptr;
    Text* richTarget = nullptr;
};

TEST_F(Labels, TranslateAllReachesMarkedLabelsActiveOrNotAndLeavesTheOthers) {
    Localization* service = MakeService(Table(), {L::English, L::Russian}, L::Russian);
    // Created after the labels: its creation translated them already.
    const std::vector<std::string> expected = {"Связь", "Only English", "iConnection", "Связь", "Связь",
                                               "Only English"};
    // With Russian in use, iOnlyEnglish still shows its English text, and the third entry stays
    // the raw key because that label has no marker.
    EXPECT_EQ(Shown(), expected);
    // The remembered key is used again: a translation is never translated.
    service->TranslateAll();
    service->TranslateAll();
    EXPECT_EQ(Shown(), expected);
}

// No test line calls TranslateAll here: SetSystemLanguage alone has to rebuild the keys and
// refresh the labels, including those the localizators fill.
TEST_F(Labels, ALanguageChangeRetranslatesLiveLabelsAndRebuildsTheKeys) {
    Localization* service = MakeService(Table(), {L::English, L::Russian, L::German}, L::Russian);
    service->SetSystemLanguage(L::German);
    EXPECT_EQ(service->language, L::German);
    EXPECT_EQ(ExtensionMethods::Translate("iConnection"), "Verbindung");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Verbindung", "Only English", "iConnection", "Verbindung",
                                                 "Verbindung", "Only English"}));
    // Back to a language whose texts the keys have, and on to one the game does not offer.
    service->SetSystemLanguage(L::Russian);
    // The label now shows "Verbindung", which is no key, so getting back to Russian works only if
    // the key itself was remembered.
    EXPECT_EQ(marked->GetText(), "Связь");
    service->SetSystemLanguage(L::French);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Connection", "Only English", "iConnection", "Connection",
                                                 "Connection", "Only English"}));
    // The rebuild for French falls back to English, so a key without an English text drops out,
    // although Russian was in use a step earlier.
    EXPECT_EQ(ExtensionMethods::Translate("iNoEnglish"), "iNoEnglish");
}

TEST_F(Translation, NumbersFollowTheLanguageTheTextsAreShownIn) {
    // Pins the device to English for the whole test, so German formatting can come only from the
    // service.
    Qorv::Testing::ScopedDeviceLanguage device(L::English);
    Localization* service = MakeService(Table(), {L::English, L::Russian, L::German}, L::English);
    EXPECT_EQ(ExtensionMethods::ToFormatNumber(1234.0), "1,234");
    service->SetSystemLanguage(L::German);
    // German groups thousands with a space and marks decimals with a comma; 1234.0 shows the first
    // and 20.9 the second.
    EXPECT_EQ(ExtensionMethods::ToFormatNumber(1234.0), "1 234");
    EXPECT_EQ(ExtensionMethods::ToFormatRate(20.9), "20,9");
    // A language the game does not offer shows English texts, and English numbers.
    service->SetSystemLanguage(L::French);
    EXPECT_EQ(ExtensionMethods::ToFormatNumber(1234.0), "1,234");
    // Back to German first, because French already gives English numbers: only from German does
    // the return to "1,234" show that the device is followed again.
    service->SetSystemLanguage(L::German);
    // Without the service, numbers follow the device again.
    world.DestroyImmediate(service->Owner());
    EXPECT_EQ(ExtensionMethods::ToFormatNumber(1234.0), "1,234");
}

// The label is made without a marker. ShowTranslated has to leave the key behind on it, or the
// language change would have nothing to translate from.
TEST_F(Labels, ALabelCodeFillsWithATranslationIsTranslatedAgainAtALanguageChange) {
    Localization* service = MakeService(Table(), {L::English, L::Russian, L::German}, L::English);
    Text* filled = Label(canvas, "Filled", "", false);
    ShowTranslated(filled, "iConnection");
    EXPECT_EQ(filled->GetText(), "Connection");
    service->SetSystemLanguage(L::German);
    EXPECT_EQ(filled->GetText(), "Verbindung");
    // Filled again with another key: that key is the one kept.
    ShowTranslated(filled, "iOnlyEnglish");
    // Had the first key been kept, the label would now read "Связь"; the second has no Russian
    // text and so shows English.
    service->SetSystemLanguage(L::Russian);
    EXPECT_EQ(filled->GetText(), "Only English");
    // The second fill reuses the marker of the first. Two markers would hold different keys for
    // one label.
    EXPECT_EQ(filled->Owner()->GetComponents<LocalizationKey>().size(), 1u);
    // A null label is accepted and nothing happens; the check is that the call returns.
    ShowTranslated(nullptr, "iConnection");
}

TEST_F(Labels, TheRoutersTranslateAllMessageReachesTheService) {
    // Has to exist before the Step below, since that is when the service looks for the router to
    // subscribe to.
    auto* router = Create<QorvTest::TestService>("UI", StaticType::UI);
    Localization* service = MakeService(Table(), {L::English, L::Russian}, L::English);
    Step(); // the service subscribes when it starts
    // A UI part loaded later, with a key as its label's text.
    Text* later = Label(canvas, "Later", "iConnection", false);
    later->Owner()->AddComponent<LocalizationKey>();
    // No Step has run since the marker was added, so its own start cannot have translated the
    // label; only the message can.
    router->Event(Message::TranslateAll, {});
    EXPECT_EQ(later->GetText(), "Connection");
    (void)service;
}

TEST_F(Labels, AMarkerTranslatesItsLabelWhenItStarts) {
    MakeService(Table(), {L::English, L::Russian}, L::Russian);
    Text* item = Label(canvas, "ItemTitle", "iConnection", true);
    // The service was created before this label and did not see it, so the raw key stays until the
    // marker starts in the next Step.
    EXPECT_EQ(item->GetText(), "iConnection");
    Step();
    EXPECT_EQ(item->GetText(), "Связь");
}

// The first pass meets an empty text. If it stored that as the key, the second pass would look up
// nothing and "iConnection" would stay on screen; instead the key is taken once there is a text.
TEST_F(Labels, AnEmptyMarkedLabelIsNotTakenForAKey) {
    Localization* service = MakeService(Table(), {L::English}, L::English);
    Text* empty = Label(canvas, "Empty", "", true);
    service->TranslateAll();
    empty->SetText("iConnection");
    service->TranslateAll();
    EXPECT_EQ(empty->GetText(), "Connection");
}

TEST_F(Labels, ATextMeshProLabelShowsItsKeyAndReportsAMissingLabel) {
    MakeService(Table(), {L::English}, L::English);
    LocalizationLabelTextMeshPro label;
    label.key = "iConnection";
    // With no label set, the call logs an error naming the key and returns, so the same object can
    // be given a label and used again.
    label.Localize();
    EXPECT_TRUE(log.Contains("Localization label of key 'iConnection' has no text label", LogLevel::Error));
    label.text = Engine::Ref<Text>(Label(canvas, "Name", "", false));
    label.Localize();
    EXPECT_EQ(label.text->GetText(), "Connection");
}

TEST_F(Labels, MissingLabelsAreReported) {
    Localization* service = MakeService(Table(), {L::English}, L::English);
    // Made with CreateObject and no Text, so the marker has nothing to translate.
    SceneObject* bare = world.CreateObject("Bare", canvas);
    bare->AddComponent<LocalizationKey>();
    auto* localizator = canvas->AddComponent<Localizator>();
    localizator->labels.resize(1);
    localizator->labels[0].key = "iLost";
    auto* rich = canvas->AddComponent<LocalizatorRichText>();
    rich->Labels().resize(1);
    rich->Labels()[0].SetKey("iLostRich");
    // Drops the lines written during the setup, so that what is found below comes from the two
    // TranslateAll calls.
    log.Clear();
    service->TranslateAll();
    service->TranslateAll();
    EXPECT_TRUE(log.Contains("Localization label of key 'iLost' has no text label", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Localization label of key 'iLostRich' has no text label", LogLevel::Error));
    // The marker without a label says so once, not at every translation.
    size_t warnings = 0;
    // The count is over both passes: two calls must leave one line. For the localizators above
    // only the presence of the error is checked, not how often it appears.
    for (const auto& entry : log.Entries())
        warnings += entry.text.find("Canvas/Bare: no text label") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(Labels, TheComponentsAreBuiltFromDataFilesByName) {
    // Both registrations must come before the load, because the scene names its component types
    // only as strings.
    Engine::UI::RegisterCanvasComponents();
    RegisterUIComponents();
    Engine::TempDataFolder assets;
    // Replaces the shipped assets by a temporary folder for this test; the fixture's destructor
    // puts the former root back.
    Engine::Assets::SetRoot(assets.Path());
    std::filesystem::create_directories(assets.Path() / "scenes");
    // Language numbers 10 and 15 are English and German. The Localizator's ref 2 points at the
    // Button object, which comes later in the file. The stream is a temporary, so the file is
    // closed at the end of this statement, before it is loaded.
    std::ofstream(assets.Path() / "scenes/Screen.json") << R"({"name": "Screen", "objects": [
        {"name": "Localization", "components": [{"type": "Localization", "availableLanguages": [10, 15],
            "items": [{"key": "iPlay", "values": [{"language": 10, "value": "Play"}, {"language": 15, "value": "Spielen"}]}]}]},
        {"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "Localizator", "labels": [{"key": "iPlay", "text": {"ref": 2}}]}],
         "children": [
            {"id": 1, "name": "Title", "components": [{"type": "Text", "text": "iPlay"}, {"type": "LocalizationKey"}]},
            {"id": 2, "name": "Button", "components": [{"type": "Text", "text": ""}]},
            {"id": 3, "name": "Named", "components": [{"type": "Text", "text": "x"}, {"type": "LocalizationKey", "key": "iPlay"}]}]}]})";
    // Set before loading, since here the scene and not MakeService creates the service, and it
    // picks its language at that moment.
    DeviceLanguage::Set(L::German);
    auto roots = Engine::SceneLoader::LoadScene(world, "scenes/Screen.json");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(ExtensionMethods::Translate("iPlay"), "Spielen");
    // Three routes to the same text: Title uses its own text as the key, Button is filled by the
    // Localizator, and Named takes the key from its marker although its text is "x".
    for (const char* name : {"Title", "Button", "Named"})
        EXPECT_EQ(roots[1]->FindChild(name)->GetComponent<Text>()->GetText(), "Spielen") << name;
}

} // namespace
} // namespace LocalizationTest
