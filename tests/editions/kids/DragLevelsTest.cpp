// The kids' drag levels and the colouring level in the kids' scene, played with the headless
// pointer: pick-up, release, wrong and right drops with their final moves, the drag service's
// announcements, move spaces, colours and their uses, the containers' layouts and victories,
// and the checks of the level assets.

#include "content/ObjectTemplate.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/WindowLevelSelect.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/Json.h"
#include "tests/editions/kids/DragLevelsHelpers.h"
#include "ui/tweens/Angles.h"
#include "editions/kids/colour/ItemClickable.h"
#include "editions/kids/drag/ColorSortingDropReaction.h"
#include "editions/kids/drag/ItemMoveSpace.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/levels/ItemLevelColorSorting.h"
#include "editions/kids/levels/ItemLevelColoring.h"

#include <cmath>

namespace QorvKidsTest {
namespace {

using Qorv::ItemTypes;
using Qorv::ZIVIDA::LevelType;

// Plays the levels through the fixture's pointer helpers and reads the outcome from the items'
// states, the recorded sounds, the bus messages and the location's completion. Play starts a level
// anew, so tests that loop over cases call it for each one. The sound recorder and the bus watcher
// live for the whole test and go on counting, so checks compare with a number read beforehand or
// with a running total. Waits are chosen just below and just above a duration to pin it down.
class DragLevels : public DragLevelsScene {};

// Turns an angle of 0 to 360 degrees into a signed one: 350 reads as -10. Otherwise a slight turn
// below zero would look like a swing of almost 360 and spoil the largest value and the count of
// peaks.
float Swing(Engine::SceneObject* object) {
    float z = Qorv::UI::Angles::FromRotation(object->LocalRotation()).z;
    return z > 180.0f ? z - 360.0f : z;
}

// Reads the item's own canvas, so the item must have one.
int Order(Qorv::UI::ItemDraggable* item) { return item->canvas.Get()->SortingOrder(); }

TEST_F(DragLevels, APickedUpItemIsCarriedAndAReleaseOverNothingSendsItHomeWithoutAMistake) {
    Play(LevelType::ShapeSorting);
    ItemDraggable* item = Shown().at(0);
    Engine::SceneObject* holder = item->Container();
    const glm::vec3 home = item->Owner()->Position();
    ASSERT_EQ(item->State(), DragState::Active);
    EXPECT_EQ(Order(item), 999) << "an item filled from one record sorts at 999";
    // Messages sent while the level started are left out by counting from here.
    const int eventsBefore = watcher->Heard(Qorv::Message::DragEvent);

    // The press alone picks the item up; no movement past the drag threshold is needed.
    Press(item->Owner());
    EXPECT_EQ(item->State(), DragState::Dragging);
    EXPECT_EQ(Order(item), 200);
    EXPECT_FALSE(item->Image()->RaycastTarget()) << "a carried item lets the pointer through to the spaces";
    ASSERT_EQ(watcher->Heard(Qorv::Message::DragEvent), eventsBefore + 1);
    EXPECT_EQ(watcher->dragEvents.back(), item);
    auto* panel = Find<Qorv::UI::PanelDragZivida>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->drag);
    // While carried, the item has left its holder, so its parent tells whether it is being carried
    // or is at home.
    EXPECT_EQ(item->Owner()->Parent(), panel->root.Get()) << "the drag panel carries the item";
    EXPECT_GE(watcher->Heard(Qorv::Message::ItemClick), 1);

