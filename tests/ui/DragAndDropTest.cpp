/*
 * Checks the order of calls in a drag, both with pointer events on canvas tiles and with direct
 * calls to the controller. A tile passes its begin-drag, drop and end-drag on to the controller,
 * which calls back into the dragged object and the target, tells its listeners and broadcasts
 * DragEvent. Tiles and the listener write into one shared journal, so comparing it checks the
 * order across all of them. The ghost panel is tested on top of this with a scaled UI, and the
 * scaling function by itself at the end.
 */
#include "tests/ui/UiTestFixture.h"

#include "core/utilities/ExtensionMethodsUI.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/dragdrop/DragAndDropController.h"
#include "ui/dragdrop/IDraggableObject.h"
#include "ui/dragdrop/IDroppableObject.h"
#include "ui/dragdrop/PanelDrag.h"
#include "content/SpriteAsset.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QorvUiTest {

using namespace Qorv::UI;
using Engine::LogLevel;
using Engine::UI::PointerEventData;
using QorvTest::BusWatcher;

/// A board tile as the edition builds it: dragged from its begin-drag, dropped on from its drop
/// handler, its drag ended from its end-drag; every call to it goes into the journal.
class Tile : public Engine::Behaviour,
             public IDraggableObject,
             public IDroppableObject,
             public Engine::UI::IBeginDragHandler,
             public Engine::UI::IDragHandler,
             public Engine::UI::IEndDragHandler,
             public Engine::UI::IDropHandler {
public:
    // The journal is borrowed, not owned, and must outlive the tile. The icon is the path under
    // which the loader is asked for the picture.
    Tile(EngineTest::Journal* journal, std::string icon) : journal(journal), icon(std::move(icon)) {}

    std::string Icon() const override { return icon; }
    DraggableObjectType Type() const override { return DraggableObjectType::Unit; }
    void OnStartDragObject() override { Note("OnStartDragObject()"); }
    void OnDropObject() override { Note("OnDropObject()"); }
    // The form with an argument is called on the target and receives the dragged object; the form
    // without one is called on the dragged object itself. The cast result is used unchecked, so
    // only tiles may be dropped on a tile.
    void OnDropObject(IDraggableObject* dragged) override {
        Note("OnDropObject(" + dynamic_cast<Tile*>(dragged)->Name() + ")");
    }

    void OnBeginDrag(PointerEventData&) override { Controller()->StartDragObject(this); }
    // Nothing to do for each move: following the pointer is the work of PanelDrag.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {
        // Noted before the controller is called, so a "listener(none)" caused by this end comes
        // after "OnEndDrag" in the journal. After a successful drop nothing is held any more, and
        // the call adds no entry.
        Note("OnEndDrag");
        Controller()->EndDragObject(this);
    }
    void OnDrop(PointerEventData&) override { Controller()->DropObject(this); }

private:
    // Looked up at each call through the static registry, so a tile needs no pointer to the
    // controller.
    static IDragAndDropController* Controller() {
        return Qorv::ExtensionsBase::Instance<IDragAndDropController>(Qorv::StaticType::DragAndDropController);
    }
    void Note(const std::string& what) { journal->push_back(Name() + "." + what); }

    EngineTest::Journal* journal;
    std::string icon;
};

/// A dragged object that is not an engine object.
class LooseDraggable : public IDraggableObject {
public:
    std::string Icon() const override { return {}; }
    DraggableObjectType Type() const override { return DraggableObjectType::None; }
    void OnStartDragObject() override {}
    void OnDropObject() override {}
};

/// Pictures by path.
class TestLoader : public Qorv::StaticBehaviour, public Qorv::IResourcesLoader {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }
    // Gives null for an unknown path and for a requested type other than exactly SpriteAsset. The
    // map keeps ownership, so the caller must not delete the result.
    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override {
        auto it = pictures.find(std::string(path));
        if (it == pictures.end() || type != typeid(Qorv::SpriteAsset)) return nullptr;
        return it->second.get();
    }
    void Add(const std::string& path) {
        Engine::UI::Sprite sprite;
        sprite.path = path;
        // Adding a path again replaces its asset and frees the earlier one, which ends pointers
        // handed out for it.
        pictures[path] = std::make_unique<Qorv::SpriteAsset>(sprite);
    }

private:
    std::map<std::string, std::unique_ptr<Qorv::SpriteAsset>> pictures;
};

class DragAndDropTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        // With a factor of 1 pixels and canvas units are the same; the ghost test sets its own
        // factor.
        UI(1.0f).AddSubscriber(&watcher);
        controller = Object("DragAndDrop")->AddComponent<DragAndDropController>();
        // A null object means that the drag was cleared, and is written as "none".
        controller->OnSetDraggable().Add([this](IDraggableObject* held) {
            journal.push_back("listener(" + (held ? dynamic_cast<Tile*>(held)->Name() : std::string("none")) + ")");
        });
        canvas = MakeCanvas();
    }
    // The watcher is a member of the fixture, so it leaves the UI's subscribers before it is
    // destroyed.
    void TearDown() override { UI().RemoveSubscriber(&watcher); }

    Tile* MakeTile(const std::string& name, Rect r, const std::string& icon = "icons/ship") {
        return ImageBox(canvas, name, r)->AddComponent<Tile>(&journal, icon);
    }

    /// The ghost: a panel at the canvas's bottom-left corner with an icon child.
    PanelDrag* MakeGhost() {
        SceneObject* panel = Box(canvas, "Ghost", Rect(0, 0, 50, 50));
        SceneObject* iconObject = Box(panel, "Icon", Rect(0, 0, 50, 50));
        auto* image = iconObject->AddComponent<Engine::UI::Image>();
        // The ghost follows the pointer: it must not take the drop from what lies under it.
        image->SetRaycastTarget(false);
        // The panel stays inactive while the component is added and its fields are filled, so that
        // PanelDrag finds rect and icon set when the panel is switched on.
        panel->SetActive(false);
        PanelDrag* ghost = panel->AddComponent<PanelDrag>();
        ghost->rect = Engine::UI::RectTransform::Of(panel);
        ghost->icon = image;
        panel->SetActive(true);
        return ghost;
    }

    /// Held over from, dragged past the threshold, released at to.
    void DragAndRelease(glm::vec2 from, glm::vec2 to) {
        // Each pointer change gets a frame of its own, so press, start of the drag, move and
        // release are handled one after the other. From {150, 150} the drag starts at {180, 150},
        // still over a tile 100 wide that begins at 100, and only then jumps to the goal.
        Pointer().Down(from);
        Step();
        Pointer().Move(from + glm::vec2(30.0f, 0.0f));
        Step();
        Pointer().Move(to);
        Step();
        Pointer().Up(to);
        Step();
    }

    /// The DragEvent broadcasts the UI passed on, as the name of the object each carried.
    std::vector<std::string> DragEvents() const {
        std::vector<std::string> out;
        for (const auto& r : watcher.received) {
            if (r.message != Qorv::Message::DragEvent) continue;
            // The cast of a null pointer is null, so a broadcast that clears the drag ends up as
            // "none".
            Tile* held = dynamic_cast<Tile*>(Qorv::ExtensionMethods::Get<IDraggableObject*>(r.parameters, 0));
            out.push_back(held ? held->Name() : "none");
        }
        return out;
    }

    BusWatcher watcher;
    DragAndDropController* controller = nullptr;
    SceneObject* canvas = nullptr;
};

TEST_F(DragAndDropTest, ADropCallsTheDraggedObjectFirstThenTheTargetThenClearsTheDrag) {
    MakeTile("A", Rect(100, 100, 100, 100));
    MakeTile("B", Rect(400, 100, 100, 100));
    DragAndRelease({150, 150}, {450, 150});
    // The drop is handled before the end of the drag: by the time A.OnEndDrag is noted the
    // controller has already let go of A. That is why "listener(none)" appears once and not twice.
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(A)", "A.OnDropObject()", "B.OnDropObject(A)", "listener(none)",
                                            "A.OnEndDrag"}));
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"A", "none"}));
    EXPECT_EQ(controller->DraggableObject(), nullptr);
}

TEST_F(DragAndDropTest, ReleasedOverNoTargetTheEndOfTheDragClearsIt) {
    MakeTile("A", Rect(100, 100, 100, 100));
    // The release point lies far outside A, the only tile here, so no OnDrop runs and the end-drag
    // is left to clear the held object.
    DragAndRelease({150, 150}, {700, 600});
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(A)", "A.OnEndDrag", "listener(none)"}));
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"A", "none"}));
}

TEST_F(DragAndDropTest, ANewDragReplacesTheHeldObjectAndALateEndOfTheOldOneDoesNothing) {
    Tile* a = MakeTile("A", Rect(100, 100, 100, 100));
    Tile* b = MakeTile("B", Rect(400, 100, 100, 100));
    controller->StartDragObject(a);
    // No end is sent for A first: B simply takes its place, and the listeners hear B without a
    // "none" in between.
    controller->StartDragObject(b);
    // An end counts only for the object that is held. Without that check, a late end of A would
    // cancel the drag of B.
    controller->EndDragObject(a);
    EXPECT_EQ(controller->DraggableObject(), b);
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(A)", "listener(B)"}));
    // A drop with nothing held only clears.
    controller->EndDragObject(b);
    controller->DropObject(a);
    // The last entry comes from the empty drop: listeners are told again, but no OnDropObject is
    // called on A.
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(A)", "listener(B)", "listener(none)", "listener(none)"}));
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"A", "B", "none", "none"}));
}

