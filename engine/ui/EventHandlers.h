#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// Pointer handlers: a component implements the interfaces of the events it takes. An event goes to
// the topmost raycast target under the pointer and bubbles up its parents to the first object with
// an enabled, active component implementing that event's interface (skipping objects under a
// canvas group that is not interactable); every such component of that object gets it. Enter and
// exit go to each object the pointer comes over or leaves.

/// Base of every event handler interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

/// The pointer came over the object or one of its children.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and its children.
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// The pointer went down over it.
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The pointer that went down over it went up (wherever it is now).
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Down and up over the same handler without moving past the drag threshold.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// A press found this drag handler; it may clear useDragThreshold to drag at once.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

/// The pressed pointer moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// The dragging pointer moved.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// The dragging pointer went up (after the drop went to what lies under it).
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// A drag ended over it; eventData.pointerDrag is the dragged object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

/// The wheel or two fingers scrolled over it.
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// The object became the event system's selected object.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

/// The object stopped being the selected object.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Engine::UI
