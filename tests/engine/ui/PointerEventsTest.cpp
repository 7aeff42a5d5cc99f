/*
 * Feeds simulated presses, moves and scrolls into the canvas system and checks which objects hear
 * of them and in what order. A raycast picks the topmost object under the pointer, and the event
 * then goes up through its parents to one that handles that kind. Recorder components write what
 * they hear into a journal shared by the test, as "Object.Event" lines, and most tests compare
 * parts of that journal. Pointer input is queued and takes effect in the next Step, while direct
 * raycasts answer without one.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/BaseEventData.h"
#include "engine/ui/ISpriteAlpha.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectMask.h"

#include <stdexcept>

namespace UiTest {

using EngineTest::Journal;

// The text passed to Events need not be a bare event name. Tests also pass an object's prefix such
// as "Below." or a full "Tile.OnPointerUp".
class PointerEvents : public UiFixture {
protected:
    // Journal lines of one kind of event, in order.
    std::vector<std::string> Events(const std::string& kind) { return Lines(kind); }
};

// ---- where an event goes ----

TEST_F(PointerEvents, TheTopmostTargetInDrawOrderTakesThePress) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* a = ImageBox(canvas, "A", Rect(100, 100, 200, 200));
    SceneObject* b = ImageBox(canvas, "B", Rect(150, 150, 200, 200));
    Record(a);
    Record(b);
    Step();

    // A covers 100 to 300 and B 150 to 350 on both axes, so (200, 200) lies in both and (120, 120)
    // only in A.
    Tap({200, 200}); // both lie there: B is drawn later
    Tap({120, 120}); // only A
    b->SetAsFirstSibling();
    Tap({200, 200}); // now A is drawn later

    EXPECT_EQ(Events("OnPointerClick"), (std::vector<std::string>{"B.OnPointerClick", "A.OnPointerClick",
                                                                  "A.OnPointerClick"}));
}

TEST_F(PointerEvents, APressWhereALayerAboveClaimsThePointerNeverReachesTheCanvas) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* a = ImageBox(canvas, "A", Rect(0, 0, 400, 400));
    Record(a);
    Step();
    // The layer above covers the left half of A.
    EventSystem::SetPointerClaim([](glm::vec2 p) { return p.x < 200.0f; });
    Tap({100, 100});
    Tap({300, 100});
    // The claim is set on the class, not on this test's world, so without clearing it here it
    // would go on swallowing presses in later tests.
    EventSystem::SetPointerClaim({});
    Tap({100, 100});

    // Two of the three taps arrive: the one right of the claimed half, and the repeat of the first
    // once the claim is gone.
    EXPECT_EQ(Events("OnPointerClick"), (std::vector<std::string>{"A.OnPointerClick", "A.OnPointerClick"}));
    EXPECT_EQ(Events("OnPointerDown"), (std::vector<std::string>{"A.OnPointerDown", "A.OnPointerDown"}));
}

TEST_F(PointerEvents, AnEventBubblesToTheFirstHandlerOfItsKind) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = ImageBox(canvas, "Panel", Rect(0, 0, 500, 500));
    SceneObject* row = Box(panel, "Row", Rect(0, 0, 400, 400)); // no graphic, no handler
    SceneObject* icon = ImageBox(row, "Icon", Rect(10, 10, 50, 50));
    Record(panel);
    // The icon takes only clicks; everything else goes on up to the panel.
    icon->AddComponent<ClickOnly>(&journal);
    Step();

    // One tap is split between two objects: the icon has no handler for the down, which passes the
    // row and reaches the panel, while the click stays with the icon.
    Tap({30, 30});
    Tap({300, 300});

    EXPECT_EQ(Events("Click"), (std::vector<std::string>{"Icon.OnPointerClick", "Panel.OnPointerClick"}));
    EXPECT_EQ(Events("OnPointerDown"), (std::vector<std::string>{"Panel.OnPointerDown", "Panel.OnPointerDown"}));
}

TEST_F(PointerEvents, RaycastSkipsWhatCannotBeHit) {
    // The setup function changes only the upper of two objects that cover each other exactly. The
    // expected name tells whether the ray still stops there or goes on to the lower one.
    struct Case {
        const char* name;
        std::function<void(SceneObject* top)> setup;
        const char* expected;
    };
    const Case cases[] = {
        {"a raycast target", [](SceneObject*) {}, "Top"},
        {"not a raycast target", [](SceneObject* t) { t->GetComponent<Image>()->SetRaycastTarget(false); }, "Bottom"},
        {"a group that lets raycasts through",
         [](SceneObject* t) { t->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Bottom"},
        {"an inactive object", [](SceneObject* t) { t->SetActive(false); }, "Bottom"},
        {"a disabled graphic", [](SceneObject* t) { t->GetComponent<Image>()->SetEnabled(false); }, "Bottom"},
        {"alpha zero still blocks", [](SceneObject* t) { t->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, "Top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World w;
        SceneObject* canvas = CanvasIn(w);
        // Objects are placed without a position, so they sit at the centre of the canvas, around
        // the point (500, 400) that is tested below.
        auto place = [&](const char* name) {
            SceneObject* o = CreateUIObject(w, name, canvas);
            RectTransform::Of(o)->SetSizeDelta({200.0f, 200.0f});
            o->AddComponent<Image>();
            return o;
        };
        // Creation order is drawing order among siblings, so "Bottom" has to be created first.
        place("Bottom");
        SceneObject* top = place("Top");
        c.setup(top);
        // No Step runs between the setup and the raycast, so the change has to count at once.
        RaycastResult hit = CanvasSystem::Of(w).RaycastTop({500.0f, 400.0f});
        // An ASSERT, because the next line reads the hit object.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object->Name(), c.expected);
    }
}

// A picture whose left half is clear.
class HalfClear : public ISpriteAlpha {
public:
    float AlphaAt(glm::vec2 uv) const override { return uv.x < 0.5f ? 0.0f : 1.0f; }
};

TEST_F(PointerEvents, AnAlphaThresholdLetsThePointerThroughClearParts) {
    SceneObject* canvas = MakeCanvas();
    ImageBox(canvas, "Below", Rect(0, 0, 400, 100));
    SceneObject* top = ImageBox(canvas, "Shape", Rect(0, 0, 400, 100));
    auto* image = top->GetComponent<Image>();
    Sprite sprite = SpriteOf("shape.png", {400, 100});
    image->SetSprite(sprite);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // Without an alpha source the picture counts as opaque.
    EXPECT_EQ(System().RaycastTop({100, 50}).object.Get(), top);
    sprite.alpha = std::make_shared<HalfClear>();
    image->SetSprite(sprite);
    // The point x = 100 is a quarter of the way across the 400 wide image, where alpha is 0 and
    // below the threshold. At x = 300 it is three quarters across, where alpha is 1.
    EXPECT_EQ(System().RaycastTop({100, 50}).object->Name(), "Below");
    EXPECT_EQ(System().RaycastTop({300, 50}).object.Get(), top);
    image->SetAlphaHitTestMinimumThreshold(0.0f);
    // With a threshold of 0 no alpha is below it, so the clear half takes the pointer again.
    EXPECT_EQ(System().RaycastTop({100, 50}).object.Get(), top);
}

TEST_F(PointerEvents, AMaskClipsWhereItsChildrenCanBeHit) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* viewport = ImageBox(canvas, "Viewport", Rect(100, 100, 200, 200));
    viewport->AddComponent<RectMask>();
    // The position is relative to the viewport, so on screen the item runs from x = 250 to 450
    // while the mask ends at 300. Of the two points tested, 280 lies inside both and 350 only in
    // the clipped part.
    SceneObject* item = ImageBox(viewport, "Item", Rect(150, 0, 200, 100)); // half outside
    (void)item;
    EXPECT_EQ(System().RaycastTop({280, 150}).object->Name(), "Item");
    EXPECT_FALSE(System().RaycastTop({350, 150})); // the part outside the viewport
}

TEST_F(PointerEvents, ACanvasOfHigherSortingOrderIsHitFirst) {
    // The front canvas is created first on purpose: if creation order decided, the back one would
    // win.
    SceneObject* front = MakeCanvas("Front", 5);
    SceneObject* back = MakeCanvas("Back", 0);
    ImageBox(front, "FrontImage", Rect(0, 0, 300, 300));
    ImageBox(back, "BackImage", Rect(0, 0, 300, 300));
    std::vector<RaycastResult> hits;
    System().Raycast({100, 100}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "FrontImage");
    EXPECT_EQ(hits[1].object->Name(), "BackImage");
    // The new order has to apply to the very next raycast, without a Step in between.
    back->GetComponent<Canvas>()->SetSortingOrder(9);
    EXPECT_EQ(System().RaycastTop({100, 100}).object->Name(), "BackImage");
}

// ---- groups ----

TEST_F(PointerEvents, ANonInteractableGroupTakesNoEventsButStillBlocks) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* below = ImageBox(canvas, "Below", Rect(0, 0, 500, 500));
    SceneObject* list = ImageBox(canvas, "List", Rect(0, 0, 400, 400));
    SceneObject* button = ImageBox(list, "Button", Rect(0, 0, 100, 100));
    Record(below);
    Record(list);
    Record(button);
    auto* group = button->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Step();

    Tap({50, 50}); // the button blocks, but its events go on up to the list
    group->SetInteractable(true);
    Tap({50, 50});

    EXPECT_EQ(Events("OnPointerClick"), (std::vector<std::string>{"List.OnPointerClick", "Button.OnPointerClick"}));
    // The object behind hears nothing in either tap, because events travel up the parents of the
    // object that was hit and not to what lies under it.
    EXPECT_TRUE(Events("Below.").empty());
}

// ---- clicks and drags ----

TEST_F(PointerEvents, AClickNeedsThePointerToStayWithinTheDragThreshold) {
    // The drag handler column chooses the component: a Recorder, which also handles drags, or a
    // ClickOnly. A click must be lost past the threshold in both cases.
    struct Case {
        const char* name;
        std::vector<glm::vec2> moves; // between down at (100, 100) and up at the last move
        bool withDragHandler;
        bool click;
    };
    // The move to (106, 106) is about 8.5 away and still a click, while 15 is too far. Going past
    // the threshold and coming back does not restore the click, so the distance at the release is
    // not what decides.
    const Case cases[] = {
        {"still", {{100, 100}}, false, true},
        {"within the threshold", {{106, 106}}, false, true},
        {"past it", {{115, 100}}, false, false},
        {"past it and back", {{130, 100}, {100, 100}}, false, false},
        {"past it, with a drag handler", {{115, 100}}, true, false},
        {"within it, with a drag handler", {{105, 100}}, true, true},
        {"released over another object", {{400, 400}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own world, but the journal belongs to the fixture and would otherwise
        // keep the lines of earlier cases.
        journal.clear();
        Engine::World w;
        SceneObject* canvas = CanvasIn(w);
        // The button ends at y = 300, so the move to (400, 400) ends on "Other", which covers 350
        // to 450.
        SceneObject* button = BoxIn(w, canvas, "Button", Rect(0, 0, 1000, 300));
        button->AddComponent<Image>();
        BoxIn(w, canvas, "Other", Rect(350, 350, 100, 100))->AddComponent<Image>();
        if (c.withDragHandler) button->AddComponent<Recorder>(&journal);
        else button->AddComponent<ClickOnly>(&journal);
        Pointer().Down({100, 100});
        w.Step(kDt);
        for (glm::vec2 p : c.moves) {
            Pointer().Move(p);
            w.Step(kDt);
        }
        Pointer().Up(c.moves.back());
        w.Step(kDt);
        EXPECT_EQ(Lines("OnPointerClick").size(), c.click ? 1u : 0u);
    }
}

TEST_F(PointerEvents, TheDragThresholdIsASetting) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* tile = ImageBox(canvas, "Tile", Rect(0, 0, 500, 500));
    Record(tile);
    // With the threshold at 40, the move by 30 starts nothing and the one by 41 begins the drag.
    System().Events().SetDragThreshold(40);
    Pointer().Down({100, 100});
    Step();
    Pointer().Move({130, 100});
    Step();
    EXPECT_TRUE(Events("OnBeginDrag").empty());
    Pointer().Move({141, 100});
    Step();
    EXPECT_EQ(Events("OnBeginDrag").size(), 1u);
}

TEST_F(PointerEvents, ADropReachesItsTargetBeforeTheDraggedObjectHearsTheEnd) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* board = Box(canvas, "Board", Rect(0, 0, 1000, 800));
    SceneObject* tile = ImageBox(board, "Tile", Rect(0, 0, 100, 100));
    SceneObject* slot = ImageBox(board, "Slot", Rect(500, 0, 100, 100));
    Record(tile);
    // The drop handler sits on the slot's parent: the drop bubbles up to it.
    SceneObject* frame = ImageBox(slot, "Frame", Rect(0, 0, 100, 100));
    // The board has no graphic and is never hit itself. The drop lands on the frame and passes the
    // slot, neither of which has a handler, before the board takes it.
    Record(board);
    (void)frame;
    Step();

    Pointer().Down({50, 50});
    Step();
    // This one move gives both OnBeginDrag and the first OnDrag; the second move adds only another
    // OnDrag.
    Pointer().Move({300, 50});
    Step();
    Pointer().Move({550, 50});
    Step();
    Pointer().Up({550, 50});
    Step();

    std::vector<std::string> order;
    // The board's recorder also hears other pointer events, so only the drag and drop lines are
    // kept for the order check.
    for (const auto& line : journal)
        if (line.find("Drag") != std::string::npos || line.find("Drop") != std::string::npos) order.push_back(line);
    EXPECT_EQ(order, (std::vector<std::string>{"Tile.OnBeginDrag", "Tile.OnDrag", "Tile.OnDrag", "Board.OnDrop",
                                               "Tile.OnEndDrag"}));
    EXPECT_TRUE(Events("OnPointerClick").empty());
    // The up goes to the tile that was pressed, although the pointer is over the slot by then.
    EXPECT_EQ(Events("Tile.OnPointerUp").size(), 1u);
}

TEST_F(PointerEvents, ADropCarriesTheDraggedObjectAndTheDeltasAddUp) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* tile = ImageBox(canvas, "Tile", Rect(0, 0, 100, 100));
    SceneObject* slot = ImageBox(canvas, "Slot", Rect(500, 0, 100, 100));
    Recorder* dragged = Record(tile);
    Recorder* target = Record(slot);
    glm::vec2 draggedBy(0.0f);
    std::string droppedObject;
    dragged->action = [&](const std::string& what, PointerEventData& e) {
        // The deltas are summed over the whole drag, so a frame that was skipped or counted twice
        // would show in the total.
        if (what == "OnDrag") draggedBy += e.delta;
    };
    target->action = [&](const std::string& what, PointerEventData& e) {
        if (what == "OnDrop" && e.pointerDrag) droppedObject = e.pointerDrag->Name();
    };
    Pointer().Down({50, 50});
    Step();
    // The moves add 50, 200 and 250 across, and 10 up in the first one. The total of (500, 10)
    // therefore includes the move that started the drag.
    for (float x : {100.0f, 300.0f, 550.0f}) {
        Pointer().Move({x, 60});
        Step();
    }
    Pointer().Up({550, 60});
    Step();
    EXPECT_EQ(droppedObject, "Tile");
    EXPECT_EQ(draggedBy, glm::vec2(500.0f, 10.0f));
}

TEST_F(PointerEvents, ReleasedOverNothingTheDragEndsWithoutADrop) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* tile = ImageBox(canvas, "Tile", Rect(0, 0, 100, 100));
    Record(tile);
    Pointer().Down({50, 50});
    Step();
    // Nothing lies at this point, so there is no object from which a drop could bubble up.
    Pointer().Move({700, 700});
    Step();
    Pointer().Up({700, 700});
    Step();
    EXPECT_TRUE(Events("OnDrop").empty());
    EXPECT_EQ(Events("OnEndDrag"), std::vector<std::string>{"Tile.OnEndDrag"});
}

// ---- hover ----

TEST_F(PointerEvents, EnterAndExitGoToTheObjectsThePointerComesOverAndLeaves) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = ImageBox(canvas, "Panel", Rect(0, 0, 600, 600));
    SceneObject* a = ImageBox(panel, "A", Rect(0, 0, 100, 100));
    SceneObject* b = ImageBox(panel, "B", Rect(200, 0, 100, 100));
    Record(panel);
    Record(a);
    Record(b);
    // The mouse can be over an object without a press, so the three moves need no down.
    const int mouse = kMousePointerId;
    Pointer().Move({50, 50}, mouse);
    Step();
    Pointer().Move({250, 50}, mouse); // A to B: the panel keeps the pointer
    Step();
    Pointer().Move({900, 700}, mouse); // off everything
    Step();
    std::vector<std::string> hover;
    for (const auto& line : journal)
        if (line.find("Enter") != std::string::npos || line.find("Exit") != std::string::npos) hover.push_back(line);
    // Entering goes from the inner object to the outer one, and so does leaving. On the way from A
    // to B the exit comes before the enter, and the panel, as parent of both, hears neither.
    EXPECT_EQ(hover, (std::vector<std::string>{"A.OnPointerEnter", "Panel.OnPointerEnter", "A.OnPointerExit",
                                               "B.OnPointerEnter", "B.OnPointerExit", "Panel.OnPointerExit"}));
}

TEST_F(PointerEvents, AFingerLeavesWhenItLiftsAndTheMouseStays) {
    SceneObject* canvas = MakeCanvas();
    Record(ImageBox(canvas, "Button", Rect(0, 0, 100, 100)));
    Tap({50, 50}); // a touch
    EXPECT_EQ(Events("OnPointerExit").size(), 1u);
    // The touch has left its own exit line behind, which would spoil the check that the mouse
    // causes none.
    journal.clear();
    Pointer().Down({50, 50}, kMousePointerId);
    Step();
    Pointer().Up({50, 50}, kMousePointerId);
    Step();
    EXPECT_TRUE(Events("OnPointerExit").empty());
    EXPECT_TRUE(System().Events().IsPointerOverObject(kMousePointerId));
}

// ---- robustness and timing ----

TEST_F(PointerEvents, EventsAreDispatchedInTheInputStepBeforeOnFrame) {
    SceneObject* canvas = MakeCanvas();
    Record(ImageBox(canvas, "Button", Rect(0, 0, 100, 100)));
    AddProbe(world.CreateObject("Probe"));
    // The first Step takes the probe through its first frame, so the press below falls into frame
    // 2, the number expected in the journal.
    Step();
    journal.clear();
    Pointer().Down({50, 50});
    Step();
    // Makes sure the three entries exist before they are read. More lines may follow them.
    ASSERT_GE(journal.size(), 3u);
    // The pointer first appears together with the press, so the enter has to come before the down
    // in the same Step.
    EXPECT_EQ(journal[0], "Button.OnPointerEnter");
    EXPECT_EQ(journal[1], "Button.OnPointerDown");
    EXPECT_EQ(journal[2], "Probe.OnFrame@2");
}

TEST_F(PointerEvents, AHandlerMayDestroyItsObjectOrThrow) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* button = ImageBox(canvas, "Button", Rect(0, 0, 100, 100));
    // Two recorders sit on the same object, so the test can see whether trouble in the first one
    // stops the second.
    Recorder* first = Record(button);
    Record(button);
    // The down handler throws and the up handler destroys the object in the middle of the
    // dispatch. These are the two ways a handler can disturb the events still to come.
    first->action = [&](const std::string& what, PointerEventData&) {
        if (what == "OnPointerDown") throw std::runtime_error("broken button");
        if (what == "OnPointerUp") world.DestroyImmediate(button);
    };
    Tap({50, 50});
    // The second handler still heard the down; after the up destroyed the object nothing follows.
    EXPECT_EQ(Events("OnPointerDown").size(), 2u);
    EXPECT_EQ(Events("OnPointerUp").size(), 1u);
    EXPECT_TRUE(Events("OnPointerClick").empty());
    // The exception does not leave Step; it ends up in the log as an error with the event's name
    // and the message.
    EXPECT_TRUE(log.Contains("OnPointerDown threw: broken button", Engine::LogLevel::Error));
    // The button is gone, so this tap finds no target and the count of downs stays at two.
    Tap({50, 50});
    EXPECT_EQ(Events("OnPointerDown").size(), 2u);
}

TEST_F(PointerEvents, AScrollGoesToTheFirstScrollHandlerUp) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* view = ImageBox(canvas, "View", Rect(0, 0, 400, 400));
    // The item covers the scrolled point but has no handler, so the scroll has to travel up to the
    // view.
    ImageBox(view, "Item", Rect(0, 0, 100, 100));
    Recorder* recorder = Record(view);
    glm::vec2 scrolled(0.0f);
    recorder->action = [&](const std::string& what, PointerEventData& e) {
        if (what == "OnScroll") scrolled = e.scrollDelta;
    };
    Pointer().Scroll({50, 50}, {0.0f, -3.0f});
    Step();
    EXPECT_EQ(Events("OnScroll"), std::vector<std::string>{"View.OnScroll"});
    EXPECT_EQ(scrolled, glm::vec2(0.0f, -3.0f));
}

// Handles only selection events and no pointer events, so its journal lines come from changes of
// the selection alone. The journal is held by plain pointer and has to outlive the component.
class Selectable : public Engine::Behaviour, public ISelectHandler, public IDeselectHandler {
public:
    explicit Selectable(Journal* journal) : journal(journal) {}
    void OnSelect(BaseEventData&) override { journal->push_back(Owner()->Name() + ".OnSelect"); }
    void OnDeselect(BaseEventData&) override { journal->push_back(Owner()->Name() + ".OnDeselect"); }

private:
    Journal* journal;
};

TEST_F(PointerEvents, APressOutsideTheSelectedObjectDeselectsIt) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* field = ImageBox(canvas, "Field", Rect(0, 0, 100, 100));
    field->AddComponent<Selectable>(&journal);
    ImageBox(canvas, "Elsewhere", Rect(300, 300, 100, 100));
    EventSystem& events = System().Events();
    // Selected from code, so the test does not depend on a press selecting anything.
    events.SetSelectedObject(field);
    Tap({50, 50}); // on the selected object itself: it stays
    EXPECT_EQ(events.SelectedObject(), field);
    Tap({350, 350});
    EXPECT_EQ(events.SelectedObject(), nullptr);
    // One line of each kind: the tap on the selected field neither deselected it nor selected it a
    // second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"Field.OnSelect", "Field.OnDeselect"}));
}

} // namespace UiTest
