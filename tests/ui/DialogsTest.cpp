/*
 * Runs the dialog windows from outside, as the game would: a test builds a shipped template under
 * the router, sends a bus message or presses a button, then reads the texts, the visibility and
 * the messages that came back. Build steps a frame, so a window has started before the first Send
 * reaches it. watcher.received and log keep growing through a test, so they are cleared just
 * before a step whose own output is counted. Click waits out the press tween, while a bare Press
 * checks what happens at once.
 */
#include "tests/ui/DialogsFixture.h"

#include "core/types/WarningMsg.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogLinks.h"
#include "ui/dialogs/PanelWarning.h"
#include "ui/dialogs/WindowApplyExit.h"
#include "ui/dialogs/WindowMainMenu.h"
#include "ui/dialogs/WindowPrivatePolicy.h"
#include "ui/dialogs/WindowWarning.h"

#include <optional>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv;
using namespace Qorv::UI;
using Engine::LogLevel;
using ExtensionMethods::Get;

namespace {

// A missing object fails the test here but gives an empty string, so the checks after it still
// run. The path must name an object that carries a Text, as the component is used without a check.
std::string TextAt(const Engine::Component& root, const std::string& path) {
    SceneObject* object = root.Owner()->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<Engine::UI::Text>()->GetText() : std::string();
}

} // namespace

// ---- the exit confirmation ----

TEST_F(DialogsTest, TheExitConfirmationGoesRoundThroughTheRouter) {
    // Cancel goes back to this page: the Page::Main expected from SetPages near the end of the
    // test is the one set here.
    gameState->lastPage = Page::Main;
    WindowApplyExit& window = Build<WindowApplyExit>("WindowApplyExit");
    // Something made after the window: every show brings the window in front of it.
    SceneObject* later = CreateUIObject(world, "Later", router->Owner());
    EXPECT_FALSE(window.OnScreen());

    // The text becomes the caption and the page is kept in windowAfterApply until the answer. No
    // Step follows, so the window must open within the Send itself.
    Send(Message::ApplyExitWindow, {std::string("Leave the match?"), Page::Base});
    EXPECT_TRUE(window.OnScreen());
    EXPECT_EQ(router->CurrentPage(), Page::ApplyExit);
    EXPECT_EQ(TextAt(window, "Panel/Caption"), "Leave the match?");
    EXPECT_EQ(window.windowAfterApply, Page::Base);
    EXPECT_GT(window.Owner()->SiblingIndex(), later->SiblingIndex());

    // Confirm: the button's bare ApplyWindowApply, then the window's answer [Base, true].
    watcher.received.clear();
    Click(ButtonAt(window, "Panel/Confirm"));
    std::vector<MessageParameters> applies = HeardOf(Message::ApplyWindowApply);
    ASSERT_EQ(applies.size(), 2u);
    EXPECT_TRUE(applies[0].Empty());
    // Get counts only values of the asked type: in [Base, true] the page and the flag are both at
    // index 0.
    EXPECT_EQ(Get<Page>(applies[1], 0), Page::Base);
    EXPECT_TRUE(Get<bool>(applies[1], 0));
    EXPECT_FALSE(window.OnScreen());

    // The answer form arriving from elsewhere changes nothing: no hide, no page, no second answer.
    Send(Message::ApplyExitWindow, {std::string("Quit?"), Page::None});
    ASSERT_TRUE(window.OnScreen());
    watcher.received.clear();
    Send(Message::ApplyWindowApply, {Page::Base, true});
    EXPECT_TRUE(window.OnScreen());
    EXPECT_EQ(window.windowAfterApply, Page::None);
    // The watcher also hears the message the test sent itself, so one entry means that the window
    // added none.
    EXPECT_EQ(HeardOf(Message::ApplyWindowApply).size(), 1u);

    // Cancel: the window hides and the router goes back to the last page.
    watcher.received.clear();
    Click(ButtonAt(window, "Panel/Cancel"));
    EXPECT_FALSE(window.OnScreen());
    EXPECT_EQ(SetPages(), std::vector<Page>{Page::Main});
    // A cancel is not answered with false: whoever asked hears no ApplyWindowApply at all.
    EXPECT_TRUE(HeardOf(Message::ApplyWindowApply).empty());

    // The destruction is given a frame to take effect before its log line is looked for.
    world.Destroy(window.Owner());
    Step();
    EXPECT_TRUE(log.Contains("WindowApplyExit OnDestroy", LogLevel::Info));
}