TEST_F(DragAndDropTest, ADestroyedHeldObjectReadsAsNone) {
    Tile* a = MakeTile("A", Rect(100, 100, 100, 100));
    Tile* b = MakeTile("B", Rect(400, 100, 100, 100));
    controller->StartDragObject(a);
    // The object goes at once and the controller is not told, so it has to notice by itself that
    // what it held is gone.
    world.DestroyImmediate(a->Owner());
    EXPECT_EQ(controller->DraggableObject(), nullptr);
    controller->DropObject(b);
    // The destruction alone adds no entry; "listener(none)" comes from the drop, which calls
    // nothing on B because there is no dragged object left to give it.
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(A)", "listener(none)"}));
}

TEST_F(DragAndDropTest, OnlyEngineObjectsCanBeHeldAndFinalMoveOnlyLogs) {
    LooseDraggable loose;
    controller->StartDragObject(&loose);
    EXPECT_EQ(controller->DraggableObject(), nullptr);
    EXPECT_TRUE(log.Contains("must be an engine object", LogLevel::Error));
    // The refused object still leads to a notification, with nothing held.
    EXPECT_EQ(journal, (EngineTest::Journal{"listener(none)"}));
    controller->FinalMoveObject(nullptr, glm::vec3(1.0f), true);
    EXPECT_TRUE(log.Contains("FinalMove", LogLevel::Info));
}

TEST_F(DragAndDropTest, TheGhostShowsTheIconFollowsThePointerInCanvasUnitsAndHidesAtTheEnd) {
    // With a factor of 2, screen pixels are halved to get canvas units.
    UI(2.0f);
    TestLoader* loader = Object("Loader")->AddComponent<TestLoader>();
    loader->Add("icons/ship");
    PanelDrag* ghost = MakeGhost();
    Engine::UI::Image* icon = ghost->icon.Get();
    Engine::UI::RectTransform* rect = ghost->rect.Get();
    MakeTile("A", Rect(100, 100, 100, 100));
    // This path is not added to the loader, so B's picture cannot be found in the last part of the
    // test.
    MakeTile("B", Rect(400, 100, 100, 100), "icons/missing");
    Step();
    // The ghost was made first and lies behind the tiles; without this start the later check that
    // a drag brings it to the front would prove nothing.
    ASSERT_EQ(ghost->Owner()->SiblingIndex(), 0);

    Pointer().Down({150, 150});
    Step();
    Pointer().Move({180, 150});
    Step();
    // Dragging: in front, showing A's picture, under the pointer at half the pixels (K = 2).
    EXPECT_TRUE(ghost->drag);
    EXPECT_EQ(ghost->Owner()->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
    EXPECT_EQ(icon->GetSprite().path, "icons/ship");
    EXPECT_TRUE(icon->Owner()->ActiveSelf());
    // {180, 150} / 2 = {90, 75}.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(90.0f, 75.0f));
    Pointer().Move({300, 400});
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(150.0f, 200.0f));

    // Had the ghost followed once more it would stand at {350, 300}, half of the release point;
    // the checks below expect the {150, 200} of the move before.
    Pointer().Up({700, 600});
    Step();
    EXPECT_FALSE(ghost->drag);
    EXPECT_FALSE(icon->Owner()->ActiveSelf());
    // The release ended the drag before the frame's follow step: the ghost stays where it was.
    Pointer().Move({10, 10});
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(150.0f, 200.0f));

    // A picture the loader does not have leaves the last one.
    DragAndRelease({450, 150}, {700, 600});
    // B's missing picture is no error either: the icon keeps "icons/ship" from the drag of A.
    EXPECT_EQ(icon->GetSprite().path, "icons/ship");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(ToUITest, ScreenPositionsAreDividedByTheScaleFactor) {
    Engine::LogCapture log;
    Engine::World world;
    // No UI exists in the world yet, and the position comes back unchanged.
    EXPECT_EQ(Qorv::ExtensionMethods::ToUI({100.0f, 50.0f, 0.0f}), glm::vec3(100.0f, 50.0f, 0.0f));
    TestUI* ui = world.CreateObject("UI")->AddComponent<TestUI>();
    const float factors[] = {2.0f, 0.5f};
    for (float k : factors) {
        ui->k = k;
        // The depth is divided too: {100, 50, 4} gives {50, 25, 2} for a factor of 2 and {200,
        // 100, 8} for 0.5.
        EXPECT_EQ(Qorv::ExtensionMethods::ToUI({100.0f, 50.0f, 4.0f}), glm::vec3(100.0f, 50.0f, 4.0f) / k);
    }
    // A zero factor cannot divide: the position is returned as it is and an error is logged.
    ui->k = 0.0f;
    EXPECT_EQ(Qorv::ExtensionMethods::ToUI({100.0f, 50.0f, 0.0f}), glm::vec3(100.0f, 50.0f, 0.0f));
    EXPECT_TRUE(log.Contains("not a positive number", LogLevel::Error));
}

} // namespace QorvUiTest
