#pragma once

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerButton.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine::UI {

class CanvasSystem;

/// Turns pointer changes into pointer events on UI objects, in the world's input step (after
/// pending OnStarted, before OnFrame). For each change, in the order the pointer source queued them:
/// - a move: exit to the objects the pointer left and enter to those it came over; while pressed,
///   begin drag once it is drag-threshold pixels from where it went down (from then on no click),
///   and drag on every move of a drag;
/// - a down: down to the first down handler up from the topmost hit (or, without one, the click
///   handler there takes the press), and the drag handler found there is prepared;
/// - an up: up to the press object; click to the first click handler up from the press's hit when
///   the pointer is released where that same handler would take it and never went past the
///   threshold; then drop to the first drop handler up from what lies under the pointer, then end
///   drag to the dragged object;
/// - a scroll: scroll to the first handler up from the hit.
/// A touch pointer leaves everything when it goes up; the mouse keeps hovering.
class EventSystem {
public:
    explicit EventSystem(CanvasSystem& system) : system(system) {}

    /// The event system of the current world, or nullptr without a world.
    static EventSystem* Current();

    /// Pixels a pressed pointer moves before a drag begins and a click is off (default 10).
    int DragThreshold() const { return dragThreshold; }
    /// Sets the threshold; below 0 counts as 0.
    void SetDragThreshold(int pixels);
    /// False stops every pointer event (changes are still taken and dropped). Default true.
    bool SendPointerEvents() const { return sendPointerEvents; }
    void SetSendPointerEvents(bool value) { sendPointerEvents = value; }

    /// A layer painted over every canvas (the developer tools' windows) takes the pointer where it
    /// claims it: a press or scroll at a claimed position never reaches the canvas (moves still do,
    /// so hovering ends as usual). One claim per program; empty removes it.
    using PointerClaim = std::function<bool(glm::vec2 position)>;
    static void SetPointerClaim(PointerClaim claim);
    /// What is done with a press that no canvas target took (the 3D scene's pointer: see
    /// Engine::ScenePointer), given the press's screen position. One per program; empty: nothing.
    using UntakenPress = std::function<void(glm::vec2 position)>;
    static void SetUntakenPressHandler(UntakenPress handler);

    /// The selected object (an input field with the keyboard, a focused control), or nullptr.
    SceneObject* SelectedObject() const { return selected.Get(); }
    /// Selects an object (nullptr clears): deselect goes to the old one, select to the new one.
    void SetSelectedObject(SceneObject* object);

    /// The state of a pointer that has been seen, or nullptr.
    const PointerEventData* Pointer(int pointerId) const;
    /// True when the pointer is over a raycast target.
    bool IsPointerOverObject(int pointerId) const;
    /// True while any pointer is held down (after this frame's input step).
    bool AnyPointerPressed() const;

    /// Takes the queued changes of the current pointer source and dispatches them (the input step
    /// calls it).
    void Process();
    /// Dispatches one pointer change.
    void Process(const PointerInput& input);
    /// Ends every gesture at once: exits, ups and end drags as if each pointer went away.
    void CancelAll();

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool seen = false;
    };
    void ProcessMove(PointerState& state, glm::vec2 position);
    void ProcessDown(PointerState& state, PointerButton button);
    void ProcessUp(PointerState& state);
    void ProcessScroll(PointerState& state, glm::vec2 scroll);
    void UpdateHover(PointerEventData& data, SceneObject* hit);
    void ExitAll(PointerEventData& data);
    // Forgets the press and the drag of a gesture that ended.
    static void EndGesture(PointerEventData& data);
    void DeselectIfSelectionChanged(SceneObject* hit);

    CanvasSystem& system;
    int dragThreshold = 10;
    bool sendPointerEvents = true;
    bool selecting = false;
    Ref<SceneObject> selected;
    std::map<int, PointerState> pointers;
    std::vector<PointerInput> pending;
};

/// Calls event handlers on objects, as the event system does (for components that pass events on,
/// such as a scroll view giving a drag to its parent).
namespace ExecuteEvents {

/// True when the component may take events: enabled and active for a behaviour, its object active
/// in the hierarchy for a plain component.
bool IsLive(const Component* component);
/// False when an enabled canvas group of the object or its parents is not interactable.
bool Interactable(const SceneObject* object);
/// Logs an exception a handler threw (the event goes on to the next handler).
void ReportHandlerException(const char* event, const Object* context, std::exception_ptr error);

/// True when the object has a live component implementing H.
template <class H>
bool CanHandle(const SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (H* h : object->GetComponents<H>())
        if (IsLive(dynamic_cast<const Component*>(h))) return true;
    return false;
}

/// The first object from target up its parents that can handle H and is interactable, or nullptr.
template <class H>
SceneObject* GetEventHandler(SceneObject* target) {
    for (SceneObject* o = target; o; o = o->Parent())
        if (CanHandle<H>(o) && Interactable(o)) return o;
    return nullptr;
}

/// Calls fn on every live component of target implementing H, in component order; each call may
/// destroy the target or others (they are then skipped). Gives true when some component took it.
template <class H, class E>
bool Execute(SceneObject* target, E& eventData, void (H::*fn)(E&), const char* eventName = "pointer event") {
    if (!target || !target->ActiveInHierarchy()) return false;
    std::vector<Ref<H>> handlers;
    for (H* h : target->GetComponents<H>()) handlers.emplace_back(h);
    Ref<SceneObject> alive(target);
    bool handled = false;
    for (auto& ref : handlers) {
        H* h = ref.Get();
        if (!h || !alive || !IsLive(dynamic_cast<const Component*>(h))) continue;
        handled = true;
        try {
            (h->*fn)(eventData);
        } catch (...) {
            ReportHandlerException(eventName, alive.Get(), std::current_exception());
        }
    }
    return handled;
}

/// Execute on GetEventHandler<H>(target); gives the object that took it, or nullptr.
template <class H, class E>
SceneObject* ExecuteHierarchy(SceneObject* target, E& eventData, void (H::*fn)(E&),
                              const char* eventName = "pointer event") {
    SceneObject* handler = GetEventHandler<H>(target);
    if (!handler) return nullptr;
    Ref<SceneObject> keep(handler);
    Execute<H>(handler, eventData, fn, eventName);
    return keep.Get();
}

} // namespace ExecuteEvents

} // namespace Engine::UI
