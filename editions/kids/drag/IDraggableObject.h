#pragma once

#include "editions/kids/drag/ItemTypes.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/dragdrop/DraggableObjectType.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace Qorv::ZIVIDA {

struct TypedItem;

/// Something with an item kind.
class ITypedObject {
public:
    virtual ~ITypedObject() = default;
    virtual ItemTypes ObjectType() const = 0;
};

/// An item the kids' drag service can carry.
class IDraggableObject {
public:
    virtual ~IDraggableObject() = default;
    /// The parent the item had when it was picked up.
    virtual Engine::SceneObject* Parent() const = 0;
    /// The item's rectangle (nullptr without one).
    virtual Engine::UI::RectTransform* Rect() const = 0;
    /// Picture path of the carried item.
    virtual std::string Icon() const = 0;
    virtual UI::DraggableObjectType Type() const = 0;
    /// The carry ended without a drop taking the item (an item still carried goes home).
    virtual void OnEndDrag() = 0;
    virtual void OnStartDragObject() = 0;
    virtual void OnDropObject() = 0;
};

/// A target of the kids' drag service.
class IDroppableObject {
public:
    virtual ~IDroppableObject() = default;
    /// A release of the carried item over this target.
    virtual void OnDropObject(IDraggableObject* draggableObject) = 0;
    /// The carried item came over this target; true when it took the item.
    virtual bool OnMoveObject(IDraggableObject* draggableObject) = 0;
};

/// The kids' drag-and-drop service (StaticType::DragAndDropController).
class IDragAndDropController {
public:
    virtual ~IDragAndDropController() = default;
    /// Told the new carried item (or nullptr) at every change.
    virtual Engine::Callbacks<IDraggableObject*>& OnSetDraggable() = 0;
    virtual void StartDragObject(IDraggableObject* draggableObject) = 0;
    virtual void DropObject(IDroppableObject* droppableObject) = 0;
    virtual void MoveObject(IDroppableObject* droppableObject) = 0;
    virtual void EndDragObject(IDraggableObject* draggableObject) = 0;
};

/// What a drop space does when an item has arrived.
class BaseDropReaction {
public:
    virtual ~BaseDropReaction() = default;
    virtual IDroppableObject* DropObj() const = 0;
    virtual void SetDroppable(IDroppableObject* dropObj) = 0;
    virtual void Reaction() = 0;
};

class IUIContainer;

/// An item a level item container deals and lays out: a draggable item or a colour item.
class IInteractableElem : public ITypedObject {
public:
    /// The item's own object.
    virtual Engine::SceneObject* Transf() const = 0;
    /// The holder the container lays out (the item goes home to it).
    virtual Engine::SceneObject* Container() const = 0;
    virtual Engine::UI::Image* Image() const = 0;
    virtual bool Active() const = 0;
    virtual void Select() = 0;
    /// Fills the item from its record: its holder goes under parent (at sibling place index, the
    /// last for a negative one) at the world position, and the item belongs to queue.
    virtual void SetData(IUIContainer* queue, int index, const TypedItem& item, Engine::SceneObject* parent,
                         glm::vec3 position) = 0;
    /// Moves the holder to a local position (waiting while the item is busy).
    virtual void SlideStart(glm::vec3 pos) = 0;
    virtual void DestroySelf() = 0;
};

/// A container of interactable items, told when one leaves.
class IUIContainer {
public:
    virtual ~IUIContainer() = default;
    virtual void RemoveItem(IInteractableElem* obj) = 0;
};

/// Whether a component reached through an interface still stands (not destroyed, its object not
/// being destroyed): an item that leaves while its level is torn down tells nobody.
template <class T>
bool Standing(T* p) {
    auto* component = dynamic_cast<Engine::Component*>(p);
    return component && component->Owner() && !component->Owner()->IsDestroying();
}

} // namespace Qorv::ZIVIDA
