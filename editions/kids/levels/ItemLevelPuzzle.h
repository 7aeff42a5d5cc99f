#pragma once

#include "core/bus/ISubscriber.h"
#include "editions/kids/ItemLevel.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/TypedItem.h"
#include "engine/Callbacks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

namespace Qorv {
class ObjectTemplate;
}

namespace Qorv::ZIVIDA {

/// The puzzle level's asset: the piece template (loaded, not made) and sets (kept, not read: the
/// pieces are the panel's own).
struct LevelObjectPuzzle {
    LevelType type = LevelType::None;
    std::string windowPath;
    std::string draggableObjectTemplate;
    std::vector<ItemsSet> sets;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
        QORV_FIELD(v, draggableObjectTemplate);
        QORV_FIELD(v, sets);
    }
};

} // namespace Qorv::ZIVIDA

namespace Qorv::UI {

/// Turns a group of objects from their playing look (forDisable) to their finished look
/// (forEnable). Every Message::Victory on the UI bus switches it on, whatever level won; it hears
/// the bus from its start (its object's first activation) to its destruction. With blink the
/// objects that go pulse to 1.2 and back (0.2 s each way) and go one by one; the finished look
/// comes in after the last.
///
/// Designer fields: "delay" (0.5), "blink" (false), "forDisable", "forEnable".
class ItemsSwitcher : public Engine::Behaviour, public ISubscriber {
public:
    float delay = 0.5f;
    bool blink = false;
    std::vector<Engine::Ref<Engine::SceneObject>> forDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> forEnable;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, delay);
        QORV_FIELD(v, blink);
        QORV_FIELD(v, forDisable);
        QORV_FIELD(v, forEnable);
    }

    /// "[ItemsSwitcher] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Message message, const MessageParameters& parameters) override;

    /// True: the finished look (through the blink when set); false: the playing look.
    void On(bool direction);
    void BlinkAndDisable();
    void Switch(bool direction) { On(direction); }
    /// On(direction) after delay seconds.
    void SwitchRoutine(bool direction);
    void OnVictory() { On(true); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Delayed(Engine::Ref<ItemsSwitcher> self, bool direction);
    int blinking = 0;
    bool subscribed = false;
};

/// One picture of the puzzle: its holes, its pieces (with the record each piece plays, in the
/// same order), its switcher and the object that holds the holes.
///
/// Designer fields: "droppableObjects", "draggableObjects", "pieceItems" (the pieces' records:
/// kind, name, whether it stays in its hole), "itemsSwitcher", "droppableContainer".
class PuzzleSet : public Engine::Component {
public:
    std::vector<Engine::Ref<ItemDroppableSpace>> droppableObjects;
    std::vector<Engine::Ref<ItemDraggable>> draggableObjects;
    std::vector<ZIVIDA::TypedItem> pieceItems;
    Engine::Ref<ItemsSwitcher> itemsSwitcher;
    Engine::Ref<Engine::SceneObject> droppableContainer;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, droppableObjects);
        QORV_FIELD(v, draggableObjects);
        QORV_FIELD(v, pieceItems);
        QORV_FIELD(v, itemsSwitcher);
        QORV_FIELD(v, droppableContainer);
    }
};

} // namespace Qorv::UI

namespace Qorv::ZIVIDA {

/// The puzzle level: one picture at a time, drawn at random from those left. Its holes grow in
/// (0.5 s), up to four of its pieces fly from their spawns to their slots (0.5 s), and the child
/// drags each piece into its hole. Each piece counts once, whichever notice it sends (its removal
/// from the panel or the end of its flight into the hole). A complete picture turns to its
/// finished look, waits 3 s, slides by slideOffset over 1 s, and 1 s later the next comes in; the
/// last complete picture wins the level at once. While a piece is carried no other loose piece
/// takes the pointer.
///
/// Refused at load (an error line, nothing dealt): no picture, a picture with more than four
/// pieces or holes, fewer spawns than slots.
///
/// Designer fields after ItemLevel's: "partsPositions", "partsSpawns", "puzzleSets",
/// "slideOffset" ((20, 0, 0)).
class ItemLevelPuzzle : public ItemLevel, public IUIContainer {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> partsPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> partsSpawns;
    std::vector<Engine::Ref<UI::PuzzleSet>> puzzleSets;
    /// How far a complete picture slides aside, in world units.
    glm::vec3 slideOffset{20.0f, 0.0f, 0.0f};

    ItemLevelPuzzle() { levelType = LevelType::Puzzle; }
    void DeclareFields(Engine::FieldVisitor& v) {
        ItemLevel::DeclareFields(v);
        QORV_FIELD(v, partsPositions);
        QORV_FIELD(v, partsSpawns);
        QORV_FIELD(v, puzzleSets);
        QORV_FIELD(v, slideOffset);
    }

    LevelType LvlType() const override { return LevelType::Puzzle; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    /// A piece left the panel: its holder is destroyed and the piece counts as placed.
    void RemoveItem(IInteractableElem* elem) override;
    /// A piece's flight into its hole ended: it counts as placed.
    void HideDraggable(IDraggableObject* draggable) override;
    /// The pointer: loose pieces of the picture take it only while nothing is carried.
    void OnSetDraggable(IDraggableObject* draggable);
    /// Ends the drag service subscription, then destroys the panel.
    void DestroySelf() override;

    UI::PuzzleSet* CurrentPuzzleSet() const { return currentPuzzleSet.Get(); }
    int ItemsCount() const { return itemsCount; }
    ObjectTemplate* ItemTemplate() const { return itemTemplate.Get(); }
    bool Started() const { return started; }

protected:
    void OnDestroyed() override;

private:
    bool CheckSets(const std::string& file);
    void InitSet();
    void RandomizeItemPositions();
    void CountPlaced(IDraggableObject* piece);
    void TryNextSet();
    void Unsubscribe();
    static Engine::Routine NextSetDelay(Engine::Ref<ItemLevelPuzzle> self);

    Engine::Ref<UI::PuzzleSet> currentPuzzleSet;
    Engine::Ref<ObjectTemplate> itemTemplate;
    ListRandomizer itemRandomiser{0};
    int itemsCount = 0;
    std::set<const void*> placed;
    Engine::Connection dragConnection;
    bool subscribed = false;
    bool started = false;
};

} // namespace Qorv::ZIVIDA
