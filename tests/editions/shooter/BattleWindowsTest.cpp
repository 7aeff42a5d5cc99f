// The battle windows on the real router and items factory (the Arena's templates): the achievement
// toast's fades and its queue, the pause menu's commands, the frag strip on RankUp and FragUp, and
// the weapon stack bar's cells and charges.

#include "tests/editions/shooter/ShooterFixture.h"
#include "tests/editions/shooter/BattleDoubles.h"

#include "action/match/contracts/IBattleRankSystem.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "content/ResourcesLoader.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISceneManager.h"
#include "core/types/Page.h"
#include "data/contracts/IStackController.h"
#include "data/contracts/IWeaponEntity.h"
#include "editions/shooter/battle/windows/ItemFrag.h"
#include "editions/shooter/battle/windows/ItemStackElement.h"
#include "editions/shooter/battle/windows/WindowBattleAchievements.h"
#include "editions/shooter/battle/windows/WindowBattleMenu.h"
#include "editions/shooter/battle/windows/WindowBattleRankSystem.h"
#include "editions/shooter/battle/windows/WindowBattleStack.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <map>
#include <memory>

namespace QorvShooterTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ExtensionMethods::Get;
using Qorv::ExtensionMethods::Translate;

// Runs the battle windows against a real router and a real items factory, while the services
// behind them are small doubles. A test makes a window, binds its references, lets a frame start
// it, then drives it through Send and reads the result back from its widgets, the log or the
// watcher. The fixtures for the frag strip and the stack bar build on this one and add the service
// their window reads.
class BattleWindows : public ShooterFixture {
protected:
    // The router and the factory exist before a test makes its window, since the tests rely on
    // messages reaching the window and on the factory supplying its marks and cells.
    BattleWindows() {
        MakeRouter();
        MakeItemsFactory();
        world->CreateObject("Loader")->AddComponent<Qorv::ResourcesLoader>();
    }
    Engine::UI::Text* Text(const std::string& name, Engine::SceneObject* parent) {
        return Make<Engine::UI::Text>(name, parent);
    }
};

// ---- the achievement toast ----