    MoveTo(Empty());
    Release(Empty());
    EXPECT_EQ(item->State(), DragState::SelfMove);
    // 0.45 s and then 0.1 s more enclose the 0.5 s return: still moving at 0.45, home at 0.55.
    Seconds(0.45);
    EXPECT_EQ(item->State(), DragState::SelfMove) << "the return takes moveTime (0.5 s)";
    Seconds(0.1);
    EXPECT_EQ(item->State(), DragState::Active);
    // The item must hang under the same holder as before, and not merely lie at the same place on
    // the screen.
    EXPECT_EQ(item->Owner()->Parent(), holder);
    EXPECT_LT(glm::distance(item->Owner()->Position(), home), 1.0f);
    EXPECT_EQ(Order(item), 999) << "home again, the item sorts as before its first move";
    EXPECT_FALSE(panel->drag);
    EXPECT_EQ(watcher->Heard(Qorv::Message::DragEvent), eventsBefore + 2) << "one announcement at the pick-up, one at the return";
    EXPECT_EQ(Manager()->NumOfMistakes(), 0);
    ExpectNoErrorLines();
}

TEST_F(DragLevels, AWrongDropPlaysTheWrongSoundCountsOneMistakeShakesAndReturns) {
    struct Case {
        bool shake;
        float largest;
        float homeAfter;
    };
    // With the shake, the item is home after 0.5 s of swings and 0.5 s of return; without it,
    // after the return alone.
    for (const Case& c : {Case{true, 10.0f, 1.0f}, Case{false, 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.shake ? "with the shake" : "without the shake");
        Play(LevelType::ShapeSorting);
        ItemDraggable* item = Shown().at(0);
        item->shakeOnMistake = c.shake;
        // 7 is just an id for the recorder to count.
        item->wrong = 7;
        const int mistakes = Manager()->NumOfMistakes();
        Space* wrongSpace = SpaceFor(item, false);
        ASSERT_NE(wrongSpace, nullptr);
        DragOnto(item, wrongSpace);
        EXPECT_EQ(Manager()->NumOfMistakes(), mistakes + 1);
        // The recorder is not emptied between the cases, so the second one sees its own sound on
        // top of the first: 2.
        EXPECT_EQ(sounds->Count(7), c.shake ? 1 : 2);
        EXPECT_NE(item->State(), DragState::Active);
        // Swings of 0.5 / 6 s: +10, 0, +10, 0, +10, then back to 0 and home in 0.5 s.
        float largest = 0.0f, smallest = 0.0f;
        int peaks = 0;
        bool high = false;
        double t = 0.0;
        // The loop ends as soon as the item is Active again, so t is the time it took to get home;
        // 2 s is the limit if it never does.
        for (; t < 2.0 && item->State() != DragState::Active; t += Frame) {
            Step();
            const float z = Swing(item->Owner());
            largest = std::max(largest, z);
            smallest = std::min(smallest, z);
            // A peak is counted when the angle first passes 9 degrees, and the next only after it
            // has fallen below 1. Readings of 5, 9.5, 10, 9.5, 5 thus count once. The count must
            // come before `high` is updated, or no peak would be seen.
            if (!high && z > 9.0f) ++peaks;
            high = z > 9.0f ? true : (z < 1.0f ? false : high);
        }
        EXPECT_NEAR(largest, c.largest, 0.5f);
        EXPECT_GE(smallest, -0.5f) << "the swings go one way and back";
        EXPECT_EQ(peaks, c.shake ? 3 : 0);
        EXPECT_NEAR(t, c.homeAfter, 0.15) << "each swing's end starts the next one a frame later";
        EXPECT_EQ(item->State(), DragState::Active);
        EXPECT_NEAR(Swing(item->Owner()), 0.0f, 0.01f);
        EXPECT_FALSE(item->droppedCorrectly);
    }
    ExpectNoErrorLines();
}

TEST_F(DragLevels, ASlideAskedForWhileTheItemIsCarriedWaitsAndOnlyTheLatestRuns) {
    Play(LevelType::ShapeSorting);
    ItemDraggable* item = Shown().at(0);
    Engine::SceneObject* holder = item->Container();
    // A slide moves the holder and not the item, so the holder's position is the one to watch.
    const glm::vec3 before = holder->LocalPosition();
    Press(item->Owner());
    // Two requests during one carry: the second replaces the first, which must leave no trace in
    // the final position.
    item->SlideStart(glm::vec3(10.0f, 20.0f, 0.0f));
    item->SlideStart(glm::vec3(-40.0f, 50.0f, 0.0f));
    Step(3);
    EXPECT_EQ(holder->LocalPosition(), before) << "no slide while carried";
    Release(Empty());
    // The return ends at 0.5 s. Being still in SelfMove at 0.55 s shows that the slide has
    // followed it; without a slide the item would be Active by now.
    Seconds(0.55);
    EXPECT_EQ(item->State(), DragState::SelfMove) << "home, the waiting slide runs";
    Seconds(0.3);
    EXPECT_EQ(item->State(), DragState::Active);
    EXPECT_LT(glm::distance(holder->LocalPosition(), glm::vec3(-40.0f, 50.0f, 0.0f)), 0.01f);
}

TEST_F(DragLevels, ARightDropEndsByTheItemsFinalMoveKind) {
    struct Case {
        const char* name;
        bool needFinalMove;
        bool leaveVisible;
        std::string appendix;
        float size;
    };
    // needFinalMove chooses between a flight and an instant placing, and leaveVisible between
    // staying and fading out. The appendix and the size matter in the cases that stay, where the
    // picture can still be looked at.
    const std::vector<Case> cases{{"flies to its place, pulses and fades out", true, false, "", 240.0f},
                                  {"flies and stays with its changed picture", true, true, "_red", 240.0f},
                                  {"flies and shrinks to nothing (size 0)", true, true, "", 0.0f},
                                  {"placed at once and stays", false, true, "", 240.0f},
                                  {"placed at once, pulses and fades out", false, false, "", 240.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(LevelType::ShapeSorting);
        ItemDraggable* item = Shown().at(0);
        // A copy of the item's record, so the fields not set here, such as its kind and startSize,
        // remain those of the level.
        Qorv::ZIVIDA::TypedItem record = *item->Item();
        record.needFinalMove = c.needFinalMove;
        record.leaveVisible = c.leaveVisible;
        record.nameAppendix = c.appendix;
        record.size = c.size;
        // The changed picture's path is the picture plus the appendix: UI/Wumpe/Drag/star and _red
        // give UI/Wumpe/Drag/star_red. The item therefore needs a picture that has such a variant.
        if (!c.appendix.empty()) record.bg = "UI/Wumpe/Drag/star";
        item->SetItem(record);
        item->right = 8;
        const int rightSounds = sounds->Count(8);
        Space* space = SpaceFor(item, true);
        // The engine has no animator: an object stands for it and the space counts its trigger.
        space->animator.Reset(world->CreateObject("Animator"));
        const int triggers = space->GetItemTriggers();
        // The fading cases destroy the item, so its life is followed through a reference and not
        // through `item`.
        Engine::Ref<Engine::SceneObject> object(item->Owner());
        // Three of the six shapes are shown, so a replacement is waiting and the number shown
        // stays the same after one drop.
        const size_t shownBefore = Shown().size();
        DragOnto(item, space);
        EXPECT_TRUE(item->droppedCorrectly);
        EXPECT_EQ(sounds->Count(8), rightSounds + 1);
        EXPECT_EQ(Shown().size(), shownBefore) << "the item left at the drop and the next one came in";
        if (c.needFinalMove) {
            EXPECT_EQ(item->State(), DragState::SelfMove);
            // Just past the 0.5 s flight, and early enough to catch the pulse that follows.
            Seconds(0.52);
        }
        EXPECT_EQ(item->State(), DragState::Finished);
        if (c.leaveVisible) {
            // The fading cases are gone after 0.65 s, so an item still there after a full second
            // really stays.
            Seconds(1.0);
            ASSERT_TRUE(object) << "it stays in its space";
            EXPECT_EQ(object->Parent(), space->Collector());
            // With size 0 the scale must reach 0 while the object itself lives on.
            EXPECT_NEAR(object->LocalScale().x, c.size / record.startSize, 0.01f)
                << "the picture ends at size / startSize (the same size: unchanged)";
            if (!c.appendix.empty()) {
                EXPECT_NE(item->Image()->GetSprite().path.find("UI/Wumpe/Drag/star_red"), std::string::npos);
            }
            // The space is triggered once for each item, whether the item stays or fades.
            EXPECT_EQ(space->GetItemTriggers(), triggers + 1);
        } else {
            // Two pulse halves of 0.2 s, then a fade of 0.25 s.
            Seconds(0.3);
            EXPECT_TRUE(object);
            Seconds(0.5);
            EXPECT_FALSE(object) << "faded out and destroyed";
            EXPECT_EQ(space->GetItemTriggers(), triggers + 1);
        }
    }
}

TEST_F(DragLevels, TheDragServiceAnnouncesEveryChangeOnce) {
    Play(LevelType::ShapeSorting);
    auto* service = dynamic_cast<Qorv::ZIVIDA::DragAndDropControllerZivida*>(
        Qorv::ExtensionsBase::Instance(Qorv::StaticType::DragAndDropController));
    ASSERT_NE(service, nullptr);
    std::vector<ItemDraggable*> shown = Shown();
    ASSERT_GE(shown.size(), 2u);
    // Counts the service's own event next to the bus messages. Both must rise together, so the
    // test ends with four of each: the pick-up, the change of item, the drop and the empty drop.
    int raised = 0;
    service->OnSetDraggable().Add([&](Qorv::ZIVIDA::IDraggableObject*) { ++raised; });
    const int before = watcher->Heard(Qorv::Message::DragEvent);

    Press(shown[0]->Owner());
    EXPECT_EQ(watcher->Heard(Qorv::Message::DragEvent), before + 1);
    // A second carry while one is carried: the first goes home, one announcement of the second.
    shown[1]->OnStartDrag();
    EXPECT_EQ(watcher->Heard(Qorv::Message::DragEvent), before + 2);
    EXPECT_EQ(watcher->dragEvents.back(), shown[1]);
    EXPECT_EQ(shown[0]->State(), DragState::SelfMove);
    // A drop on a space of its kind: one announcement of none, after the space took it.
    service->DropObject(SpaceFor(shown[1], true));
    EXPECT_EQ(watcher->Heard(Qorv::Message::DragEvent), before + 3);
    EXPECT_EQ(watcher->dragEvents.back(), nullptr);
    EXPECT_TRUE(shown[1]->droppedCorrectly);
    // A drop with nothing carried still clears once; a hover with nothing carried does nothing.
    service->DropObject(nullptr);
    // The hover adds no announcement, which is why the total below is four and not five.
    service->MoveObject(Spaces().at(0));
    EXPECT_EQ(watcher->Heard(Qorv::Message::DragEvent), before + 4);
    EXPECT_EQ(raised, 4);
    // The press on the first item is still open. It is released and the pointer reset, so that
    // nothing of it reaches a later test.
    Release(Empty());
    Pointer().Reset();
}

TEST_F(DragLevels, AMoveSpaceTakesARightItemCarriedOverItAndLeavesAWrongOneCarried) {
    Play(LevelType::TypeSorting);
    // The box is fetched as a plain drop space and then cast, which also proves that this level
    // uses the space that takes items without a release.
    auto* toys = dynamic_cast<Qorv::UI::ItemMoveSpace*>(PanelObject()->Find("ToyBox")->GetComponent<Space>());
    ASSERT_NE(toys, nullptr);
    const glm::vec2 over = Centre(toys->Owner());
    std::vector<ItemDraggable*> shown = Shown();
    // The deal may vary, so both items are looked up by kind: one the box refuses and one it
    // accepts.
    auto fruit = std::find_if(shown.begin(), shown.end(), [&](ItemDraggable* i) { return i->ObjectType() != toys->ObjectType(); });
    auto toy = std::find_if(shown.begin(), shown.end(), [&](ItemDraggable* i) { return i->ObjectType() == toys->ObjectType(); });
    ASSERT_TRUE(fruit != shown.end() && toy != shown.end());

    Press((*fruit)->Owner());
    MoveTo(Centre((*fruit)->Owner()) + glm::vec2(30.0f, 30.0f));
    MoveTo(over);
    EXPECT_EQ((*fruit)->State(), DragState::Dragging) << "a wrong item stays carried over a move space";
    // The wrong item is taken off the box before the release, since a release over it would be a
    // wrong drop and count as a mistake.
    MoveTo(Empty());
    Release(Empty());
    // Longer than the 0.5 s return, so the first item is at rest before the second is picked up.
    Seconds(0.6);
    EXPECT_EQ(Manager()->NumOfMistakes(), 0);

    Press((*toy)->Owner());
    MoveTo(Centre((*toy)->Owner()) + glm::vec2(30.0f, 30.0f));
    MoveTo(over);
    EXPECT_TRUE((*toy)->droppedCorrectly) << "dropped without a release";
    EXPECT_EQ((*toy)->State(), DragState::SelfMove);
    // The button is still down although the item has gone. This release finds nothing carried and
    // must not count as a mistake.
    Release(over);
    EXPECT_EQ(Manager()->NumOfMistakes(), 0);
}

TEST_F(DragLevels, LeavingTheLevelWhileCarryingDestroysTheCarriedItemAndHidesThePanel) {
    Play(LevelType::ShapeSorting);
    ItemDraggable* item = Shown().at(0);
    // Holder and item are followed separately: during the carry the item hangs under the drag
    // panel, so destroying the holder does not take the item with it.
    Engine::Ref<Engine::SceneObject> holder(item->Container());
    Engine::Ref<Engine::SceneObject> object(item->Owner());
    Press(item->Owner());
    ToUI(Qorv::Message::CancelPage);
    Step();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(object) << "the carried item goes too: it would show again under the drag panel";
    auto* service = dynamic_cast<Qorv::ZIVIDA::DragAndDropControllerZivida*>(
        Qorv::ExtensionsBase::Instance(Qorv::StaticType::DragAndDropController));
    // The service must let go of the item as well, or it would go on pointing at a destroyed
    // object.
    EXPECT_EQ(service->DraggableObject(), nullptr);
    auto* panel = Find<Qorv::UI::PanelDragZivida>();
    EXPECT_FALSE(panel->drag);
    EXPECT_FALSE(panel->rect->Owner()->ActiveSelf());
    // The late release arrives with the level gone and must pass without an error line.
    Release(Empty());
    ExpectNoErrorLines();
}

TEST_F(DragLevels, ADropSpaceShowsItsCorrectPartsAndUsesItsOwnDropReaction) {
    Play(LevelType::ShapeSorting);
    ItemDraggable* item = Shown().at(0);
    Space* space = SpaceFor(item, true);
    // Another space of the level, given the first one's kind further down.
    Space* twin = nullptr;
    for (Space* s : Spaces())
        if (s != space) twin = s;
    // Two parts named like the item, one of another name; a reaction on the space's own object.
    auto part = [&](const std::string& name) {
        // Each part starts switched off, so finding it active later proves that the drop switched
        // it on.
        Engine::SceneObject* made = world->CreateObject(name, space->Owner());
        space->correctParts.emplace_back(made);
        made->SetActive(false);
        return made;
    };
    Qorv::ZIVIDA::TypedItem record = *item->Item();
    // Parts are matched by the item's name. Both parts called Piece must appear, not just the
    // first, and Other must stay hidden.
    record.itemName = "Piece";
    item->SetItem(record);
    Engine::SceneObject* a = part("Piece");
    Engine::SceneObject* b = part("Piece");
    Engine::SceneObject* other = part("Other");
    auto* reaction = space->Owner()->AddComponent<Qorv::UI::ColorSortingDropReaction>();
    DragOnto(item, space);
    // Long enough for the item's final move and what follows it to end.
    Seconds(1.5);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(reaction->Reactions(), 1);
    EXPECT_EQ(reaction->droppable.Get(), space);
    // Two spaces of one kind both take it.
    twin->SetObjectType(space->ObjectType());
    ItemDraggable* next = nullptr;
    for (ItemDraggable* i : Shown())
        if (i->Active() && i->ObjectType() == space->ObjectType()) next = i;
    // Whether another item of this kind is shown depends on the deal, so this part runs only when
    // one is there.
    if (next) {
        DragOnto(next, twin);
        EXPECT_TRUE(next->droppedCorrectly);
    }
}

TEST_F(DragLevels, ColoursSpendTheirUsesAndAWrongOrRepeatedTapCostsOneMistake) {
    Play(LevelType::Coloring);
    auto* column = Container();
    ASSERT_NE(column, nullptr);
    // Finds a dealt colour by its kind and gives nullptr when it is not in the column.
    auto colour = [&](ItemTypes kind) -> Qorv::UI::ItemSelectable* {
        for (auto* elem : column->Items())
            if (elem->ObjectType() == kind) return dynamic_cast<Qorv::UI::ItemSelectable*>(elem);
        return nullptr;
    };
    auto part = [&](const char* name) { return PanelObject()->Find(name)->GetComponent<Qorv::UI::ItemClickable>(); };
    EXPECT_EQ(column->Items().size(), 3u);
    // A colour of two uses (red: the roof and the door; green: the tree and the grass); one of the
    // two is among any three colours dealt.
    Qorv::UI::ItemSelectable* red = colour(ItemTypes::Type_1);
    const char* first = "Roof";
    const char* second = "Door";
    if (!red) {
        red = colour(ItemTypes::Type_4);
        first = "Tree";
        second = "Grass";
    }
    ASSERT_NE(red, nullptr);
    // Different ids for an ordinary use and for the last one let the recorder tell them apart.
    red->use = 5;
    red->hide = 6;
    Tap(red->Owner());
    EXPECT_TRUE(red->selected);
    EXPECT_EQ(red->selectFrame->GetColor().a, 1.0f);
    const int mistakes = Manager()->NumOfMistakes();
    // The sun is neither red nor green, so this tap is wrong whichever colour was chosen above.
    Tap(part("Sun")->Owner());
    EXPECT_EQ(Manager()->NumOfMistakes(), mistakes + 1) << "another colour on the yellow sun";
    EXPECT_FALSE(part("Sun")->activated);
    Tap(part(first)->Owner());
    EXPECT_TRUE(part(first)->activated);
    EXPECT_EQ(red->usingCount, 1);
    EXPECT_EQ(sounds->Count(5), 1);
    // The part is already coloured: the tap costs a mistake but none of the colour's uses, so one
    // use is left for the second part.
    Tap(part(first)->Owner());
    EXPECT_EQ(Manager()->NumOfMistakes(), mistakes + 2) << "a coloured part tapped again";
    EXPECT_EQ(red->usingCount, 1);
    // Taken before the last use, because the holder is destroyed after it.
    Engine::Ref<Engine::SceneObject> redHolder(red->Container());
    Tap(part(second)->Owner());
    EXPECT_EQ(sounds->Count(6), 1) << "the last use plays the hide sound";
    Step();
    EXPECT_FALSE(redHolder) << "a used-up colour leaves its column";
    // Time for the fourth colour to come in; with one of four used up, the remaining three fill
    // the column.
    Seconds(0.3);
    EXPECT_EQ(column->Items().size(), 3u) << "the column refills";
    auto* service = Qorv::ZIVIDA::SelectedItemControllerZivida::Find();
    // The service and the column hand out pointers to different interfaces, so both are cast to
    // the same class before they are compared.
    auto* selected = dynamic_cast<Qorv::UI::ItemSelectable*>(
        dynamic_cast<Qorv::ZIVIDA::SelectedItemControllerZivida*>(service)->SelectedObject());
    EXPECT_EQ(selected, dynamic_cast<Qorv::UI::ItemSelectable*>(column->Items().front())) << "the new first colour is selected";
}

TEST_F(DragLevels, AnUnlimitedColourNeverRunsOutAndIsOnlySelectedByATap) {
    Play(LevelType::Coloring);
    // The second item, so that the first one is free to take the selection over at the end.
    auto* colour = dynamic_cast<Qorv::UI::ItemSelectable*>(Container()->Items().at(1));
    ASSERT_NE(colour, nullptr);
    colour->OnReset();
    // -1 stands for no limit. It is not a number of uses left, which is why Select below turns the
    // colour down while OnSelect, the tap's way, accepts it.
    colour->usingCount = -1;
    colour->Select();
    EXPECT_FALSE(colour->selected) << "the queue's selection needs uses left";
    // OnUse answers true when a colour is used up. Here it must say false each time and leave -1
    // alone, where plain counting down would reach -6.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(colour->OnUse());
    EXPECT_EQ(colour->usingCount, -1);
    colour->OnSelect();
    EXPECT_TRUE(colour->selected);
    // Selecting a second colour clears the first one's frame.
    auto* first = dynamic_cast<Qorv::UI::ItemSelectable*>(Container()->Items().at(0));
    // The selection is single: choosing one colour clears both the flag and the frame of the
    // other.
    first->OnSelect();
    EXPECT_FALSE(colour->selected);
    EXPECT_EQ(colour->selectFrame->GetColor().a, 0.0f);
}

TEST_F(DragLevels, ATipSwellsTheHintedColourAndBack) {
    auto* panel = dynamic_cast<Qorv::ZIVIDA::ItemLevelColoring*>(Play(LevelType::Coloring));
    ASSERT_NE(panel, nullptr);
    // The first dealt colour is sure to be in the column, so the first case has something to
    // swell.
    Qorv::ZIVIDA::IInteractableElem* shown = Container()->Items().at(0);
    Engine::SceneObject* holder = shown->Container();
    struct Case {
        const char* name;
        Qorv::MessageParameters parameters;
        bool swells;
    };
    ItemTypes absent = ItemTypes::Type_8;
    // A kind that is not in the column, or no kind at all, must leave the holder at scale 1.
    const std::vector<Case> cases{{"a dealt colour", Qorv::MessageParameters(shown->ObjectType()), true},
                                  {"a colour not dealt", Qorv::MessageParameters(absent), false},
                                  {"no kind: looks for None", Qorv::MessageParameters(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToUI(Qorv::Message::SendTip, c.parameters);
        // 0.2 s is the top of the swell, at 1.2 times the size; 0.45 s in total is past the way
        // back.
        Seconds(0.2);
        EXPECT_NEAR(holder->LocalScale().x, c.swells ? 1.2f : 1.0f, 0.02f);
        Seconds(0.25);
        EXPECT_NEAR(holder->LocalScale().x, 1.0f, 0.01f);
    }
}

TEST_F(DragLevels, AColouringLevelIsWonWhenEveryColourIsUsedUp) {
    Play(LevelType::Coloring);
    // The lists are as long as the colours have uses: 2, 1, 1 and 2, so six right taps finish the
    // level.
    const std::map<ItemTypes, std::vector<const char*>> parts{{ItemTypes::Type_1, {"Roof", "Door"}},
                                                               {ItemTypes::Type_2, {"Wall"}},
                                                               {ItemTypes::Type_3, {"Sun"}},
                                                               {ItemTypes::Type_4, {"Tree", "Grass"}}};
    // The next part to paint for each colour; a colour not met yet starts at 0.
    std::map<ItemTypes, size_t> next;
    for (int step = 0; step < 20 && !Location(0)->IsComplete(LevelType::Coloring); ++step) {
        std::vector<Qorv::ZIVIDA::IInteractableElem*> shown = Container()->Items();
        if (shown.empty()) {
            Seconds(0.5);
            continue;
        }
        // The front colour is used until it is gone. A colour with more uses than listed parts
        // would make at() throw instead of repeating a part.
        auto* colour = dynamic_cast<Qorv::UI::ItemSelectable*>(shown.front());
        Tap(colour->Owner());
        Tap(PanelObject()->Find(parts.at(colour->ObjectType()).at(next[colour->ObjectType()]++)));
        Seconds(0.3);
        // The column is empty 0.3 s after the last use. The win must still be pending then, and
        // 1.6 s more takes it past its 1.5 s delay.
        if (Container()->Items().empty()) {
            EXPECT_FALSE(Location(0)->IsComplete(LevelType::Coloring)) << "the victory waits 1.5 s";
            Seconds(1.6);
        }
    }
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Coloring));
    // One victory for the level, and not one for each colour used up.
    EXPECT_EQ(Container()->Victories(), 1);
    EXPECT_EQ(Manager()->NumOfMistakes(), 0);
    ExpectNoErrorLines();
}

TEST_F(DragLevels, AVerticalQueueSpreadsItsItemsAndARowKeepsItsPlaces) {
    Play(LevelType::ShapeSorting);
    // Reads the holders, since these are what the layout moves; the items keep their place inside
    // them.
    auto ys = [&] {
        std::vector<float> out;
        for (ItemDraggable* item : Shown()) out.push_back(item->Container()->LocalPosition().y);
        return out;
    };
    // Six shapes, three shown over 3 x 340 units: +340, 0, -340; then two and one.
    EXPECT_EQ(ys(), (std::vector<float>{340.0f, 0.0f, -340.0f}));
    // The height is fixed by three places of 340 and does not shrink with the queue. Two items get
    // 510 each and sit at +255 and -255; a single one sits at 0.
    EXPECT_FLOAT_EQ(Container()->FullHeight(), 1020.0f);
    // Four of the six shapes go. The first three are replaced from the queue and the fourth is
    // not, which leaves two.
    for (int i = 0; i < 4; ++i) {
        ItemDraggable* top = Shown().at(0);
        DragOnto(top, SpaceFor(top, true));
        EXPECT_TRUE(top->droppedCorrectly);
        // A removal lays the column out twice (the refill's and its own): two slides of 0.2 s.
        Seconds(0.5);
    }
    // The values are compared exactly, so a slide has to finish on its target and not merely near
    // it.
    EXPECT_EQ(ys(), (std::vector<float>{255.0f, -255.0f}));
    DragOnto(Shown().at(0), SpaceFor(Shown().at(0), true));
    Seconds(0.5);
    EXPECT_EQ(ys(), (std::vector<float>{0.0f}));

    Play(LevelType::ColorSorting);
    auto xs = [&] {
        std::vector<float> out;
        for (ItemDraggable* item : Shown()) out.push_back(item->Container()->LocalPosition().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{-330.0f, 0.0f, 330.0f})) << "left to right";
    // Removing the middle item shows the difference from a column: a row that closed up would move
    // the two outer items.
    ItemDraggable* middle = Shown().at(1);
    DragOnto(middle, SpaceFor(middle, true));
    Seconds(0.4);
    EXPECT_EQ(xs(), (std::vector<float>{-330.0f, 330.0f})) << "the others keep their places";
}

TEST_F(DragLevels, EverySortingLevelIsWonOnce1_5SecondsAfterItsLastRightDrop) {
    for (LevelType type : {LevelType::ColorSorting, LevelType::SizeSorting, LevelType::ShapeSorting,
                           LevelType::TypeSorting, LevelType::AmountSorting}) {
        SCOPED_TRACE(ToString(type));
        Play(type);
        // The watcher counts over all five levels, so each one is measured from its own start.
        const int victories = watcher->Heard(Qorv::Message::Victory);
        auto* container = Container();
        ASSERT_NE(container, nullptr);
        int drops = 0;
        for (int i = 0; i < 40 && !container->Items().empty(); ++i) {
            std::vector<ItemDraggable*> shown = Shown();
            // Only an Active item can be picked up; one still sliding into place is left for a
            // later round.
            auto ready = std::find_if(shown.begin(), shown.end(), [](ItemDraggable* item) { return item->Active(); });
            if (ready != shown.end()) {
                DragOnto(*ready, SpaceFor(*ready, true));
                ++drops;
            }
            // No wait after the last drop, so that the 1.5 s below are measured from it.
            if (!container->Items().empty()) Seconds(0.4);
        }
        ASSERT_TRUE(container->Items().empty());
        EXPECT_GE(drops, 4);
        // 1.45 s and then 0.1 s more enclose the delay of 1.5 s from both sides.
        Seconds(1.45);
        EXPECT_FALSE(Location(0)->IsComplete(type));
        Seconds(0.1);
        EXPECT_TRUE(Location(0)->IsComplete(type));
        // Two more seconds give a second victory time to arrive, if one had been queued.
        Seconds(2.0);
        EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), victories + 1);
        EXPECT_EQ(Manager()->NumOfMistakes(), 0);
    }
    ExpectNoErrorLines();
}

TEST_F(DragLevels, AnItemDestroyedDuringItsFinalMoveStillCountsSoTheLevelEnds) {
    Play(LevelType::ShapeSorting);
    auto* queue = Container();
    // With this off, here and on each item below, an item leaves the queue at the end of its final
    // move and not at the drop. Cutting that move short is then the case in which the count could
    // be lost.
    queue->removeItemsImmediately = false;
    for (int i = 0; i < 20 && !Location(0)->IsComplete(LevelType::ShapeSorting); ++i) {
        std::vector<ItemDraggable*> shown = Shown();
        auto ready = std::find_if(shown.begin(), shown.end(), [](ItemDraggable* item) { return item->Active(); });
        if (ready == shown.end()) {
            // Nothing can be picked up while items slide or while the win's delay runs. These
            // rounds let that time pass, and 20 rounds bound the whole loop.
            Seconds(0.3);
            continue;
        }
        (*ready)->removeImmediately = false;
        DragOnto(*ready, SpaceFor(*ready, true));
        // Five frames into the 0.5 s flight, so the item is destroyed well before it arrives.
        Step(5);
        // Cut short: the tweens of a destroyed object skip their end calls.
        world->Destroy((*ready)->Owner());
        Seconds(0.3);
    }
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::ShapeSorting));
    // An item that was cut short must count once: if it were missed the level would never end, and
    // if it were counted twice the victory could repeat.
    EXPECT_EQ(queue->Victories(), 1);
}

