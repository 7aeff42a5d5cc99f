// The puzzle level in the kids' scene: a picture dealt (holes grow in, pieces fly to distinct
// slots), its pieces dragged into their holes, each piece counted once whatever notices its
// settings send, the finished look, the slide and the next picture, the pointer kept from loose
// pieces while one is carried; the items switcher; pictures refused at load.

#include "content/ObjectTemplate.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ItemLevelPuzzle.h"
#include "editions/kids/levels/ItemsSwitcher.h"
#include "editions/kids/levels/PuzzleSet.h"
#include "tests/editions/kids/LevelPanelsHelpers.h"

#include <set>

namespace QorvKidsTest {
namespace {

using Qorv::UI::ItemsSwitcher;
using Qorv::UI::PuzzleSet;
using Qorv::ZIVIDA::ItemLevelPuzzle;
using Qorv::ZIVIDA::LevelType;

class PuzzleLevel : public LevelPanelsScene {
protected:
    ItemLevelPuzzle* StartLevel() { return StartPanel<ItemLevelPuzzle>(LevelType::Puzzle); }
    // The pieces still alive, in the picture's own order; references that have gone empty are
    // skipped. The list is a copy, so a test can walk it while drops change the picture.
    static std::vector<ItemDraggable*> Pieces(PuzzleSet* set) {
        std::vector<ItemDraggable*> out;
        for (const auto& ref : set->draggableObjects)
            if (ref) out.push_back(ref.Get());
        return out;
    }
    // Piece and hole belong together by object type, and the first match is taken. The result is
    // null when no hole fits, so callers rely on a picture with a hole for each piece.
    static Space* HoleFor(PuzzleSet* set, ItemDraggable* piece) {
        for (const auto& ref : set->droppableObjects)
            if (ref && ref->ObjectType() == piece->ObjectType()) return ref.Get();
        return nullptr;
    }
    // The first object the switcher turns on stands for the finished look; at throws if the
    // picture has none.
    static Engine::SceneObject* Finished(PuzzleSet* set) { return set->itemsSwitcher->forEnable.at(0).Get(); }
    /// Drags every piece of the picture in play into its hole, letting each settle.
    void PlacePieces(PuzzleSet* set, double settle = 1.0) {
        for (ItemDraggable* piece : Pieces(set)) {
            DragOnto(piece, HoleFor(set, piece));
            Seconds(settle);
        }
    }
};

TEST_F(PuzzleLevel, APictureIsDealtPlayedFinishedSlidAsideAndTheLastOneWinsAtOnce) {
    ItemLevelPuzzle* panel = StartLevel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Started());
    PuzzleSet* first = panel->CurrentPuzzleSet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner()->ActiveSelf());
    // Read right after the start, before time has passed. Half size at 0.25 s and full size by 0.6
    // s place the growth at about half a second.
    EXPECT_LT(first->droppableContainer->LocalScale().x, 0.1f) << "the holes grow in from nothing";
    EXPECT_EQ(panel->ItemsCount(), 3);
    Seconds(0.25);
    EXPECT_NEAR(first->droppableContainer->LocalScale().x, 0.5f, 0.1f);
    Seconds(0.35);
    EXPECT_NEAR(first->droppableContainer->LocalScale().x, 1.0f, 1e-3f);
    // Three pieces, four slots: three distinct slots among the first three.
    std::set<int> slots;
    // A piece counts for a slot when its container lies within 1 unit of it. Two pieces in one
    // slot would leave only two entries in the set, so this also proves the slots distinct.
    for (ItemDraggable* piece : Pieces(first))
        for (int s = 0; s < 4; ++s)
            if (glm::distance(piece->Container()->Position(), panel->partsPositions[static_cast<size_t>(s)]->Position()) < 1.0f)
                slots.insert(s);
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));

    PlacePieces(first);
    EXPECT_EQ(panel->ItemsCount(), 0);
    EXPECT_TRUE(Finished(first)->ActiveSelf()) << "the finished look comes in";
    EXPECT_FALSE(first->droppableContainer->ActiveSelf());
    const float x = first->Owner()->Position().x;
    // PlacePieces has already let 1 s pass since the last drop, so this reaches 2.9 s of the 3 s
    // pause, just before the slide. The next waits lead to 3.9 s, well into the slide, and 5.5 s,
    // when it is over.
    Seconds(2.9 - 1.0);
    EXPECT_NEAR(first->Owner()->Position().x, x, 1e-3f) << "3 s of the finished look";
    Seconds(1.0);
    EXPECT_GT(first->Owner()->Position().x, x + 100.0f) << "then the slide";
    Seconds(1.6);
    EXPECT_NEAR(first->Owner()->Position().x, x + panel->slideOffset.x, 1.0f);
    PuzzleSet* second = panel->CurrentPuzzleSet();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the next picture is one of those left";
    EXPECT_TRUE(first->Owner()->ActiveSelf()) << "the completed picture stays where it slid to";
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Puzzle));
    // Lets the second picture's holes grow to full size before anything is dragged into them.
    Seconds(0.6);

    const auto pieces = Pieces(second);
    // The last piece is held back so that the level can be checked just before and just after it.
    // Writing i + 1 < size also avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        DragOnto(pieces[i], HoleFor(second, pieces[i]));
        Seconds(1.0);
    }
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Puzzle));
    DragOnto(pieces.back(), HoleFor(second, pieces.back()));
    // Far shorter than the 3 s pause that followed the first picture, so a win by now shows that
    // the pause was skipped.
    Seconds(0.6);
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Puzzle)) << "the last picture wins without the pause";
    EXPECT_TRUE(Finished(second)->ActiveSelf()) << "its switcher heard the victory";
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
    EXPECT_EQ(Manager()->NumOfMistakes(), 0);
    ExpectNoErrorLines();
}

