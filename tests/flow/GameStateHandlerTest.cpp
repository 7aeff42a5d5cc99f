// The game-state service: the pages it follows, the back walk of its page rules in and out of
// battles, Tab, respawn, the exit confirmation's answer and the platform's back key.

#include "tests/core/CoreFixture.h"
#include "tests/ui/UiTestFixture.h"

#include "core/program/Application.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/types/ResultContext.h"
#include "core/registry/StaticType.h"
#include "flow/GameStateHandler.h"
#include "engine/ui/Input.h"
#include "engine/DebugLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qorv;
using QorvUiTest::UiFrameworkTest;
using Row = UI::PageRelationship;

// Inputs are sent to the UI service as messages and the handler replies through the same service,
// so the watcher hears both. Tests clear it before the input they care about or filter by message.
class GameStateHandlerTest : public UiFrameworkTest {
protected:
    // The quit request and the headless input are static and outlive a test, so they are reset on
    // both sides of it. The watcher subscribes before any handler exists; Back relies on the key
    // message being recorded ahead of the replies.
    GameStateHandlerTest() {
        Application::ResetQuit();
        Engine::UI::Input::Headless().Reset();
        UI().AddSubscriber(&watcher);
    }
    ~GameStateHandlerTest() override {
        Application::ResetQuit();
        Engine::UI::Input::Headless().Reset();
    }

    // The rules are filled in before the step, so the handler starts with them in place. The kept
    // reference lets a test destroy this handler and start another.
    GameStateHandler& Start(std::vector<Row> rows, std::vector<Page> exitQuestion = {}) {
        auto* made = Object("GameState")->AddComponent<GameStateHandler>();
        made->pageRelations = std::move(rows);
        made->exitQuestionPages = std::move(exitQuestion);
        Step();
        state = made;
        return *made;
    }

    // What the router does with a page: it passes SetPage on to everyone.
    static void SetPage(Page page) { ExtensionsBase::Reaction(StaticType::UI, Message::SetPage, {page}); }
    static void Button(ButtonKey key, ButtonMode mode) {
        ExtensionsBase::Reaction(StaticType::UI, Message::Button, {key, mode});
    }
    // Presses the back key; the watcher keeps only what the service sent for it.
    void Back() {
        watcher.received.clear();
        Button(ButtonKey::Cancel, ButtonMode::Down);
        // A failed assertion leaves only this helper, not the test that called it; it guards the
        // erase below against an empty list.
        ASSERT_FALSE(watcher.received.empty());
        // The first message is the key press itself.
        watcher.received.erase(watcher.received.begin());
    }

    // The pages of the SetPage messages heard since the last Back.
    std::vector<Page> SetPages() const {
        // Pages set by the test pass through the same watcher, so this has to be read before
        // another page is set.
        std::vector<Page> out;
        for (const auto& r : watcher.received)
            if (r.message == Message::SetPage) out.push_back(ExtensionMethods::Get<Page>(r.parameters, 0));
        return out;
    }

    QorvTest::BusWatcher watcher;
    // Empty until the first Start, which is why the table test checks it before destroying
    // anything.
    Engine::Ref<GameStateHandler> state;
};

// Each new page pushes the current one into the last page: Base then Settings leaves Settings
// current and Base last. The description is fixed, so setting it has no effect.
TEST_F(GameStateHandlerTest, StartsInitedAndRegisteredAndFollowsThePages) {
    Engine::DebugLines debugLines;
    GameStateHandler& handler = Start({});
    EXPECT_TRUE(handler.IsInited());
    EXPECT_EQ(ExtensionsBase::Instance<IGameStateHandler>(StaticType::GameStateHandler), &handler);
    EXPECT_TRUE(log.Contains("[GameStateHandler] Inited"));
    EXPECT_EQ(handler.CurrentPage(), Page::None);
    EXPECT_EQ(handler.LastPage(), Page::None);
    SetPage(Page::Base);
    SetPage(Page::Settings);
    EXPECT_EQ(handler.CurrentPage(), Page::Settings);
    EXPECT_EQ(handler.LastPage(), Page::Base);
    handler.SetDescription("other");
    EXPECT_EQ(handler.Description(), "[GameStateHandler]");
}

// One case of the back walk: the rows, the pages set before the press (the last one is current),
// whether a battle runs (Battle set before the pages), and what the press leads to.
struct BackCase {
    // An empty expected list means the press sends no SetPage. The page list must not be empty, as
    // its last entry is the page CancelPage has to carry.
    const char* name;
    std::vector<Row> rows;
    std::vector<Page> pages;
    std::vector<Page> expected;
};

