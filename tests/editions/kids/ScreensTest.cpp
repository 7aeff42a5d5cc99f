// The kids' screens in their scene: the navigation menu after a victory and in the location
// view, the level select's hint timing, the curtain and its input block, the map's carousel.

#include "editions/kids/CustomButton.h"
#include "editions/kids/InputBlock.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ItemLocationIcon.h"
#include "editions/kids/LoadingScreen.h"
#include "editions/kids/NavigationMenu.h"
#include "editions/kids/ScrollRectSnap3.h"
#include "editions/kids/ScrollRectSnap2.h"
#include "editions/kids/WindowLevelSelect.h"
#include "tests/editions/kids/WumpeScene.h"
#include "engine/ui/PointerEventData.h"
#include "ui/tweens/PopOnEnable.h"

#include <cmath>

namespace QorvKidsTest {
namespace {

using Qorv::Message;
using Qorv::MessageParameters;
using Qorv::Page;
using Qorv::ZIVIDA::LevelType;

class Screens : public WumpeScene {
protected:
    // The extra frame after the event lets the screens react to it before a test looks at them.
    void Play(LevelType type) {
        Qorv::ExtensionsBase::Event(Qorv::StaticType::UI, Message::GamePhase, MessageParameters(type));
        Step();
    }
    // The win is recorded in the current location first and announced second, so whatever answers
    // the message already sees the new progress. A location must be entered before this call,
    // because the current one is dereferenced. No frame is stepped here; the caller decides how
    // much time passes.
    void Victory(LevelType type) {
        Manager()->CurrentLocationData()->OnLevelVictory(type);
        ToUI(Message::Victory, MessageParameters(type));
    }
    Qorv::ZIVIDA::NavigationMenu& Menu() { return *Manager()->CurrentNavigationMenu(); }
    // An active button under a hidden window counts as not shown, and so does an empty reference.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object.Get() && object.Get()->ActiveInHierarchy();
    }
    // True only when a pulse component is found, is enabled and has exactly 999 cycles, so a
    // button with an ordinary short pulse does not pass. An empty reference gives false.
    static bool PulsesLong(const Engine::Ref<Engine::SceneObject>& object) {
        auto* pop = object.Get() ? object.Get()->GetComponentInChildren<Qorv::UI::PopOnEnable>(true) : nullptr;
        return pop && pop->Enabled() && pop->cycles == 999;
    }
};

// ---- the navigation menu ----

TEST_F(Screens, AfterAVictoryReplayAndNextLevelComeInAfterASecondOrAtOnce) {
    struct Case {
        LevelType type;
        double delay;
    };
    Start();
    Enter(0);
    // The wins add up in one location. ColorSorting and Coloring stay unwon through all three
    // cases, so even after the puzzle there is a level left for the next-level button to lead to.
    for (const Case& c : {Case{LevelType::Memorize, 0.0}, Case{LevelType::ShapeSorting, 0.0}, Case{LevelType::Puzzle, 1.0}}) {
        SCOPED_TRACE(ToString(c.type));
        Play(c.type);
        // Checked before the win so that a button left over from the previous case cannot pass for
        // this one's.
        EXPECT_FALSE(Shown(Menu().buttonReplay));
        Victory(c.type);
        Step();
        // With no delay the button is already up after the single frame above. With a delay of 1.0
        // it must still be hidden there and come in once the second has run out.
        if (c.delay > 0.0) {
            EXPECT_FALSE(Shown(Menu().buttonReplay));
            Seconds(c.delay);
        }
        EXPECT_TRUE(Shown(Menu().buttonReplay));
        EXPECT_TRUE(Shown(Menu().buttonNextLevel));
        EXPECT_TRUE(PulsesLong(Menu().buttonNextLevel));
        // Leaves the level, so the next case starts from the location view.
        ToUI(Message::CancelPage);
        Step();
    }
}

TEST_F(Screens, TheWinThatEarnsTheBonusLeadsBackToTheLocationAndLaterWinsOfferTheNextLevel) {
    Start();
    Enter(0);
    // These wins go straight into the location's data without a message, so the menu does not
    // react to them. The puzzle is then the one win that completes the set and earns the bonus.
    for (LevelType type : AllButBonus)
        if (type != LevelType::Puzzle) Location(0)->OnLevelVictory(type);
    Play(LevelType::Puzzle);
    Victory(LevelType::Puzzle);
    // Just over the one-second pause that follows a puzzle win.
    Seconds(1.1);
    EXPECT_TRUE(Shown(Menu().buttonReplay));
    EXPECT_FALSE(Shown(Menu().buttonNextLevel));
    EXPECT_TRUE(PulsesLong(Menu().buttonToLocation));
    // Once the bonus is won too, an ordinary level's win offers the next level again.
    Location(0)->OnLevelVictory(LevelType::Bonus);
    // Coloring was won already, so this is a replay; the next level is offered all the same.
    Play(LevelType::Coloring);
    Victory(LevelType::Coloring);
    Seconds(1.1);
    EXPECT_TRUE(Shown(Menu().buttonNextLevel));
}

TEST_F(Screens, TheBonusWinOffersTheNextLocationOnlyWhenItIsReady) {
    struct Case {
        int location;
        bool offered;
    };
    Start();
    // Location 0 is followed by location 1, which is ready, so its bonus win offers the way on.
    // Location 1 is followed by location 2, which is not, so the pulse goes to the button back to
    // the location.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.location);
        ToUI(Message::RequestPage, MessageParameters(Page::Base));
        Step(2);
        Enter(c.location);
        Play(LevelType::Bonus);
        // No other level of this location is won here, yet a bonus win must not offer the next
        // level.
        Victory(LevelType::Bonus);
        Seconds(1.1);
        EXPECT_TRUE(Shown(Menu().buttonReplay));
        EXPECT_EQ(Shown(Menu().buttonNextLocationFirstLevel), c.offered);
        EXPECT_FALSE(Shown(Menu().buttonNextLevel));
        if (!c.offered) {
            EXPECT_TRUE(PulsesLong(Menu().buttonToLocation));
        }
    }
}