TEST_F(BattleWindows, AToastFadesInHoldsAndFadesOutAndASecondOneWaitsForIt) {
    // The references are bound before Step, so the window starts with its texts and canvas group
    // in place. It has no page list here, and hideOnStart is off so that it stays up without a
    // page request.
    auto* toast = Make<Qorv::UI::WindowBattleAchievements>("Toast");
    toast->hideOnStart = false;
    toast->action = Text("Action", toast->Owner());
    toast->points = Text("Points", toast->Owner());
    toast->group = toast->Owner()->AddComponent<Engine::UI::CanvasGroup>();
    Step();
    // Read through the canvas group on each call, so the same lambda gives the current value after
    // more time has passed.
    auto alpha = [&] { return toast->group.Get()->Alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "transparent until asked";

    Send(Message::BattleAchieveRequest, {std::string("iHit"), 25});
    EXPECT_EQ(toast->action.Get()->GetText(), Translate("iHit"));
    EXPECT_EQ(toast->points.Get()->GetText(), "+25");
    struct Check {
        double at;
        float alpha;
    };
    double now = 0.0;
    // Seconds advances by a span, while the checks are written as moments since the first toast.
    // This turns one into the other: going from 1.0 to 2.0 advances 1.0, and from 2.0 to 4.0
    // advances 2.0. Moments must therefore be given in rising order.
    auto until = [&](double at) {
        Seconds(at - now);
        now = at;
    };
    // The fade in is linear over one second, so half a second gives 0.5 and one second gives 1.0;
    // at 2.0 the toast is being held. The tolerance of 0.03 absorbs the frame steps.
    for (const Check& c : {Check{0.5, 0.5f}, Check{1.0, 1.0f}, Check{2.0, 1.0f}}) {
        until(c.at);
        EXPECT_NEAR(alpha(), c.alpha, 0.03f) << c.at;
    }
    // Sent at 2.0, in the middle of the first toast's hold, so it has to be queued and must not
    // overwrite the texts on screen.
    Send(Message::BattleAchieveRequest, {std::string("iHead"), 50});
    EXPECT_EQ(toast->Waiting(), 1u);
    EXPECT_EQ(toast->points.Get()->GetText(), "+25") << "the shown toast keeps its texts";
    // Still held at 4.0, halfway through the fade out at 5.5, and as good as gone at 6.9. The
    // waiting toast must not have started by then.
    for (const Check& c : {Check{4.0, 1.0f}, Check{5.5, 0.5f}, Check{6.9, 0.03f}}) {
        until(c.at);
        EXPECT_NEAR(alpha(), c.alpha, 0.03f) << c.at;
    }
    // An alpha near 0.2 at 7.2 means that the second toast's one-second fade in began at about
    // 7.0, once the first had run its course.
    until(7.2);
    EXPECT_EQ(toast->Waiting(), 0u);
    EXPECT_EQ(toast->points.Get()->GetText(), "+50");
    EXPECT_NEAR(alpha(), 0.2f, 0.05f) << "the second toast fades in on its own";
    // That is 7.3 seconds after the last check, longer than the first toast took from start to
    // finish, so the second has faded out too and the empty queue brings nothing new.
    until(14.5);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

// Covers two ways a page change can meet a toast: one that cuts a toast already showing, and one
// during which a request arrives. The first toast is dropped, the second request is kept for the
// next show.
TEST_F(BattleWindows, AHiddenToastComesBackTransparentAndWhatWaitedShowsThen) {
    auto* toast = Make<Qorv::UI::WindowBattleAchievements>("Toast");
    // Tied to the battle page, so that page requests show and hide the window. The action text is
    // left unbound in this test; the points alone tell the toasts apart.
    toast->pages = {Page::Battle};
    toast->points = Text("Points", toast->Owner());
    toast->group = toast->Owner()->AddComponent<Engine::UI::CanvasGroup>();
    Step();
    Send(Message::RequestPage, {Page::Battle});
    Send(Message::BattleAchieveRequest, {std::string("iHit"), 10});
    // Two seconds is past the fade in and inside the hold, so the page change cuts a fully opaque
    // toast.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(toast->group.Get()->Alpha(), 1.0f);
    Send(Message::RequestPage, {Page::Result});
    // Both requests go out with no frame between them, so the reset of the alpha has to happen in
    // the hide or the show itself and cannot wait for an update.
    Send(Message::RequestPage, {Page::Battle});
    EXPECT_FLOAT_EQ(toast->group.Get()->Alpha(), 0.0f) << "the cut toast does not come back";
    Send(Message::RequestPage, {Page::Result});
    Send(Message::BattleAchieveRequest, {std::string("iHit"), 20});
    // Eight seconds would be enough for a whole toast if the queue ran while hidden. The request
    // still waiting shows that it does not.
    Seconds(8.0);
    EXPECT_EQ(toast->Waiting(), 1u) << "nothing shows while the window is hidden";
    // The show takes the waiting request at once: its points are set with no frame in between,
    // while the alpha starts from zero and needs the usual second to rise.
    Send(Message::RequestPage, {Page::Battle});
    EXPECT_EQ(toast->points.Get()->GetText(), "+20");
    EXPECT_FLOAT_EQ(toast->group.Get()->Alpha(), 0.0f);
    Seconds(1.0);
    EXPECT_NEAR(toast->group.Get()->Alpha(), 1.0f, 0.03f);
}

// ---- the pause menu ----

TEST_F(BattleWindows, EachPauseMenuCommandTellsTheRouterAndHidesTheMenu) {
    auto* menu = Make<Qorv::UI::WindowBattleMenu>("BattleMenu");
    menu->pages = {Page::ExitMenu};
    // A sibling made after the menu, so the menu is not the last child by creation. The check on
    // the sibling index passes only if showing the menu moves it to the end.
    Make<Engine::UI::Text>("DrawnLater");
    Step();
    EXPECT_FALSE(menu->OnScreen());
    struct Case {
        Message command;
        std::string line;
        Message sent;
        MessageParameters parameters;
    };
    // The two exits ask for a confirmation window and name the page to go to, None or Base; the
    // other two lock the cursor again. The exit to the base carries an extra true between its
    // caption and its page.
    const Case cases[] = {
        {Message::BattleMenuToExit, "[WindowBattleMenu] To Exit command!", Message::ApplyExitWindow,
         {Translate("iExitCaption"), Page::None}},
        {Message::ExitMenuReturn, "[WindowBattleMenu] Exit Menu Return command!", Message::LockCursor, {true}},
        {Message::BattleMenuToBase, "[WindowBattleMenu] To Base command!", Message::ApplyExitWindow,
         {Translate("iToBaseCaption"), true, Page::Base}},
        {Message::EndPause, "[WindowBattleMenu] EndPause command!", Message::LockCursor, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Send(Message::RequestPage, {Page::ExitMenu});
        ASSERT_TRUE(menu->OnScreen());
        EXPECT_EQ(menu->Owner()->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1) << "drawn on top";
        // Opening the menu sends messages too, so the watcher is emptied here to leave just what
        // the command itself causes.
        watcher.Clear();
        Send(c.command);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(menu->OnScreen());
        ASSERT_EQ(watcher.Count(c.sent), 1u);
        const MessageParameters sent = watcher.All(c.sent)[0];
        // The parameters are compared through their debug text, which covers the values and their
        // order in one check.
        EXPECT_EQ(Qorv::ExtensionMethods::ToStringDebug(sent), Qorv::ExtensionMethods::ToStringDebug(c.parameters));
    }
    // Destruction takes effect with the next frame, so the Step has to come before the log is
    // read.
    world->Destroy(menu->Owner());
    Step();
    EXPECT_TRUE(log.Contains("BattleMenu OnDestroy"));
}

// ---- the frag strip ----

class FragStrip : public BattleWindows {
protected:
    // The ladder service comes first because the strip takes its number of marks from it when it
    // starts. The level text and the grid are bound before Step for the same reason.
    FragStrip() {
        ladder = MakeService<Ladder>(*world, "Ladder");
        strip = Make<Qorv::UI::WindowBattleRankSystem>("Frags");
        strip->hideOnStart = false;
        strip->level = Text("Level", strip->Owner());
        strip->grid = UIObject("Grid", strip->Owner())->GetComponent<Engine::UI::RectTransform>();
        Step();
    }
    // The on states in strip order, so index 0 is frag number 1. The cast to the concrete item is
    // needed because the toggle is not reached through the interface here.
    std::vector<bool> Marks() const {
        std::vector<bool> on;
        for (Qorv::UI::IItemFrag* mark : strip->Items())
            on.push_back(dynamic_cast<Qorv::UI::ItemFrag*>(mark)->toggle.Get()->IsOn());
        return on;
    }
    Ladder* ladder = nullptr;
    Qorv::UI::WindowBattleRankSystem* strip = nullptr;
};

// The strip starts from the ladder with three marks, all off. FragUp carries a frag number counted
// from one, so 1 and 3 give on, off, on, and the later 2 fills the gap.
TEST_F(FragStrip, TheStripStartsAtLevelZeroAndEachFragSwitchesItsMarkOn) {
    EXPECT_EQ(strip->level.Get()->GetText(), Translate("iLevel") + " 0");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(strip->grid.Get()->Owner()->ChildCount(), 3u);
    Send(Message::FragUp, {1});
    Send(Message::FragUp, {3});
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    Send(Message::FragUp, {2});
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true})) << "earlier marks stay on";

    // Rank 1 with five frags: the level text changes and five fresh marks replace the old three
    // within the same message.
    Send(Message::RankUp, {1, 5});
    EXPECT_EQ(strip->level.Get()->GetText(), Translate("iLevel") + " 1");
    EXPECT_EQ(Marks(), std::vector<bool>(5, false));
    // The replaced marks remain children of the grid until a frame has passed. Counting before
    // this Step could give the old and new ones together.
    Step();
    EXPECT_EQ(strip->grid.Get()->Owner()->ChildCount(), 5u) << "the old marks are gone";
    // The player's rank system's RankUp carries no numbers: it leaves the strip alone.
    Send(Message::RankUp, {std::string("rank")});
    EXPECT_EQ(Marks().size(), 5u);
}