TEST_F(GameStateHandlerTest, TheBackWalkFollowsThePageRules) {
    // A row names the page it applies to, the page to go back to, and whether it holds in battle
    // (true) or outside (false).
    const Row settingsToBase{Page::Settings, Page::Base, false};
    const Row shopToBase{Page::Shop, Page::Base, false};
    // Outside a battle a row is taken when its target is the last page, or when the last page
    // equals the current one. Base then Settings therefore returns to Base, Shop then Settings
    // finds nothing, and Shop, Settings, Settings returns to Base although Base was never visited.
    // In battle the first battle row of the page wins without looking at the last page. A row to
    // None that would be taken ends the search, so rows after it are not reached.
    const std::vector<BackCase> cases = {
        {"came from the row's page", {settingsToBase, shopToBase}, {Page::Base, Page::Settings}, {Page::Base}},
        {"came from elsewhere", {settingsToBase}, {Page::Shop, Page::Settings}, {}},
        {"no row for the page", {shopToBase}, {Page::Base, Page::Settings}, {}},
        {"a row to None blocks the rows after it",
         {{Page::Settings, Page::None, false}, settingsToBase},
         {Page::Base, Page::Settings, Page::Settings},
         {}},
        {"in battle a row to None blocks", {{Page::Battle, Page::None, true}, {Page::Battle, Page::Shop, true}}, {Page::Battle}, {}},
        {"a battle row is not used outside", {{Page::Settings, Page::Base, true}}, {Page::Base, Page::Settings}, {}},
        {"the page set again", {settingsToBase}, {Page::Shop, Page::Settings, Page::Settings}, {Page::Base}},
        {"in battle the first battle row of the page",
         {{Page::Battle, Page::ExitMenu, false}, {Page::Battle, Page::ExitMenu, true}, {Page::Battle, Page::Shop, true}},
         {Page::Battle},
         {Page::ExitMenu}},
        {"in battle a row outside battles is not used", {{Page::Battle, Page::ExitMenu, false}}, {Page::Battle}, {}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old handler has to go at once, or two of them would answer the same press; a new one
        // also starts without the battle state of the previous case.
        if (state) world.DestroyImmediate(state->Owner());
        GameStateHandler& handler = Start(c.rows);
        for (Page page : c.pages) SetPage(page);
        Back();
        ASSERT_FALSE(watcher.received.empty());
        EXPECT_EQ(watcher.received.front().message, Message::CancelPage) << "CancelPage goes first";
        // CancelPage carries the page that was current at the press, even when the walk then leads
        // elsewhere.
        EXPECT_EQ(ExtensionMethods::Get<Page>(watcher.received.front().parameters, 0), c.pages.back());
        EXPECT_EQ(SetPages(), c.expected);
        // The handler learns of its own move by hearing the SetPage it sent, like any other page
        // change.
        if (!c.expected.empty()) {
            EXPECT_EQ(handler.CurrentPage(), c.expected.back()) << "the SetPage came back";
        }
    }
}

// The first press finds Shop as the last page, which does not match the row's Base, so nothing is
// sent, but the last page becomes Settings. Last and current are now equal, and the second press
// takes the row.
TEST_F(GameStateHandlerTest, APressThatFoundNothingLetsTheNextOneTakeTheRow) {
    GameStateHandler& handler = Start({{Page::Settings, Page::Base, false}});
    SetPage(Page::Shop);
    SetPage(Page::Settings);
    Back();
    EXPECT_TRUE(SetPages().empty());
    EXPECT_EQ(handler.LastPage(), Page::Settings);
    Back();
    EXPECT_EQ(SetPages(), std::vector<Page>{Page::Base});
    EXPECT_EQ(handler.CurrentPage(), Page::Base);
    EXPECT_EQ(handler.LastPage(), Page::Settings);
}

// Outside a battle the failed press would have made Settings the last page; here it must stay
// Battle. Setting Base is what ends the battle.
TEST_F(GameStateHandlerTest, InBattleAPressThatFoundNothingChangesNoPage) {
    GameStateHandler& handler = Start({});
    SetPage(Page::Battle);
    EXPECT_TRUE(handler.IsBattle());
    SetPage(Page::Settings);
    Back();
    EXPECT_EQ(handler.LastPage(), Page::Battle);
    SetPage(Page::Base);
    EXPECT_FALSE(handler.IsBattle());
}

TEST_F(GameStateHandlerTest, TheExitQuestionComesOnItsPageOnlyWhenNoRowLeads) {
    Start({{Page::Settings, Page::Base, false}}, {Page::Base, Page::Main});
    for (Page board : {Page::Base, Page::Main}) {
        // No row starts at either page, so the question is all the press can lead to. Back clears
        // the watcher, so the count belongs to one press.
        SetPage(board);
        Back();
        EXPECT_EQ(watcher.Count(Message::MainMenuToExit), 1u) << ToString(board);
    }
    SetPage(Page::Shop);
    Back();
    EXPECT_EQ(watcher.Count(Message::MainMenuToExit), 0u) << "not on other pages";
    // This press lands on Base, itself a page with the exit question. Arriving there must not ask
    // in the same press.
    SetPage(Page::Base);
    SetPage(Page::Settings);
    Back();
    EXPECT_EQ(watcher.Count(Message::MainMenuToExit), 0u) << "Settings goes back to Base";
    EXPECT_EQ(SetPages(), std::vector<Page>{Page::Base});
}

TEST_F(GameStateHandlerTest, CursorAndBattleFollowThePages) {
    Start({});
    // The locks are the LockCursor values the page must cause: true captures the pointer, false
    // frees it, and an empty list means no message is sent, so the pointer stays as it was.
    struct PageCase {
        Page page;
        std::vector<bool> locks;
    };
    const std::vector<PageCase> cases = {
        {Page::Login, {false}}, {Page::ExitMenu, {false}}, {Page::ApplyExit, {false}},
        {Page::Battle, {true}}, {Page::Base, {}},          {Page::Shop, {}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(ToString(c.page));
        watcher.received.clear();
        SetPage(c.page);
        std::vector<bool> locks;
        for (const auto& r : watcher.received)
            if (r.message == Message::LockCursor) locks.push_back(ExtensionMethods::Get<bool>(r.parameters, 0));
        EXPECT_EQ(locks, c.locks);
    }
}

TEST_F(GameStateHandlerTest, TabShowsTheTableInBattleAndHidesItOnRelease) {
    Start({});
    // Gathers the shown flag of each Result message in order and checks that each is marked as
    // coming from Tab, which tells the live table from a final one.
    auto results = [this] {
        std::vector<bool> shown;
        for (const auto& r : watcher.received)
            if (r.message == Message::Result) {
                EXPECT_EQ(ExtensionMethods::Get<ResultContext>(r.parameters, 0), ResultContext::TabPressed);
                shown.push_back(ExtensionMethods::Get<bool>(r.parameters, 0));
            }
        return shown;
    };
    SetPage(Page::Base);
    watcher.received.clear();
    Button(ButtonKey::Tab, ButtonMode::Down);
    Button(ButtonKey::Tab, ButtonMode::Press);
    EXPECT_TRUE(results().empty()) << "outside the battle page Tab down shows nothing";
    // The release is answered on any page: it hides the table and then locks the cursor, while
    // showing it needs the battle page.
    Button(ButtonKey::Tab, ButtonMode::Up);
    EXPECT_EQ(results(), std::vector<bool>{false});
    EXPECT_EQ(watcher.received.back().message, Message::LockCursor);

    SetPage(Page::Battle);
    watcher.received.clear();
    Button(ButtonKey::Tab, ButtonMode::Down);
    // The held key adds nothing, so one full press gives exactly one show and one hide.
    Button(ButtonKey::Tab, ButtonMode::Press);
    Button(ButtonKey::Tab, ButtonMode::Up);
    EXPECT_EQ(results(), (std::vector<bool>{true, false}));

    watcher.received.clear();
    Button(ButtonKey::LightItems, ButtonMode::Down);
    Button(ButtonKey::LightItems, ButtonMode::Up);
    // The press and release together send one message, not two.
    EXPECT_EQ(watcher.Count(Message::ShowDropedItem), 1u);
}

// Over a result or death table Tab's release closes nothing, so it must not lock the pointer the
// table's buttons need; nor does the back key open the pause menu behind it. The live table and
// the table's end give the key its usual reply again.
TEST_F(GameStateHandlerTest, AResultOrDeathTableKeepsThePointerFreeThroughTabAndTheBackKey) {
    // With this row the back key would lead from the battle to ExitMenu, so an empty page list
    // below proves that the table held it back.
    Start({{Page::Battle, Page::ExitMenu, true}});
    auto locks = [this] {
        std::vector<bool> sent;
        for (const auto& r : watcher.received)
            if (r.message == Message::LockCursor) sent.push_back(ExtensionMethods::Get<bool>(r.parameters, 0));
        return sent;
    };
    // One full press of Tab, returning only the lock messages it caused. Clearing first matters
    // because setting the battle page sends a lock of its own.
    auto tab = [&] {
        watcher.received.clear();
        Button(ButtonKey::Tab, ButtonMode::Down);
        Button(ButtonKey::Tab, ButtonMode::Up);
        return locks();
    };
    struct TableCase {
        const char* name;
        MessageParameters shown;
        std::vector<bool> tabLocks;
        std::vector<Page> backPages;
    };
    // All three tables are shown with true, so the context alone makes the difference: after a
    // death or a match end both keys stay silent, while the live table leaves them as usual.
    const std::vector<TableCase> cases = {
        {"death table", {true, ResultContext::PlayerDead}, {}, {}},
        {"end of the match", {true, ResultContext::CalculatedResult}, {}, {}},
        {"the live table only", {true, ResultContext::TabPressed}, {true}, {Page::ExitMenu}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPage(Page::Battle);
        ExtensionsBase::Reaction(StaticType::UI, Message::Result, c.shown);
        EXPECT_EQ(tab(), c.tabLocks);
        Back();
        EXPECT_EQ(SetPages(), c.backPages);
        // The table closes (the respawn, the way out): the key locks the pointer again.
        ExtensionsBase::Reaction(StaticType::UI, Message::Result, {false});
        // In the live-table case the back key has moved to ExitMenu, so the battle page is set
        // again before Tab is tried.
        SetPage(Page::Battle);
        EXPECT_EQ(tab(), std::vector<bool>{true});
    }
    // The base page ends the battle and whatever table it had.
    SetPage(Page::Battle);
    ExtensionsBase::Reaction(StaticType::UI, Message::Result, {true, ResultContext::PlayerDead});
    // No closing Result is sent here, so the page change alone has to clear the death table.
    SetPage(Page::Base);
    EXPECT_EQ(tab(), std::vector<bool>{true});
}

// The watcher is not cleared between the two messages, so a single LockCursor at the end also
// shows that the false one locked nothing. The announcement is the last message sent.
TEST_F(GameStateHandlerTest, RespawnLocksTheCursorAndAnnounces) {
    Start({});
    ExtensionsBase::Reaction(StaticType::UI, Message::Respawn, {false});
    EXPECT_EQ(watcher.Count(Message::Annoncement), 0u);
    ExtensionsBase::Reaction(StaticType::UI, Message::Respawn, {true});
    ASSERT_EQ(watcher.Count(Message::Annoncement), 1u);
    EXPECT_EQ(watcher.Count(Message::LockCursor), 1u);
    EXPECT_EQ(ExtensionMethods::Get<std::string>(watcher.received.back().parameters, 0), "iSpawn")
        << "the key itself without a localization service";
}

// The page says what was asked and the flag is the answer: Base with true leaves the match, None
// with true quits the program. Missing parameters must not count as a yes, although they name no
// page either.
TEST_F(GameStateHandlerTest, TheExitConfirmationLeavesTheMatchOrQuits) {
    Start({});
    ExtensionsBase::Reaction(StaticType::UI, Message::ApplyWindowApply, {});
    ExtensionsBase::Reaction(StaticType::UI, Message::ApplyWindowApply, {Page::None, false});
    ExtensionsBase::Reaction(StaticType::UI, Message::ApplyWindowApply, {Page::Shop, true});
    EXPECT_EQ(watcher.Count(Message::Disconnect), 0u);
    EXPECT_FALSE(Application::QuitRequested());

    ExtensionsBase::Reaction(StaticType::UI, Message::ApplyWindowApply, {Page::Base, true});
    EXPECT_EQ(watcher.Count(Message::Disconnect), 1u);
    EXPECT_FALSE(Application::QuitRequested()) << "leaving the match is not quitting";

    watcher.received.clear();
    ExtensionsBase::Reaction(StaticType::UI, Message::ApplyWindowApply, {Page::None, true});
    std::vector<Message> sent;
    // The confirmation sent by the test is heard too and is left out, so only the replies are
    // compared. Exit has to come before Disconnect.
    for (const auto& r : watcher.received)
        if (r.message != Message::ApplyWindowApply) sent.push_back(r.message);
    EXPECT_EQ(sent, (std::vector<Message>{Message::Exit, Message::Disconnect}));
    EXPECT_TRUE(Application::QuitRequested());
}

// Without an input service the handler reads the platform key itself during a step and treats it
// like the Cancel button, but only at the moment it goes down.
TEST_F(GameStateHandlerTest, TheBackKeyOfThePlatformWalksBackWithoutAnInputService) {
    GameStateHandler& handler = Start({{Page::Settings, Page::Base, false}});
    SetPage(Page::Base);
    SetPage(Page::Settings);
    watcher.received.clear();
    auto& input = Engine::UI::Input::Headless();
    input.Press("Cancel");
    Step();
    EXPECT_EQ(watcher.Count(Message::CancelPage), 1u);
    EXPECT_EQ(handler.CurrentPage(), Page::Base);
    Step();
    EXPECT_EQ(watcher.Count(Message::CancelPage), 1u) << "held, the key counts once";
    // The key must be up before the next press; still held, it would be ignored anyway and the
    // check with the input service would prove nothing.
    input.Release("Cancel");
    Step();

    // An input service sends the key itself: the platform's is not read twice.
    auto* service = Object("Input")->AddComponent<QorvTest::TestService>(StaticType::Input);
    Step();
    input.Press("Cancel");
    Step();
    EXPECT_EQ(watcher.Count(Message::CancelPage), 1u);
    world.DestroyImmediate(service->Owner());
}

} // namespace