TEST_F(Screens, TheLocationViewOffersOnlyReadyNeighbours) {
    struct Case {
        int location;
        bool next;
        bool previous;
    };
    Start();
    // The forest's next is the sea; the sea's next (space) is not ready; the space's previous is the sea.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}}) {
        SCOPED_TRACE(c.location);
        ToUI(Message::RequestPage, MessageParameters(Page::Base));
        Step(2);
        // Location 2 is entered as well, although it is not ready, to see that its way back is
        // still offered.
        Enter(c.location);
        Step();
        EXPECT_TRUE(Shown(Menu().locationWindow));
        EXPECT_FALSE(Shown(Menu().levelWindow));
        EXPECT_EQ(Shown(Menu().buttonNextLocation), c.next);
        EXPECT_EQ(Shown(Menu().buttonPreviousLocation), c.previous);
    }
}

TEST_F(Screens, FlowButtonsIgnoreClicksThatWereNotPressed) {
    Start();
    Enter(0);
    Step();
    auto* next = Menu().buttonNextLocation.Get()->GetComponent<Qorv::UI::CustomButton>();
    ASSERT_NE(next, nullptr);
    // Without a press before it the action must be dropped. The second that follows is long enough
    // for a page change to show, so an unchanged location means that nothing was started.
    next->Action();
    Seconds(1.0);
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(0));
    // One press lets one action through. The second action has no press of its own and must not
    // count.
    next->Press();
    next->Action();
    next->Action();
    Seconds(1.0);
    EXPECT_EQ(Manager()->CurrentLocationData(), Location(1)) << "one step, not two";
}

// ---- the level select's hint ----

TEST_F(Screens, TheHintComesFiveSecondsAfterTheScreenShowsThenSevenAfterEachCycle) {
    Start();
    Enter(0);
    auto* select = Find<Qorv::ZIVIDA::WindowLevelSelect>();
    ASSERT_NE(select, nullptr);
    struct Mark {
        double at;
        int cycles;
    };
    // The first at 5 s, each cycle 3.5 s, the next 7 s after it: 5, 15.5, 26.
    double now = 0.0;
    // The marks are seconds since the level select opened, placed 0.1 s on either side of each
    // expected start. A cycle counts from its start: at 5.1 s the count is 1, though that cycle
    // runs until 8.5 s.
    for (const Mark& m : {Mark{4.9, 0}, Mark{5.1, 1}, Mark{15.4, 1}, Mark{15.6, 2}, Mark{25.9, 2}, Mark{26.1, 3}}) {
        // Only the gap to the previous mark is played, for example 5.1 - 4.9 = 0.2 s, because the
        // marks are absolute times.
        Seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(select->HintCycles(), m.cycles) << "at " << m.at << " s";
    }
    // The hand points at a level not yet won, scanned from the last icon.
    EXPECT_EQ(select->CurrentIcon(), Manager()->LevelIcon(LevelType::Bonus)->Owner());
    // A level hides the hint; leaving it waits 5 s again.
    Play(LevelType::Coloring);
    // At 26.1 s the third cycle has only just begun, so the level has to cut off a running hint,
    // not merely hold back the next one.
    EXPECT_FALSE(select->HintRunning());
    // Longer than the five-second first wait, so a count still at 3 shows that no new wait runs
    // behind the level.
    Seconds(8.0);
    EXPECT_EQ(select->HintCycles(), 3);
    ToUI(Message::CancelPage);
    Seconds(4.9);
    // Had the old schedule gone on, the fourth cycle would have started 3.4 + 7 = 10.4 s after the
    // 26.1 s mark. By now about 12.9 s have passed, so the count of 3 also shows that the old
    // schedule was dropped.
    EXPECT_EQ(select->HintCycles(), 3);
    Seconds(0.2);
    EXPECT_EQ(select->HintCycles(), 4);
}