TEST_F(DragLevels, AColourSortingPanelWithMoreSpacesThanPicturesLeavesTheExtraSpaceAsDesigned) {
    Engine::SceneObject* games = Find<Qorv::ZIVIDA::WindowLevelSelect>(true)->Owner()->Find("Games");
    auto made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_ColorSorting")->Instantiate(*world, games);
    auto* panel = made->GetComponent<Qorv::ZIVIDA::ItemLevelColorSorting>();
    // A fourth space beside the three of the template. It hangs under the panel and so goes with
    // it when the panel is destroyed.
    Engine::SceneObject* extra = world->CreateObject("Extra", made);
    extra->AddComponent<Engine::UI::RectTransform>();
    auto* image = extra->AddComponent<Engine::UI::Image>();
    image->SetSpritePath("UI/Wumpe/Drag/box");
    auto* fourth = extra->AddComponent<Space>();
    fourth->image.Reset(image);
    fourth->SetObjectType(ItemTypes::Type_8);
    // Added at the end of the list: the panel hands its pictures out by index, so the first three
    // spaces take them and this one is left over.
    panel->droppableObjects.emplace_back(fourth);
    auto* loader = Qorv::ExtensionsBase::Instance<Qorv::IResourcesLoader>(Qorv::StaticType::ResourcesLoader);
    panel->InitLevel(loader->Load<Qorv::ZIVIDA::LevelObjectBase>("wumpe/levels/forest/ColorSorting"), Location(0));
    ASSERT_TRUE(panel->Started());
    for (int i = 0; i < 3; ++i) {
        Space* space = panel->droppableObjects[static_cast<size_t>(i)].Get();
        // Kinds follow the index: spaces 0, 1 and 2 take Type_1, Type_2 and Type_3.
        EXPECT_EQ(space->ObjectType(), static_cast<ItemTypes>(i + 1));
        EXPECT_EQ(space->Level(), panel);
        EXPECT_NE(space->Image()->GetSprite().path.find("basket"), std::string::npos);
    }
    EXPECT_EQ(fourth->ObjectType(), ItemTypes::Type_8);
    // Without a picture the space is not tied to the level either, and it keeps its own kind and
    // sprite.
    EXPECT_EQ(fourth->Level(), nullptr);
    EXPECT_EQ(image->GetSprite().path, "UI/Wumpe/Drag/box");
    world->Destroy(made);
    Step();
}

