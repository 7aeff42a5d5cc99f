#pragma once

#include "core/types/UIItemType.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/TypedItem.h"
#include "editions/kids/drag/TypedItemPlural.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"
#include "editions/kids/drag/ItemMovable.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {
class ItemLevelBase;
}

namespace Qorv::UI {

class ItemDroppableSpace;

/// The piece a child drags in the sorting levels: filled from a TypedItem by its container, picked
/// up by a press (OnStartDrag), carried by the drag panel, tested against the drop space it is
/// released over. A wrong drop plays the wrong sound, counts one mistake with the game manager,
/// shakes the item and sends it home; a right drop plays the right sound and flies the item (or
/// its parts) to its place in the space, where it stays or pulses and fades out.
///
/// The pointer: a press over the item picks it up; the release asks the drop space under the
/// pointer to take the drop first (the space's own release operation), then runs the item's
/// release, which sends an item that no space took home.
///
/// Its container learns once that the item has left: at the right drop (removeImmediately), at the
/// end of its final move, or when the item's object is destroyed before either, so a level whose
/// items are destroyed mid-move still ends.
///
/// Designer fields after UIBase's: "right" (2), "wrong" (2), "canvas", "moveTime" (0.5),
/// "showItemTime" (0.2), "image", "container", "shakeOnMistake" (true), "shakeCount" (5),
/// "shakeAngle" (10), "removeImmediately" (false), "parts" ([]).
class ItemDraggable : public UIBase,
                      public IUIItem,
                      public ZIVIDA::IDraggableObject,
                      public ZIVIDA::IInteractableElem,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    int right = 2;
    int wrong = 2;
    Engine::Ref<Engine::UI::Canvas> canvas;
    float moveTime = 0.5f;
    float showItemTime = 0.2f;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::SceneObject> container;
    glm::vec3 targetPos{0.0f};
    bool leaveVisible = false;
    bool needFinalMove = true;
    bool shakeOnMistake = true;
    int layer = 0;
    std::string icon;
    int shakeCount = 5;
    int shakeAngle = 10;
    ItemTypes objectType = ItemTypes::None;
    bool removeImmediately = false;
    /// The parts of a composite item (may be empty).
    std::vector<ItemMovable> parts;
    /// Seconds of one shake swing: moveTime / (shakeCount + 1) once created.
    float shakeTime = 1.0f;
    /// Set on a right drop; the hint hand passes over such items.
    bool droppedCorrectly = false;
    std::string itemName;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, right);
        QORV_FIELD(v, wrong);
        QORV_FIELD(v, canvas);
        QORV_FIELD(v, moveTime);
        QORV_FIELD(v, showItemTime);
        QORV_FIELD(v, image);
        QORV_FIELD(v, container);
        QORV_FIELD(v, shakeOnMistake);
        QORV_FIELD(v, shakeCount);
        QORV_FIELD(v, shakeAngle);
        QORV_FIELD(v, removeImmediately);
        QORV_FIELD(v, parts);
    }

    // ---- IUIItem ----
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemUnit; }
    void Initialize(const MessageParameters&) override {}
    void Move(int) override {}
    /// Destroys every part's object, empties parts, destroys the item's object.
    void DestroySelf() override;

    // ---- the drag contract ----
    Engine::SceneObject* Parent() const override { return parent.Get(); }
    Engine::UI::RectTransform* Rect() const override;
    std::string Icon() const override { return icon; }
    DraggableObjectType Type() const override { return DraggableObjectType::Unit; }
    /// Only while Dragging: SelfMove and the return home.
    void OnEndDrag() override;
    void OnStartDragObject() override {}
    void OnDropObject() override {}

    // ---- IInteractableElem ----
    Engine::SceneObject* Transf() const override { return Owner(); }
    Engine::SceneObject* Container() const override { return container.Get(); }
    Engine::UI::Image* Image() const override { return image.Get(); }
    bool Active() const override { return state == DragState::Active; }
    ItemTypes ObjectType() const override { return objectType; }
    void SetObjectType(ItemTypes value) { objectType = value; }
    void Select() override {}
    void SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record, Engine::SceneObject* parent,
                 glm::vec3 position) override;
    void SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record, Engine::SceneObject* parent);
    /// The composite form: no picture of its own; the parts show the record's children.
    void SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItemPlural& record,
                 Engine::SceneObject* parent, glm::vec3 position);
    void SlideStart(glm::vec3 pos) override;
    void SetContainer(ZIVIDA::IUIContainer* queue);

    /// Applies a record: itemName, leaveVisible, needFinalMove, targetPos, layer, icon (bg), objectType.
    void SetItem(const ZIVIDA::TypedItem& record);
    const ZIVIDA::TypedItem* Item() const { return item ? &*item : nullptr; }
    DragState State() const { return state; }
    /// Stores the state with its effects: the pointer is taken only while Active, the canvas sorts
    /// at 200 while Dragging or SelfMove and at its saved order otherwise; entering Active runs a
    /// pending slide.
    void SetState(DragState value);
    bool RemoveImmediately() const { return removeImmediately; }
    glm::vec3 StartPosition() const { return startPosition; }
    /// The record's targetPos scaled to the screen's shape (z 0).
    glm::vec3 MovePosition() const;
    bool Hidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }
    ItemDroppableSpace* Droppable() const { return droppable.Get(); }
    /// The sorting order restored outside a move (-1 until first saved).
    int SavedOrder() const { return order; }

    // ---- pointer operations (bound to the item's own pointer events) ----
    /// A press: only while Active, the pick-up.
    void OnStartDrag();
    /// The release: while Dragging, OnEndDrag; then Message::ItemClick to the UI service.
    void OnPointerClick(int mouseButton);
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    // ---- drop operations, called by the drop spaces ----
    /// A release over the space: right, the right drop; wrong, the wrong sound, one mistake and
    /// the way home (with a shake when shakeOnMistake).
    void OnDropCheck(ItemDroppableSpace* space);
    /// A hover over a move space: right, the right drop and true; wrong, false and nothing else.
    bool OnMoveCheck(ItemDroppableSpace* space);
    /// The drop test: right exactly when the kinds are equal.
    static bool Check(const ItemDraggable* draggable, const ItemDroppableSpace* space);

    // ---- the right drop and the final move ----
    void RightDrop(ItemDroppableSpace* space);
    void FinMove(std::function<void()> endCallback);
    /// The parts' move: all at once (parallel) or one after the other.
    void FinMoveWithParts(bool parallel);
    void PartMoveParallel(ItemDroppableSpace* space);
    /// Moves one part to its place, then the next; a missing or inactive part ends in Final.
    void PartMove(ItemMovable* part, ItemDroppableSpace* space);
    /// The next active part of the one-by-one move (advancing), or nullptr.
    ItemMovable* GetNextPart();
    void Final();
    void SetLoadingItem();
    void SetModifiedSprite();

    /// The way home after a wrong drop.
    void Revert();
    /// Swings left count times, then turns back and goes home.
    void Shake(int count);
    void RevertMove();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Engine::Routine HideRoutine(Engine::Ref<ItemDraggable> self);
    // Tells the container once that the item has left it.
    void LeaveQueue();
    void Pulse(Engine::SceneObject* object, std::function<void()> then);
    void FadeOut(Engine::SceneObject* object);

    int id = 0;
    DragState state = DragState::Active;
    bool stateSaved = false;
    int order = -1;
    std::optional<ZIVIDA::TypedItem> item;
    Engine::Ref<ZIVIDA::IUIContainer> queueContainer;
    bool leftQueue = false;
    Engine::Ref<Engine::SceneObject> parent;
    glm::vec3 startPosition{0.0f};
    Engine::Ref<ItemDroppableSpace> droppable;
    Engine::Ref<Engine::SceneObject> targetTransform;
    bool needSlide = false;
    glm::vec3 slideTargetPos{0.0f};
    bool hidden = false;
    int partsMoving = 0;
    size_t activatedChildIndex = 0;
};

} // namespace Qorv::UI