TEST_F(Screens, NoHintWhenEveryLevelIsWon) {
    Start();
    for (LevelType type : AllButBonus) Location(0)->OnLevelVictory(type);
    Location(0)->OnLevelVictory(LevelType::Bonus);
    // Entered only after all the wins, so the level select finds no unwon level from its first
    // moment.
    Enter(0);
    auto* select = Find<Qorv::ZIVIDA::WindowLevelSelect>();
    ASSERT_NE(select, nullptr);
    // One second past the time of a first hint.
    Seconds(6.0);
    EXPECT_EQ(select->HintCycles(), 0);
    EXPECT_FALSE(select->HintRunning());
}

// ---- the curtain ----

class Curtain : public WumpeScene {
protected:
    Qorv::ZIVIDA::LoadingScreen& Screen() {
        return *Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::LoadingScreen>(Qorv::StaticType::LoadingScreen);
    }
    Qorv::ZIVIDA::InputBlock& Block() {
        return *Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::InputBlock>(Qorv::StaticType::InputBlock);
    }
};

TEST_F(Curtain, TheCallbackRunsAtTheCoveredMomentAndASecondLoadReplacesIt) {
    Start();
    std::vector<std::string> ran;
    Screen().Load([&] { ran.push_back("first"); });
    EXPECT_TRUE(Block().Blocked());
    // No time passes between the two loads, so the first callback is still waiting and is replaced
    // before the curtain has closed.
    Screen().Load([&] { ran.push_back("second"); });
    Seconds(Screen().closeTime + 0.05);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // Two loads were started, yet one covered moment lifts the block: the blocks do not add up.
    EXPECT_FALSE(Block().Blocked());
    // Without animation the callback and the unblock happen within Load.
    Screen().skipAnimation = true;
    // No time is advanced before the checks, so they pass only if the callback ran inside the
    // call.
    Screen().Load([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");
    EXPECT_FALSE(Block().Blocked());
}

TEST_F(Curtain, ACurtainThatNeverCloseUnblocksTouchesAfterItsTimeoutWithAWarning) {
    Start();
    bool ran = false;
    // The closing time lies far beyond the timeout, so the timeout at 3 s must come first. The
    // checks at 2.9 s and 3.1 s stand on either side of it.
    Screen().closeTime = 30.0f;
    Screen().inputBlockTimeout = 3.0f;
    Screen().Load([&] { ran = true; });
    Seconds(2.9);
    EXPECT_TRUE(Block().Blocked());
    Seconds(0.2);
    EXPECT_FALSE(Block().Blocked());
    // The timeout gives up the load as well as the block, so the callback is no longer waiting.
    EXPECT_FALSE(Screen().Pending());
    bool warned = false;
    for (const auto& entry : log.Entries())
        warned = warned || (entry.level == Engine::LogLevel::Warning && entry.text.find("did not close") != std::string::npos);
    EXPECT_TRUE(warned);
    // The late covered moment runs nothing.
    Seconds(28.0);
    // 2.9 + 0.2 + 28.0 = 31.1 s have passed, beyond the 30 s closing time.
    EXPECT_FALSE(ran);
}

// ---- the carousel ----

class Carousel : public WumpeScene {
protected:
    Qorv::ZIVIDA::ScrollRectSnap3& Snap() { return *Find<Qorv::ZIVIDA::ScrollRectSnap3>(); }
    // The anchor is taken as the last child of the location's icon, so this depends on the order
    // of the icon's children. A location without an icon gives null.
    Engine::SceneObject* AnchorOf(int location) {
        auto* icon = Manager()->LocationIcon(Location(location)->Id());
        return icon ? icon->Owner()->Child(icon->Owner()->ChildCount() - 1) : nullptr;
    }
};

TEST_F(Carousel, ItSettlesOnTheNearestLocationAndRotatesTheRow) {
    Start();
    Seconds(3.0);
    auto& snap = Snap();
    ASSERT_EQ(snap.PossibleTargets().size(), 3u);
    ASSERT_NE(snap.Target(), nullptr);
    // X is the target's offset from the resting place: zero means centred, and the sign tells the
    // side.
    EXPECT_LE(std::fabs(snap.X(snap.Target())), snap.speedMinThreshold);
    EXPECT_EQ(snap.Target(), AnchorOf(0)) << "the first location is played first";

    // A swipe that ends near the sea: it settles on the sea exactly.
    Engine::SceneObject* sea = AnchorOf(1);
    Engine::UI::PointerEventData swipe;
    snap.OnBeginDrag(swipe);
    // Moves the row so that the sea stops 60 units short of the centre. With the sea at 400 the
    // shift is -340, which leaves it at 60; the end of the drag must cover the rest.
    snap.Snap(-snap.X(sea) + 60.0f);
    snap.OnEndDrag(swipe);
    Seconds(3.0);
    EXPECT_EQ(snap.Target(), sea);
    EXPECT_LE(std::fabs(snap.X(sea)), snap.speedMinThreshold);
    // The rotation changes the order of the icons, never the anchors.
    Engine::SceneObject* row = snap.Content()->Owner();
    Engine::SceneObject* last = row->Child(row->ChildCount() - 1);
    // One shift right brings the last icon to the front, and the shift left below undoes it.
    snap.ShiftRight(1);
    EXPECT_EQ(row->Child(0), last);
    snap.ShiftLeft(1);
    EXPECT_EQ(row->Child(row->ChildCount() - 1), last);
    EXPECT_EQ(snap.PossibleTargets().size(), 3u);
    snap.SnapImmediately();

    // The arrow past the last anchor takes the first.
    const auto& targets = snap.PossibleTargets();
    // Each move gets three seconds to settle before the target is read again. The loop ends only
    // when the moves reach the last anchor.
    while (snap.Target() != targets.back().Get()) {
        snap.MoveRight();
        Seconds(3.0);
    }
    snap.MoveRight();
    Seconds(3.0);
    EXPECT_EQ(snap.Target(), targets.front().Get());
    EXPECT_LE(std::fabs(snap.X(snap.Target())), snap.speedMinThreshold);
}

TEST_F(Carousel, TheWayBackToTheMapCentresThePlayedLocationByItsRecordWithAHiddenOneBefore) {
    // The forest is hidden: the sea is the first icon, while its record is the second.
    beforeFirstFrame = [this] {
        auto* container = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ReferencesContainerWumpe>(
            Qorv::StaticType::ReferencesContainer);
        container->locations->List().front()->hidden = true;
    };
    Start();
    Seconds(2.0);
    ASSERT_EQ(Snap().PossibleTargets().size(), 2u);
    Enter(1);
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
    Step();
    // Only one frame has passed since the return, so the row must be placed at once and not glide
    // there; hence the tight 0.01 limit below.
    EXPECT_EQ(Snap().Target(), AnchorOf(1));
    EXPECT_LE(std::fabs(Snap().X(AnchorOf(1))), 0.01f);
    // Two more seconds show that the settling does not pull the row to another location
    // afterwards.
    Seconds(2.0);
    EXPECT_EQ(Snap().Target(), AnchorOf(1));
}

TEST_F(Carousel, TheFiniteCarouselWithFewerThanFourIconsStartsOnItsLastAndCentresThePlayedLocation) {
    beforeFirstFrame = [this] {
        auto* container = Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ReferencesContainerWumpe>(
            Qorv::StaticType::ReferencesContainer);
        container->locations->List().front()->hidden = true;
    };
    Start();
    Step(2);
    auto& endless = Snap();
    // The endless carousel is switched off first, because both would otherwise move the same
    // scroll rect.
    endless.SetEnabled(false);
    auto* finite = endless.Owner()->AddComponent<Qorv::ZIVIDA::ScrollRectSnap2>();
    // Given before the next frame, in which the new component starts and needs it.
    finite->scrollRect = endless.scrollRect;
    // It starts, and at the end of that frame takes its anchors; then it settles on the nearest.
    Step(1);
    ASSERT_EQ(finite->PossibleTargets().size(), 2u);
    EXPECT_EQ(finite->Target(), finite->PossibleTargets().back().Get());
    Seconds(3.0);
    EXPECT_LE(std::fabs(finite->X(finite->Target())), 0.01f);
    Enter(2);
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
    Step();
    // Again after a single frame, so the location is centred directly, without the three seconds
    // allowed for settling above.
    EXPECT_EQ(finite->Target(), AnchorOf(2));
    EXPECT_LE(std::fabs(finite->X(AnchorOf(2))), 0.01f);
}

} // namespace
} // namespace QorvKidsTest