// Hiding and showing must not lose progress within a battle, but a new battle must not inherit it.
// The ladder service is what tells the two apart.
TEST_F(FragStrip, ANewBattlesLadderStartsTheStripAgainAndShowingAgainInOneBattleKeepsIt) {
    strip->Show(true, {});
    Send(Message::RankUp, {1, 4});
    Send(Message::FragUp, {1});
    strip->Show(false, {});
    strip->Show(true, {});
    EXPECT_EQ(strip->level.Get()->GetText(), Translate("iLevel") + " 1") << "the same battle";
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false}));
    // The next battle brings its own ladder.
    strip->Show(false, {});
    // The old ladder has to be gone before the next one is made, hence the Step in between. Its
    // two frags, not the four of the last rank, set the length of the strip on the next show.
    world->Destroy(ladder->Owner());
    Step();
    MakeService<Ladder>(*world, "Ladder")->frags = 2;
    strip->Show(true, {});
    EXPECT_EQ(strip->level.Get()->GetText(), Translate("iLevel") + " 0");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

// The logged pair is the number of marks and the index asked for, which is the frag number less
// one. With no marks, frag 1 gives 0/0 and frag 0 gives 0/-1; with two marks, frag 3 gives 2/2.
// Valid indexes run from zero to one below the count, so these are refused and no mark changes.
TEST_F(FragStrip, AFragPastTheStripIsLoggedAndIgnored) {
    Send(Message::RankUp, {2, 0});
    EXPECT_TRUE(Marks().empty());
    struct Case {
        int frag;
        std::string line;
    };
    for (const Case& c : {Case{1, "Frags to more frags! 0/0"}, Case{0, "Frags to more frags! 0/-1"}}) {
        Send(Message::FragUp, {c.frag});
        EXPECT_TRUE(log.Contains(c.line)) << c.frag;
    }
    Send(Message::RankUp, {3, 2});
    Send(Message::FragUp, {3});
    EXPECT_TRUE(log.Contains("Frags to more frags! 2/2"));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

// ---- the weapon stack bar ----

class StackBar : public BattleWindows {
protected:
    // The three services exist before the bar, which is left to Open so that a test can choose the
    // base stack first.
    StackBar() {
        scenes = MakeService<Scenes>(*world, "Scenes");
        stackService = MakeService<Stack>(*world, "Stack");
        armoury = MakeService<Armoury>(*world, "Armoury");
    }
    // The base stack is filled before the window is made, because its first show builds the cells
    // from it. A weapon id of -1 stands for an empty slot.
    void Open(std::vector<int32_t> base) {
        for (int32_t id : base) stackService->base.emplace_back(id);
        bar = Make<Qorv::UI::WindowBattleStack>("Stack");
        Step();
    }
    // What a player sees of one cell, as a plain value, so that whole bars can be compared in one
    // check. The charge is compared exactly, which works because the bar passes it on without
    // arithmetic.
    struct Cell {
        int id;
        std::string number;
        float charge;
        bool on;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (Qorv::UI::IItemStackElement* item : bar->Items()) {
            auto* cell = dynamic_cast<Qorv::UI::ItemStackElement*>(item);
            cells.push_back({cell->ID(), cell->itemNumberTitle.Get()->GetText(), cell->charge.Get()->FillAmount(),
                             cell->toggle.Get()->IsOn()});
        }
        return cells;
    }
    // Sends the message in the shape the bar expects: the weapon slot, the id of the first weapon
    // or -1 for an empty stack, and the whole stack.
    static void Taken(std::vector<Qorv::StackItem> stack) {
        Send(Message::StackWeaponTaken, {Qorv::WeaponSlot::Primary, stack.empty() ? -1 : stack[0].weaponId, stack});
    }
    static Qorv::StackItem Slot(int32_t id, float charge) {
        Qorv::StackItem item(id);
        item.weaponCharge = charge;
        return item;
    }

    Scenes* scenes = nullptr;
    Stack* stackService = nullptr;
    Armoury* armoury = nullptr;
    Qorv::UI::WindowBattleStack* bar = nullptr;
};

// The weapon after the gap is left out, so {1, 2, -1, 3} gives two cells. Numbers are places
// counted from one, not weapon ids, and the first cell is the one switched on.
TEST_F(StackBar, TheFirstShowMakesACellPerWeaponUpToTheFirstEmptySlot) {
    Open({1, 2, -1, 3});
    EXPECT_TRUE(bar->OnScreen());
    EXPECT_EQ(Cells(), (std::vector<Cell>{{1, "1", 1.0f, true}, {2, "2", 1.0f, false}}));
    EXPECT_EQ(bar->CurrentItem(), bar->Items().front());
    auto* first = dynamic_cast<Qorv::UI::ItemStackElement*>(bar->Items().front());
    EXPECT_EQ(first->icon.Get()->GetSprite().path, "Textures/ShopItems/rifle");
}

TEST_F(StackBar, ATakenWeaponRebuildsTheCellsWithTheirChargesOnlyInABattle) {
    Open({1, -1});
    struct Case {
        std::vector<Qorv::StackItem> stack;
        std::vector<Cell> cells;
    };
    // Weapon 3 in first place is numbered 1, which shows that the numbers follow the place. The
    // second stack is cut at its empty slot, leaving one cell of three, and the empty stack clears
    // the bar.
    const Case cases[] = {
        {{Slot(3, 0.4f), Slot(1, 0.25f)}, {{3, "1", 0.4f, true}, {1, "2", 0.25f, false}}},
        {{Slot(2, 0.5f), Slot(-1, 1.0f), Slot(1, 1.0f)}, {{2, "1", 0.5f, true}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Taken(c.stack);
        EXPECT_EQ(Cells(), c.cells) << c.stack.size();
        EXPECT_TRUE(log.Contains("[WindowBattleStack] refresh elements " + std::to_string(c.cells.size())));
    }
    // Puts a known single cell on the bar before leaving the battle, so that an ignored message
    // can be told from one that cleared it.
    Taken({Slot(2, 0.5f)});
    scenes->inBattle = false;
    Taken({Slot(1, 0.1f), Slot(3, 0.2f)});
    EXPECT_EQ(Cells(), (std::vector<Cell>{{2, "1", 0.5f, true}})) << "outside a battle the list is ignored";
    // Lets the cells of the earlier stacks go, so that the child count covers the one that is
    // left.
    Step();
    EXPECT_EQ(bar->Owner()->ChildCount(), 1u);
}

} // namespace
} // namespace QorvShooterTest