TEST_F(DialogsTest, TheMainMenuAsksTheTranslatedExitQuestionForPageNone) {
    // The key and its translation differ, so finding "Really quit?" in the message proves that the
    // caption went through the localization service and was not passed on as the raw key.
    Service<TableLocalization>("Localization")->texts = {{"iExitCaption", "Really quit?"}};
    WindowApplyExit& exit = Build<WindowApplyExit>("WindowApplyExit");
    SceneObject* menuObject = CreateUIObject(world, "MainMenu", router->Owner());
    // The menu is put together by hand instead of from a template, and its pages are set before
    // the Step that starts it.
    auto* menu = menuObject->AddComponent<WindowMainMenu>();
    menu->pages = {Page::ExitMenu};
    Step();
    EXPECT_EQ(menu->Description(), "[WindowMainMenu] MainMenu");
    EXPECT_EQ(exit.Description(), "[WindowApplyExit] WindowApplyExit");

    watcher.received.clear();
    // Two hops in one Send: the menu hears MainMenuToExit and sends ApplyExitWindow with the
    // caption and Page::None, and the exit window hears that and opens. Nothing is stepped in
    // between, so the whole chain has to run synchronously.
    Send(Message::MainMenuToExit);
    std::vector<MessageParameters> questions = HeardOf(Message::ApplyExitWindow);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(Get<std::string>(questions[0], 0), "Really quit?");
    EXPECT_EQ(Get<Page>(questions[0], 0), Page::None);
    EXPECT_TRUE(exit.OnScreen());
    EXPECT_EQ(TextAt(exit, "Panel/Caption"), "Really quit?");

    Click(ButtonAt(exit, "Panel/Confirm"));
    std::vector<MessageParameters> applies = HeardOf(Message::ApplyWindowApply);
    ASSERT_EQ(applies.size(), 2u);
    // Page::None makes the full round: sent by the menu in the question, kept by the window, and
    // handed back in the answer next to true.
    EXPECT_EQ(Get<Page>(applies[1], 0), Page::None);
    EXPECT_TRUE(Get<bool>(applies[1], 0));

    // Destroyed, the menu hears no more.
    world.Destroy(menuObject);
    Step();
    watcher.received.clear();
    Send(Message::MainMenuToExit);
    EXPECT_TRUE(HeardOf(Message::ApplyExitWindow).empty());
}

// ---- the privacy consent ----

