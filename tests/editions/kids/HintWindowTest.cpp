// The hint hand of the kids' levels: when hints come on a level left alone, what stops and
// restarts them, and where the hand points in each level kind (the memory cells and the maze
// walker through small stand-ins of their contracts).

#include "tests/editions/kids/DragLevelsHelpers.h"

#include "editions/kids/AlphaGroup.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/hints/IHintMemoryCell.h"
#include "editions/kids/hints/IHintMazeWalker.h"
#include "editions/kids/hints/HintWindow.h"

namespace {

using namespace QorvKidsTest;
using Qorv::ZIVIDA::HintWindow;
using Qorv::ZIVIDA::LevelType;

// Starts hints either by playing a real level or by calling Activate on the hint window with a
// level type, then steps the scene and counts shown hints to measure the waits. Where the hand
// points is read separately: ChooseHint picks at once, without waiting, and CurrentStart,
// CurrentTarget and NeedDrag then tell what it picked. The two fakes are components on scene
// objects, so a test sets a position on the object and a flag or progress on the fake before
// asking for a hint.
class FakeCell : public Engine::Behaviour, public Qorv::ZIVIDA::IHintMemoryCell {
public:
    bool showed = false;
    bool Showed() const override { return showed; }
    Engine::SceneObject* Transf() const override { return Owner(); }
};

class FakeWalker : public Engine::Behaviour, public Qorv::ZIVIDA::IHintMazeWalker {
public:
    float progress = 0.2f;
    Engine::SceneObject* Transf() const override { return Owner(); }
    float Progress() const override { return progress; }
    // A straight path of 1000 units to the right of the walker's start.
    glm::vec3 PathPoint(float t) const override { return glm::vec3(1000.0f * t, 0.0f, 0.0f); }
};

class Hints : public DragLevelsScene {
protected:
    HintWindow* Hint() { return Qorv::ExtensionsBase::Instance<HintWindow>(Qorv::StaticType::HintWindow); }
    float HandAlpha() { return Hint()->hand->GetComponent<AlphaGroup>()->value; }
    // Steps until the next hint shows; the seconds waited (or -1 after limit seconds).
    double UntilNextHint(double limit = 30.0) {
        // The count at the call is the baseline, so a hint already on screen is not taken for the
        // next one; its remaining run is part of the seconds returned.
        const int shown = Hint()->HintsShown();
        for (double t = 0.0; t < limit; t += Frame) {
            Step();
            // t is the time before this step, hence the added frame. A success is thus above zero,
            // and callers can tell it from -1 by sign alone.
            if (Hint()->HintsShown() > shown) return t + Frame;
        }
        return -1.0;
    }
    Engine::SceneObject* Object(const std::string& name) { return world->CreateObject(name); }
};

TEST_F(Hints, LeftAloneASortingLevelGetsHintsAtFiveSecondsAndThenSevenAfterEachEnds) {
    Play(LevelType::ColorSorting);
    // Play waited half a second already.
    EXPECT_NEAR(UntilNextHint(), 4.5, 0.05);
    EXPECT_TRUE(Hint()->NeedDrag());
    // A drag hint lasts 5 s, then 7 s of waiting: 17 and 29 s after the start.
    EXPECT_NEAR(UntilNextHint(), 12.0, 0.05);
    EXPECT_NEAR(UntilNextHint(), 12.0, 0.05);
    EXPECT_FLOAT_EQ(Hint()->WaitTime(), Hint()->defaultWaitTime);
}

TEST_F(Hints, ATouchHidesTheHandAndItsReleaseStartsANewWaitOfSevenSeconds) {
    Play(LevelType::ColorSorting);
    ASSERT_GT(UntilNextHint(), 0.0);
    Seconds(2.0); // the hand is dragging
    EXPECT_FLOAT_EQ(HandAlpha(), 1.0f);
    // The pointer stays down until Release below. The hint must stop running within one frame,
    // while the hand gets 0.3 s more to reach alpha zero.
    Pointer().Down(Empty());
    Step();
    EXPECT_FALSE(Hint()->HintRunning());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(HandAlpha(), 0.0f);
    // Time under a held pointer must not count. Had the wait begun at the press, the hint would
    // come about 3.7 s after the release (7 - 0.3 - 3.0) instead of 7.
    Seconds(3.0);
    Release(Empty());
    EXPECT_NEAR(UntilNextHint(), 7.0, 0.05);
}

TEST_F(Hints, TheWinAndTheWayBackStopTheHints) {
    for (Qorv::Message end : {Qorv::Message::Victory, Qorv::Message::CancelPage}) {
        SCOPED_TRACE(ToString(end));
        Play(LevelType::ColorSorting);
        ASSERT_TRUE(Hint()->IsActive());
        ToUI(end, Qorv::MessageParameters(LevelType::ColorSorting));
        Step();
        EXPECT_FALSE(Hint()->IsActive());
        EXPECT_FALSE(Hint()->hand->ActiveSelf());
        // Eight seconds outlast both the 5 s first wait and the 7 s later one, so a negative
        // result means stopped, not late.
        EXPECT_LT(UntilNextHint(8.0), 0.0);
    }
}

TEST_F(Hints, EverySortingLevelPointsFromALooseItemToASpaceOfItsKind) {
    for (LevelType type : {LevelType::ColorSorting, LevelType::TypeSorting, LevelType::ShapeSorting,
                           LevelType::AmountSorting, LevelType::SizeSorting}) {
        SCOPED_TRACE(ToString(type));
        Play(type);
        EXPECT_EQ(Hint()->CurrentLevelType(), type);
        ASSERT_TRUE(Hint()->ChooseHint());
        EXPECT_TRUE(Hint()->NeedDrag());
        ItemDraggable* item = nullptr;
        // The hint gives points, not objects, so the item is recovered by its position.
        for (ItemDraggable* candidate : PanelObject()->GetComponentsInChildren<ItemDraggable>())
            if (glm::distance(candidate->Owner()->Position(), Hint()->CurrentStart()) < 0.01f) item = candidate;
        ASSERT_NE(item, nullptr) << "the hand starts on a loose item";
        EXPECT_FALSE(item->droppedCorrectly);
        bool toItsKind = false;
        for (Space* space : Spaces()) {
            // A space may have a place of its own for this item name; when it returns null, the
            // space's own position is expected.
            Engine::SceneObject* target = space->GetTargetForItem(item->itemName);
            const glm::vec3 at = (target ? target : space->Owner())->Position();
            if (space->ObjectType() == item->ObjectType() && glm::distance(at, Hint()->CurrentTarget()) < 0.01f)
                toItsKind = true;
        }
        EXPECT_TRUE(toItsKind) << "the hand ends on a space of the item's kind";
        ToUI(Qorv::Message::CancelPage);
        Seconds(0.5);
    }
}

TEST_F(Hints, TheColouringHintTapsAPartOfTheSelectedColourAndNothingWithoutOne) {
    Play(LevelType::Coloring);
    // The level selects its first colour itself; with none selected there is nothing to show.
    for (auto* each : PanelObject()->GetComponentsInChildren<Qorv::UI::ItemSelectable>()) each->selected = false;
    EXPECT_FALSE(Hint()->ChooseHint());
    // Six seconds run past the 5 s at which a first hint is due, so a failed choice has to leave
    // the hint count alone.
    EXPECT_LT(UntilNextHint(6.0), 0.0);
    auto* colour = PanelObject()->GetComponentInChildren<Qorv::UI::ItemSelectable>();
    ASSERT_NE(colour, nullptr);
    Tap(colour->Owner());
    ASSERT_TRUE(colour->selected);
    ASSERT_TRUE(Hint()->ChooseHint());
    EXPECT_FALSE(Hint()->NeedDrag());
    bool onAPart = false;
    // A part qualifies if it is not activated, has the selected colour's type and has an image;
    // the hand aims at the image's object rather than the part's.
    for (auto* part : PanelObject()->GetComponentsInChildren<Qorv::UI::ItemClickable>())
        if (!part->activated && part->Type() == colour->ObjectType() && part->image &&
            glm::distance(part->image->Owner()->Position(), Hint()->CurrentStart()) < 0.01f)
            onAPart = true;
    EXPECT_TRUE(onAPart);
    // The tap's release starts the wait again: the hint comes 7 s later.
    EXPECT_NEAR(UntilNextHint(), 7.0, 0.1);
}

TEST_F(Hints, TheMemoryHintTapsAClosedCellAndAddsFourSecondsToEveryLaterFirstHint) {
    auto* open = Object("Open")->AddComponent<FakeCell>();
    open->showed = true;
    open->Owner()->SetPosition({100.0f, 100.0f, 0.0f});
    auto* closed = Object("Closed")->AddComponent<FakeCell>();
    closed->Owner()->SetPosition({300.0f, 500.0f, 0.0f});
    // Activate is called directly, so no half second is lost as in Play and the whole 5 + 4 = 9 s
    // is measured.
    Hint()->Activate(LevelType::Memorize);
    EXPECT_NEAR(UntilNextHint(), 9.0, 0.05) << "5 s, then the extra 4 s once";
    EXPECT_FALSE(Hint()->NeedDrag());
    EXPECT_NEAR(glm::distance(Hint()->CurrentStart(), closed->Owner()->Position()), 0.0f, 0.01f);
    EXPECT_NEAR(UntilNextHint(), 10.5, 0.05) << "3.5 s of a tap hint, then 7 s, no extra";
    closed->showed = true;
    EXPECT_FALSE(Hint()->ChooseHint());

    // A sorting level afterwards keeps the extra time for its first hint.
    Play(LevelType::ColorSorting);
    // 5 + 4 s, less the half second that Play has used.
    EXPECT_NEAR(UntilNextHint(), 8.5, 0.05);
}

TEST_F(Hints, TheBonusLevelDragsTheWalkerAlongItsPathAwayFromTheFirstLocation) {
    auto* walker = Object("Walker")->AddComponent<FakeWalker>();
    // Puts the walker where its progress of 0.2 falls on the path, 0.2 * 1000 = 200, so its
    // position and its path agree.
    walker->Owner()->SetPosition({200.0f, 0.0f, 0.0f});
    Hint()->Activate(LevelType::Bonus);
    ASSERT_EQ(Hint()->CurrentLocationId(), 0);
    EXPECT_FALSE(Hint()->ChooseHint()) << "the first location's bonus is a drag level; nothing to drag here";

    ToUI(Qorv::Message::CancelPage);
    Step();
    Enter(1);
    Hint()->Activate(LevelType::Bonus);
    ASSERT_EQ(Hint()->CurrentLocationId(), 1);
    ASSERT_TRUE(Hint()->ChooseHint());
    EXPECT_TRUE(Hint()->NeedDrag());
    EXPECT_NEAR(Hint()->CurrentStart().x, 200.0f, 0.01f);
    // The target lies 0.075 of the path ahead of the walker: 0.2 + 0.075 = 0.275, and 0.275 * 1000
    // = 275.
    EXPECT_NEAR(Hint()->CurrentTarget().x, 275.0f, 0.01f);
    EXPECT_FLOAT_EQ(Hint()->extraTime, 4.0f);
}

TEST_F(Hints, ALevelTypeOutsideTheKnownOnesShowsNoHint) {
    for (LevelType type : {LevelType::None, static_cast<LevelType>(10)}) {
        Hint()->Activate(type);
        EXPECT_FALSE(Hint()->ChooseHint());
        EXPECT_LT(UntilNextHint(7.0), 0.0);
    }
}

} // namespace