TEST_F(DragLevels, ABadLevelAssetIsReportedWithItsFileAndRecordAndTheLevelDoesNotStart) {
    auto item = [](int kind) {
        return Engine::Value(Engine::ValueDict{{"type", Engine::Value(int64_t{kind})}, {"bg", Engine::Value(std::string("UI/Wumpe/Drag/dot"))}});
    };
    // Builds one set of items from their kinds, so a case reads as plain numbers.
    auto set = [&](std::vector<int> kinds) {
        Engine::ValueList items;
        for (int k : kinds) items.push_back(item(k));
        return Engine::Value(Engine::ValueDict{{"items", Engine::Value(items)}});
    };
    struct Case {
        const char* name;
        Engine::ValueList sets;
        std::string itemTemplate;
        std::string line;
    };
    const std::string good = "UI/Wumpe/Items/Drag/ItemDraggable";
    // Each case breaks one rule and keeps the rest valid, so the expected line can come only from
    // that rule. In the third, {1, 2, 5} is set 1 and its 5 stands at index 2, which gives
    // sets[1].items[2].
    const std::vector<Case> cases{
        {"no set", {}, good, "\"sets\" holds no set"},
        {"a smaller second set", {set({1, 2, 3}), set({1, 2})}, good, "sets[1] holds 2 items, sets[0] 3"},
        {"a kind no space takes", {set({1, 2, 3}), set({1, 2, 5})}, good, "sets[1].items[2] is of kind Type_5"},
        {"a missing template", {set({1, 2, 3})}, "UI/Wumpe/Items/Drag/Nothing", "no item template at"},
    };
    Engine::SceneObject* games = Find<Qorv::ZIVIDA::WindowLevelSelect>(true)->Owner()->Find("Games");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must report for itself; a line left over from the one before could pass for
        // it.
        log.Clear();
        auto made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_ColorSorting")->Instantiate(*world, games);
        auto* panel = made->GetComponent<Qorv::ZIVIDA::ItemLevelColorSorting>();
        Engine::ValueDict fields{{"type", Engine::Value(int64_t{8})},
                                 {"draggableObjectTemplate", Engine::Value(c.itemTemplate)},
                                 {"sets", Engine::Value(c.sets)},
                                 {"droppableObjects", Engine::Value(Engine::ValueList{item(1), item(2), item(3)})}};
        auto asset = Qorv::ZIVIDA::LevelObjectBase::FromFields("wumpe/levels/test/ColorSorting", fields);
        panel->InitLevel(asset.get(), Location(0));
        EXPECT_FALSE(panel->Started());
        EXPECT_TRUE(panel->queue->Items().empty()) << "nothing is dealt";
        // File and message must stand in the same error entry; finding them in two separate lines
        // is not enough.
        bool reported = false;
        for (const auto& entry : log.Entries())
            if (entry.level == Engine::LogLevel::Error && entry.text.find("wumpe/levels/test/ColorSorting.json") != std::string::npos &&
                entry.text.find(c.line) != std::string::npos)
                reported = true;
        EXPECT_TRUE(reported) << "an error line names the file and the record: " << c.line;
        world->Destroy(made);
        Step();
    }
    // The errors were expected, so the log is left empty.
    log.Clear();
}

} // namespace
} // namespace QorvKidsTest