TEST_F(DialogsTest, AgreeingSendsTheConsentMessageAndLeavesTheWindowOpen) {
    WindowPrivatePolicy& window = Build<WindowPrivatePolicy>("WindowPrivatePolicy");
    // Unlike the exit window, this one is opened by an ordinary page request.
    Send(Message::RequestPage, {Page::PrivatePolicy});
    ASSERT_TRUE(window.OnScreen());

    watcher.received.clear();
    // Press without a Step: the consent message must leave during the press itself, not some
    // frames later.
    ButtonAt(window, "Panel/Agree")->Press();
    std::vector<MessageParameters> agreed = HeardOf(Message::PrivatePolicyAgreed);
    ASSERT_EQ(agreed.size(), 1u);
    EXPECT_TRUE(agreed[0].Empty());
    EXPECT_TRUE(log.Contains("***", LogLevel::Info));
    EXPECT_TRUE(window.OnScreen());
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(DialogsTest, TheLinkButtonsOpenOnlyAConfiguredHttpsLink) {
    WindowPrivatePolicy& window = Build<WindowPrivatePolicy>("WindowPrivatePolicy");
    Send(Message::RequestPage, {Page::PrivatePolicy});
    // Asserted, not expected, because the presses below index the first button directly.
    ASSERT_EQ(window.buttonsUrl.size(), 1u);
    // The configuration's address, when it has one, wins over the designer field.
    std::string configured;
    // The lambda holds configured by reference, so a case changes the configuration by assigning
    // the string. It answers only to UrlConfigName; a lookup under another name would get an empty
    // string and fail the configured cases.
    SetLinkConfiguration([&configured](std::string_view name) {
        return name == WindowPrivatePolicy::UrlConfigName ? configured : std::string();
    });
    // A null opened means that no link may open, and a null error means that no error may be
    // logged.
    struct Case {
        const char* configured;
        const char* url;
        const char* opened;
        const char* error;
    };
    // A configured address is used when there is one, otherwise url: the second row has both and
    // opens the configured one. The last row starts with https but contains a space and is still
    // refused, so the scheme alone is not enough.
    const Case cases[] = {
        {"", "https://studio.example/privacy", "https://studio.example/privacy", nullptr},
        {"https://studio.example/configured", "https://studio.example/privacy", "https://studio.example/configured", nullptr},
        {"https://studio.example/configured", "", "https://studio.example/configured", nullptr},
        {"", "http://studio.example/privacy", nullptr, "only https links are"},
        {"", "file:///etc/passwd", nullptr, "only https links are"},
        {"file:///etc/passwd", "", nullptr, "only https links are"},
        {"", "https://studio.example/a b", nullptr, "only https links are"},
    };
    for (const Case& c : cases) {
        links.opened.clear();
        log.Clear();
        configured = c.configured;
        window.url = c.url;
        window.buttonsUrl[0]->Press();
        // Expected for refused addresses too, so this line marks an attempt and not a success.
        EXPECT_TRUE(log.Contains("OPEN URL", LogLevel::Info)) << c.url;
        // Comparing the whole list catches a second opening as well as a wrong address.
        EXPECT_EQ(links.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.url;
        if (c.error) EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.url;
        else EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.url;
        EXPECT_TRUE(HeardOf(Message::PrivatePolicyAgreed).empty()) << c.url;
    }

    // No address anywhere (what ships): nothing opens, and one warning says why.
    links.opened.clear();
    log.Clear();
    configured.clear();
    window.url.clear();
    window.buttonsUrl[0]->Press();
    EXPECT_TRUE(links.opened.empty());
    // One entry of any level: without an address not even the OPEN URL line is written.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].text.find("privacy.url"), std::string::npos) << log.Entries()[0].text;
    // The configuration outlives this test body while the lambda refers to a local string, so it
    // has to be taken out before that string is gone.
    SetLinkConfiguration({});
}

TEST_F(DialogsTest, AMissingConsentRecordCountsAsNoConsent) {
    DataBools bools;
    DataStrings strings;
    // Record also makes the collection known to the profile under its reference type, which is
    // where the lookup by type and id finds it.
    Record<DataBool>(bools, "bools.agreed")->SetValue(true);
    Record<DataBool>(bools, "bools.notYet");
    Record<DataString>(strings, "strings.agreed")->SetValue("yes");
    Record<DataString>(strings, "strings.notYet");
    struct Case {
        ReferenceType type;
        const char* id;
        bool given;
        std::optional<LogLevel> line;
    };
    // A record that exists without a value means no consent and stays silent, while an absent
    // record gives a warning. The Longs row asks for a type with no collection in this profile and
    // expects an error.
    const Case cases[] = {
        {ReferenceType::Bools, "bools.agreed", true, std::nullopt},
        {ReferenceType::Bools, "bools.notYet", false, std::nullopt},
        {ReferenceType::Bools, "bools.missing", false, LogLevel::Warning},
        {ReferenceType::Strings, "strings.agreed", true, std::nullopt},
        {ReferenceType::Strings, "strings.notYet", false, std::nullopt},
        {ReferenceType::Strings, "strings.missing", false, LogLevel::Warning},
        {ReferenceType::Longs, "longs.agreed", false, LogLevel::Error},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(PrivacyConsentGiven(c.type, c.id), c.given) << c.id;
        // The line must contain the id, so that the log tells which record was looked for.
        if (c.line) EXPECT_TRUE(log.Contains(c.id, *c.line)) << c.id;
        else EXPECT_TRUE(log.Entries().empty()) << c.id;
    }
}

// ---- the warning window ----

TEST_F(DialogsTest, AWarningFillsTheWindowAndOnlyItsButtonsHideIt) {
    PictureLoader& loader = *Service<PictureLoader>("Loader");
    WindowWarning& window = Build<WindowWarning>("WindowWarning");
    EXPECT_FALSE(window.OnScreen());
    auto* icon = window.icon.Get();
    ASSERT_NE(icon, nullptr);

    // Page switches do not move it; a Warning without its record does not either.
    Send(Message::RequestPage, {Page::Base});
    Send(Message::Warning, {std::string("not a record")});
    EXPECT_FALSE(window.OnScreen());

    // The record holds header, text and icon name; "ammo" turns into the path
    // Textures/MessageIcons/ammo.
    Send(Message::Warning, {WarningMsg("Out of ammo", "Pick up a crate", "ammo")});
    EXPECT_TRUE(window.OnScreen());
    EXPECT_EQ(window.header->GetText(), "Out of ammo");
    EXPECT_EQ(window.warningText->GetText(), "Pick up a crate");
    // The message gives no font size, and 30 is what the text has then.
    EXPECT_EQ(window.warningText->FontSize(), 30);
    EXPECT_EQ(icon->GetSprite().path, "Textures/MessageIcons/ammo");
    Send(Message::RequestPage, {Page::Shop});
    EXPECT_TRUE(window.OnScreen());
    Click(ButtonAt(window, "Panel/Ok"));
    EXPECT_FALSE(window.OnScreen());

    // A picture that is not there keeps the last one; the close button hides too.
    loader.missing.insert("Textures/MessageIcons/gone");
    Send(Message::Warning, {WarningMsg("Header", "Text", "gone")});
    EXPECT_EQ(icon->GetSprite().path, "Textures/MessageIcons/ammo");
    Click(ButtonAt(window, "Panel/Close"));
    EXPECT_FALSE(window.OnScreen());

    // Without an icon image the window shows the texts only.
    window.icon.Reset();
    // Cleared so that an empty list below proves the loader was not even asked, rather than asked
    // without success.
    loader.asked.clear();
    Send(Message::Warning, {WarningMsg("Plain", "Only text", "ammo")});
    EXPECT_TRUE(window.OnScreen());
    EXPECT_EQ(window.warningText->GetText(), "Only text");
    EXPECT_TRUE(loader.asked.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// ---- the warning banner ----

TEST_F(DialogsTest, TheBannerShowsForItsSecondsAndASecondWarningStartsOver) {
    PanelWarning& panel = Build<PanelWarning>("PanelWarning");
    EXPECT_EQ(PanelWarning::Instance(), &panel);
    EXPECT_FALSE(panel.Showing());
    auto text = [&] { return panel.warningText->GetText(); };

    // The number is the duration in seconds.
    Send(Message::ShowWarning, {std::string("Not enough gold"), 2});
    EXPECT_TRUE(panel.Showing());
    EXPECT_EQ(text(), "Not enough gold");
    // Sixty steps make one second, so the second warning comes while the first still has a second
    // left.
    Step(60);
    Send(Message::ShowWarning, {std::string("Board is full"), 2});
    EXPECT_EQ(text(), "Board is full");
    EXPECT_EQ(panel.length, 2);
    // 2.5 s after the first warning, 1.5 s after the second: still shown.
    Step(90);
    EXPECT_TRUE(panel.Showing());
    // That is 90 + 35 = 125 steps after the second warning, just past its 120.
    Step(35);
    EXPECT_FALSE(panel.Showing());

    // Without a duration the banner goes on the next frame.
    Send(Message::ShowWarning, {std::string("Quick")});
    EXPECT_TRUE(panel.Showing());
    EXPECT_EQ(panel.length, 0);
    Step();
    EXPECT_FALSE(panel.Showing());

    // Destroying the banner has to clear the static instance, or later callers would reach a dead
    // panel.
    world.Destroy(panel.Owner());
    Step();
    EXPECT_EQ(PanelWarning::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace QorvUiTest