TEST_F(PuzzleLevel, EveryPieceCountsOnceWhicheverNoticesItsSettingsSend) {
    // The three low bits of the counter run through all eight combinations; 5, for instance,
    // removes at once and leaves visible but makes no final move.
    for (int flags = 0; flags < 8; ++flags) {
        const bool removeImmediately = flags & 1, needFinalMove = flags & 2, leaveVisible = flags & 4;
        SCOPED_TRACE(testing::Message() << "removeImmediately " << removeImmediately << ", needFinalMove "
                                        << needFinalMove << ", leaveVisible " << leaveVisible);
        ItemLevelPuzzle* panel = StartLevel();
        ASSERT_NE(panel, nullptr);
        Seconds(0.6);
        PuzzleSet* set = panel->CurrentPuzzleSet();
        const auto pieces = Pieces(set);
        // Set on each piece before the first drag, so the whole picture is played under one
        // combination.
        for (ItemDraggable* piece : pieces) {
            piece->removeImmediately = removeImmediately;
            piece->needFinalMove = needFinalMove;
            piece->leaveVisible = leaveVisible;
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            DragOnto(pieces[i], HoleFor(set, pieces[i]));
            Seconds(1.5);
            // With three pieces the count left goes 2, 1, 0. A piece counted for both its removal
            // and its final move would make it fall faster.
            EXPECT_EQ(panel->ItemsCount(), static_cast<int>(pieces.size() - i - 1)) << "after piece " << i;
            EXPECT_EQ(Finished(set)->ActiveSelf(), i + 1 == pieces.size());
        }
        // A notice sent again changes nothing.
        panel->HideDraggable(pieces[0]);
        EXPECT_EQ(panel->ItemsCount(), 0);
        // A last piece that fades out after an immediate removal is hidden with the holes by the
        // finished look before its fade can start (the engine reports the refused routine).
        if (!(removeImmediately && !leaveVisible)) ExpectNoErrorLines();
        // Errors allowed for one combination must not fail the check of the next.
        log.Clear();
    }
}

TEST_F(PuzzleLevel, WhileAPieceIsCarriedNoOtherLoosePieceTakesThePointer) {
    ItemLevelPuzzle* panel = StartLevel();
    ASSERT_NE(panel, nullptr);
    Seconds(0.6);
    PuzzleSet* set = panel->CurrentPuzzleSet();
    const auto pieces = Pieces(set);
    // The press alone starts the carrying; no movement is needed before the other pieces stop
    // taking the pointer.
    Press(pieces[0]->Owner());
    ASSERT_EQ(pieces[0]->State(), DragState::Dragging);
    for (size_t i = 1; i < pieces.size(); ++i) EXPECT_FALSE(pieces[i]->Image()->RaycastTarget()) << i;
    MoveTo(Centre(HoleFor(set, pieces[0])->Owner()));
    Release(Centre(HoleFor(set, pieces[0])->Owner()));
    // The others take the pointer again right at the release, without waiting for the dropped
    // piece to settle.
    for (size_t i = 1; i < pieces.size(); ++i) EXPECT_TRUE(pieces[i]->Image()->RaycastTarget()) << i;
    Seconds(1.0);
    Press(pieces[1]->Owner());
    EXPECT_EQ(pieces[1]->State(), DragState::Dragging) << "after the drop another piece can be taken";
    EXPECT_FALSE(pieces[2]->Image()->RaycastTarget());
    // Ends the second carry away from the holes, so no piece is left in hand when the errors are
    // checked.
    Release(Empty());
    Seconds(1.0);
    ExpectNoErrorLines();
}