namespace QorvKidsTest {
namespace {

TEST_F(DragLevels, ACompositeItemShowsItsPartsInPlaceAndArrivesOnceAfterItsLastPart) {
    Play(LevelType::AmountSorting);
    // An item of three is recognised by its three active parts. The parts it does not use stay in
    // the list but are switched off.
    ItemDraggable* three = nullptr;
    for (ItemDraggable* item : Shown())
        if (item->Item() && std::count_if(item->parts.begin(), item->parts.end(), [](const Qorv::UI::ItemMovable& p) {
                return p.Transform()->ActiveSelf();
            }) == 3)
            three = item;
    ASSERT_NE(three, nullptr);
    const auto* record = dynamic_cast<const Qorv::ZIVIDA::TypedItem*>(three->Item());
    ASSERT_NE(record, nullptr);
    // Unused parts are checked too: each part, shown or not, must lie at the start position of its
    // own record.
    for (const Qorv::UI::ItemMovable& part : three->parts) {
        const glm::vec2 placed(part.Transform()->LocalPosition());
        EXPECT_EQ(placed, glm::vec2(part.item.startPos)) << part.Transform()->Name();
    }
    Space* space = SpaceFor(three, true);
    space->animator.Reset(world->CreateObject("Animator"));
    // The parts are destroyed one by one as they fade, so they are followed through references
    // taken before the drop.
    std::vector<Engine::Ref<Engine::SceneObject>> parts;
    for (const Qorv::UI::ItemMovable& part : three->parts) parts.emplace_back(part.Transform());
    DragOnto(three, space);
    EXPECT_EQ(three->State(), DragState::SelfMove) << "the parts fly; the item itself stays put";
    // Still within the 0.5 s flight, so no part may have told the space of its arrival.
    Seconds(0.45);
    EXPECT_EQ(space->GetItemTriggers(), 0) << "not before the last part has arrived";
    Seconds(0.7);
    // Three parts have arrived but the space is told once: the arrival belongs to the item and not
    // to its parts.
    EXPECT_EQ(space->GetItemTriggers(), 1);
    Seconds(1.0);
    EXPECT_EQ(space->GetItemTriggers(), 1) << "the arrival is told once";
    for (const auto& part : parts) EXPECT_FALSE(part) << "every part fades out";
}

} // namespace
} // namespace QorvKidsTest
