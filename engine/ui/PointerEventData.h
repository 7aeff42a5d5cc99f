#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerButton.h"
#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine::UI {

/// The state of one pointer as its handlers see it. Positions are screen pixels, y up. The
/// objects are weak: one destroyed during a gesture reads as empty and gets no more events.
class PointerEventData : public BaseEventData {
public:
    /// kMousePointerId for the mouse, 0 and up for touches.
    int pointerId = 0;
    /// Where the pointer is now.
    glm::vec2 position{0.0f};
    /// Movement since the last event of this pointer.
    glm::vec2 delta{0.0f};
    /// Where it went down.
    glm::vec2 pressPosition{0.0f};
    /// The wheel or two-finger movement of a scroll event.
    glm::vec2 scrollDelta{0.0f};
    /// The button of the press.
    PointerButton button = PointerButton::Left;
    /// A drag began and has not ended.
    bool dragging = false;
    /// The press may still end in a click (false once the pointer moved past the drag threshold).
    bool eligibleForClick = false;
    /// Drags begin only past the drag threshold (an initialize-potential-drag handler may clear it).
    bool useDragThreshold = true;
    /// Clicks in a row within half a second, this one included.
    int clickCount = 0;
    /// Unscaled time of the last click.
    double clickTime = 0.0;

    /// The object the pointer is over (the topmost hit).
    Ref<SceneObject> pointerEnter;
    /// The object that took the press (a down or click handler).
    Ref<SceneObject> pointerPress;
    /// The object hit when the pointer went down, handler or not.
    Ref<SceneObject> rawPointerPress;
    /// The object that takes the click of this press: the first click handler up from the hit.
    Ref<SceneObject> pointerClick;
    /// The press object of the last gesture.
    Ref<SceneObject> lastPress;
    /// The object that takes drag events of this press.
    Ref<SceneObject> pointerDrag;
    /// What is under the pointer now, and what was under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every object that got an enter and no exit yet, innermost first.
    std::vector<Ref<SceneObject>> hovered;

    /// The pointer moved in this event.
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    /// The event carries a scroll.
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

} // namespace Engine::UI