TEST_F(PuzzleLevel, ABlinkingSwitcherTurnsItsFinishedLookOnOnlyAfterTheLastObjectHasPulsedAndGone) {
    Engine::SceneObject* host = world->CreateObject("Switcher");
    auto* switcher = host->AddComponent<ItemsSwitcher>();
    switcher->blink = true;
    std::vector<Engine::SceneObject*> going;
    for (int i = 0; i < 3; ++i) {
        going.push_back(world->CreateObject("Going" + std::to_string(i), host));
        switcher->forDisable.emplace_back(going.back());
    }
    Engine::SceneObject* coming = world->CreateObject("Coming", host);
    coming->SetActive(false);
    switcher->forEnable.emplace_back(coming);
    Step();
    switcher->On(true);
    // At 0.2 s the pulse is near its peak of 1.2 times the size and the finished look is still
    // off. By 0.45 s in all the objects are gone and it has come in.
    Seconds(0.2);
    for (auto* o : going) EXPECT_NEAR(o->LocalScale().x, 1.2f, 0.03f);
    EXPECT_FALSE(coming->ActiveSelf());
    Seconds(0.25);
    for (auto* o : going) EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(coming->ActiveSelf());
    // Without the blink: straight back to the playing look, and a victory anywhere switches it on.
    switcher->blink = false;
    // No time passes between these calls and their checks: without the blink the change is
    // immediate both ways.
    switcher->On(false);
    for (auto* o : going) EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(coming->ActiveSelf());
    // A victory in Coloring, not the puzzle, shows that the switcher does not look at which level
    // was won.
    ToUI(Qorv::Message::Victory, Qorv::MessageParameters(LevelType::Coloring));
    EXPECT_TRUE(coming->ActiveSelf());
    for (auto* o : going) EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(PuzzleLevel, APictureOfMoreThanFourPiecesOrHolesIsRefusedAtLoad) {
    struct Case {
        const char* name;
        int extraPieces;
        int extraHoles;
        std::string line;
    };
    // The pictures in the template have three pieces and three holes, so two extra of one kind
    // make five while the other count stays within the limit.
    const std::vector<Case> cases{{"five pieces", 2, 0, "has 5 pieces and 3 holes"}, {"five holes", 0, 2, "has 3 pieces and 5 holes"}};
    Engine::SceneObject* games = Games();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A new copy for each case, so the entries added for one do not carry over to the next.
        auto made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_Puzzle")->Instantiate(*world, games);
        auto* panel = made->GetComponent<ItemLevelPuzzle>();
        // Changing the second picture rather than the first also checks that the reported index
        // points to the right one.
        PuzzleSet* set = panel->puzzleSets.at(1).Get();
        // Repeating the first reference is enough, since the entries are counted and not compared.
        for (int i = 0; i < c.extraPieces; ++i) set->draggableObjects.push_back(set->draggableObjects[0]);
        for (int i = 0; i < c.extraHoles; ++i) set->droppableObjects.push_back(set->droppableObjects[0]);
        // The level's name given here is where the file name in the expected error comes from.
        auto asset = Qorv::ZIVIDA::LevelObjectBase::FromFields(
            "wumpe/levels/test/Puzzle", Engine::ValueDict{{"type", Engine::Value(int64_t{2})}});
        panel->InitLevel(asset.get(), Location(0));
        // One bad picture stops the whole level, although the first picture was left unchanged.
        EXPECT_FALSE(panel->Started());
        EXPECT_EQ(panel->CurrentPuzzleSet(), nullptr) << "nothing is dealt";
        EXPECT_TRUE(Reported("wumpe/levels/test/Puzzle.json", "puzzleSets[1] " + c.line)) << c.line;
        // Removed, with a frame to take effect, so the next case starts without this panel.
        world->Destroy(made);
        Step();
    }
    // The refusals were expected, so they are not left in the log.
    log.Clear();
}

} // namespace
} // namespace QorvKidsTest
