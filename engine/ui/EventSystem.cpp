/*
 * Turns queued pointer input into handler calls on scene objects, keeping one record per pointer
 * id that carries a gesture from press to release. Each input goes through ProcessMove first,
 * which refreshes position, raycast hit, hover and drag, so the down, up and scroll steps work on
 * a current hit. ProcessDown stores who took the press, who may get the click and who may be
 * dragged; later moves and the release act on those references until EndGesture clears them. A
 * handler may destroy or change these objects in the middle of a step, so several steps read their
 * references again after a call. The selection is one value shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Time.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Engine::UI {

namespace {

// Presses of one object closer together than this count as one multi-click.
constexpr double kMultiClickSeconds = 0.5;

// The claim lives in a function-local static, built on first use, so it can be set before any
// event system exists and outlasts each of them.
EventSystem::PointerClaim& Claim() {
    static EventSystem::PointerClaim claim;
    return claim;
}

EventSystem::UntakenPress& Untaken() {
    static EventSystem::UntakenPress handler;
    return handler;
}

} // namespace

namespace ExecuteEvents {

// A null component gives false. Execute relies on this: it casts each handler to Component, and a
// handler that is not one comes out null and is skipped.
bool IsLive(const Component* component) {
    if (!component || component->IsDestroying()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(component)) return b->IsActiveAndEnabled();
    return component->Owner()->ActiveInHierarchy();
}

bool Interactable(const SceneObject* object) { return CanvasGroup::IsInteractable(object); }

void ReportHandlerException(const char* event, const Object* context, std::exception_ptr error) {
    Log::Error(std::string(event) + " threw: " + DescribeException(error), context);
}

} // namespace ExecuteEvents

using namespace ExecuteEvents;

EventSystem* EventSystem::Current() {
    CanvasSystem* system = CanvasSystem::Current();
    return system ? &system->Events() : nullptr;
}

void EventSystem::SetDragThreshold(int pixels) { dragThreshold = std::max(0, pixels); }

// Selecting the object already selected sends nothing. During OnDeselect the old object still
// counts as selected; the new one is in place before OnSelect runs.
void EventSystem::SetSelectedObject(SceneObject* object) {
    if (object == selected.Get()) return;
    // A handler that selects something from inside OnDeselect or OnSelect would start a second
    // change halfway through this one, so the nested request is dropped.
    if (selecting) {
        Log::Warning("EventSystem: a selection was asked for while one was being made; ignored", object);
        return;
    }
    selecting = true;
    BaseEventData data;
    Ref<SceneObject> old = selected;
    data.selectedObject = old;
    Execute<IDeselectHandler>(old.Get(), data, &IDeselectHandler::OnDeselect, "OnDeselect");
    selected.Reset(object);
    data.Reset();
    data.selectedObject = selected;
    Execute<ISelectHandler>(selected.Get(), data, &ISelectHandler::OnSelect, "OnSelect");
    selecting = false;
}

// Entries are not removed from the map once a pointer has been seen, so a lifted touch can still
// be looked up here.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerCurrentRaycast;
}

bool EventSystem::AnyPointerPressed() const {
    for (const auto& [id, state] : pointers)
        if (state.pressed) return true;
    return false;
}

void EventSystem::Process() {
    pending.clear();
    // The queue is emptied even when events are switched off; otherwise old input would pile up
    // and be replayed once they are switched on again.
    Input::Pointers().TakePointerInput(pending);
    if (!sendPointerEvents) return;
    // Handlers may queue more input; that waits for the next frame.
    const std::vector<PointerInput> batch = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is cleared to a known empty state.
    pending.clear();
    for (const PointerInput& input : batch) Process(input);
}

void EventSystem::SetPointerClaim(PointerClaim claim) { Claim() = std::move(claim); }
void EventSystem::SetUntakenPressHandler(UntakenPress handler) { Untaken() = std::move(handler); }

void EventSystem::Process(const PointerInput& input) {
    // Tested again for each input because a handler earlier in the batch may have switched events
    // off; the rest of the batch is then dropped.
    if (!sendPointerEvents) return;
    const bool press = input.kind == PointerInput::Kind::Down || input.kind == PointerInput::Kind::Scroll;
    // The claim is tested for being set first, since calling an empty std::function throws. A
    // claimed press is replayed as a Move, which cannot be claimed, so the recursion stops after
    // one level. It never reaches ProcessDown, so it does not mark the pointer as pressed.
    if (press && Claim() && Claim()(input.position)) {
        PointerInput move = input;
        move.kind = PointerInput::Kind::Move;
        Process(move);
        return;
    }
    // std::map keeps its elements in place, so this reference stays good if a handler causes
    // another pointer to be added.
    PointerState& state = pointers[input.pointerId];
    state.data.pointerId = input.pointerId;
    if (!state.seen) {
        // A pointer's first position is where it appears: no movement yet.
        state.seen = true;
        state.data.position = input.position;
    }
    // This runs before an Up as well, while the pointer still counts as pressed. A release far
    // from the press can therefore begin a drag and send OnDrag before ProcessUp ends it.
    ProcessMove(state, input.position);
    switch (input.kind) {
    case PointerInput::Kind::Move: break;
    case PointerInput::Kind::Down: ProcessDown(state, input.button); break;
    case PointerInput::Kind::Up: ProcessUp(state); break;
    case PointerInput::Kind::Scroll: ProcessScroll(state, input.scroll); break;
    }
}

void EventSystem::ProcessMove(PointerState& state, glm::vec2 position) {
    PointerEventData& data = state.data;
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = system.RaycastTop(position);
    UpdateHover(data, data.pointerCurrentRaycast.object.Get());
    if (!state.pressed) return;
    // The limit itself counts as past: with a threshold of 10, a press at (100, 100) moved to
    // (106, 108) is exactly 10 pixels away, so the click is off and a drag may begin.
    const bool pastThreshold = glm::distance(position, data.pressPosition) >= static_cast<float>(dragThreshold);
    // Moved too far for a click, whether or not anything drags.
    if (pastThreshold) data.eligibleForClick = false;
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging && (pastThreshold || !data.useDragThreshold)) {
        data.dragging = true;
        Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        // Read again because OnBeginDrag may have cleared or replaced the dragged object, or
        // destroyed it. If one remains, the same input goes on to OnDrag below.
        drag = data.pointerDrag.Get();
        if (!drag) return;
    }
    if (!data.dragging || !data.IsPointerMoving()) return;
    // A drag that another object took ends that object's press.
    if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (SceneObject* still = data.pointerDrag.Get())
        Execute<IDragHandler>(still, data, &IDragHandler::OnDrag, "OnDrag");
}

// Expects ProcessMove to have run for the same input, since it takes the position and the hit from
// there.
void EventSystem::ProcessDown(PointerState& state, PointerButton button) {
    PointerEventData& data = state.data;
    data.Reset();
    state.pressed = true;
    data.button = button;
    data.eligibleForClick = true;
    // ProcessMove has just stored the distance from the last known position; a press itself is
    // reported without movement.
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Held as a Ref because the deselect or down handlers may destroy the object; the handler
    // lookups below then start from nullptr and find nothing.
    Ref<SceneObject> hit = data.pointerCurrentRaycast.object;
    // Done before OnPointerDown, so that a control which selects itself in that handler is not
    // deselected straight afterwards.
    DeselectIfSelectionChanged(hit.Get());
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit.Get(), data, &IPointerDownHandler::OnPointerDown,
                                                                 "OnPointerDown");
    data.pointerClick.Reset(GetEventHandler<IPointerClickHandler>(hit.Get()));
    // Without a down handler the click handler takes the press.
    if (!pressed) pressed = data.pointerClick.Get();
    const double now = Time::UnscaledNow();
    // Each press is compared with the one before it, not with the first of the series. Presses of
    // one object at 1.0, 1.3 and 1.7 seconds count 1, 2 and 3; another at 2.3 comes 0.6 later and
    // starts again at 1. A press nobody took counts 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress.Reset(pressed);
    // Kept apart from pointerPress because EndGesture clears that one, while the next press still
    // needs something to compare with.
    data.lastPress.Reset(pressed);
    data.rawPointerPress = hit;
    data.pointerDrag.Reset(GetEventHandler<IDragHandler>(hit.Get()));
    if (SceneObject* drag = data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                                 "OnInitializePotentialDrag");
    // Nothing on a canvas lay there: the press goes on into the scene.
    if (!hit && Untaken()) Untaken()(data.position);
}

void EventSystem::ProcessUp(PointerState& state) {
    PointerEventData& data = state.data;
    data.Reset();
    // A release without a press has nothing to end, as when CancelAll has already closed the
    // gesture.
    if (!state.pressed) return;
    state.pressed = false;
    // Copied before any handler runs, so the end of the drag still goes to the object dragged at
    // release even if OnPointerUp changes the event data.
    Ref<SceneObject> press = data.pointerPress;
    Ref<SceneObject> drag = data.pointerDrag;
    Execute<IPointerUpHandler>(press.Get(), data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    Ref<SceneObject> hit = data.pointerCurrentRaycast.object;
    // A click needs the release over the object that would take it at the press.
    Ref<SceneObject> click = data.pointerClick;
    if (click && data.eligibleForClick && click.Get() == GetEventHandler<IPointerClickHandler>(hit.Get()))
        Execute<IPointerClickHandler>(click.Get(), data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    // The drop reaches what lies under the pointer before the dragged object hears the end.
    if (drag && data.dragging) ExecuteHierarchy<IDropHandler>(hit.Get(), data, &IDropHandler::OnDrop, "OnDrop");
    if (drag && data.dragging) Execute<IEndDragHandler>(drag.Get(), data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    // Comes after all the release handlers, so they can still read the press and drag objects from
    // the event data.
    EndGesture(data);
    // A finger that lifts leaves what it was over; the mouse stays.
    if (data.pointerId != kMousePointerId) ExitAll(data);
}

void EventSystem::EndGesture(PointerEventData& data) {
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::ProcessScroll(PointerState& state, glm::vec2 scroll) {
    PointerEventData& data = state.data;
    data.Reset();
    data.scrollDelta = scroll;
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.object.Get(), data, &IScrollHandler::OnScroll,
                                     "OnScroll");
    // The data outlives this event, so the amount is cleared to keep it out of later move, down
    // and up events.
    data.scrollDelta = glm::vec2(0.0f);
}

// Sends exits and enters only for the part of the parent chain that changed. With C inside B
// inside A, moving from C to D, another child of A, exits C then B and enters D; hovered becomes
// D, A.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* hit) {
    SceneObject* old = data.pointerEnter.Get();
    if (old == hit && hit) return;
    // pointerEnter also reads null when its object was destroyed, while parents may still be
    // listed in hovered. ExitAll clears those leftovers, and a new hit then enters its whole
    // chain.
    if (!hit || !old) {
        ExitAll(data);
        if (!hit) return;
    }
    // The nearest object both chains share keeps the pointer: it hears neither exit nor enter.
    SceneObject* common = nullptr;
    for (SceneObject* a = old; a && !common; a = a->Parent())
        for (SceneObject* b = hit; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    std::vector<Ref<SceneObject>> leaving;
    for (SceneObject* t = old; t && t != common; t = t->Parent()) leaving.emplace_back(t);
    std::vector<Ref<SceneObject>> entering;
    for (SceneObject* t = hit; t && t != common; t = t->Parent()) entering.emplace_back(t);
    for (auto& ref : leaving) {
        // The object leaves the list before its handler runs, together with entries whose objects
        // no longer exist.
        std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return !h || h.Get() == ref.Get(); });
        if (SceneObject* t = ref.Get()) Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
    }
    data.pointerEnter.Reset(hit);
    // Innermost first, ahead of the objects the pointer stays over.
    data.hovered.insert(data.hovered.begin(), entering.begin(), entering.end());
    for (auto& ref : entering) {
        SceneObject* t = ref.Get();
        // An object that is not interactable is left out of OnPointerEnter but stays in hovered.
        if (t && Interactable(t))
            Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
    }
}

void EventSystem::ExitAll(PointerEventData& data) {
    std::vector<Ref<SceneObject>> leaving;
    // The list is emptied before the first handler runs, so changes a handler makes to hovered
    // cannot disturb this loop.
    leaving.swap(data.hovered);
    data.pointerEnter.Reset();
    for (auto& ref : leaving)
        if (SceneObject* t = ref.Get()) Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
}

// Only clears the selection and never makes a new one. The selection stays when the nearest select
// handler up from the hit is the selected object; a press on empty space clears it.
void EventSystem::DeselectIfSelectionChanged(SceneObject* hit) {
    SceneObject* handler = GetEventHandler<ISelectHandler>(hit);
    if (handler != selected.Get()) SetSelectedObject(nullptr);
}

// Sends neither click nor drop, since nothing was really released. The press flag is cleared
// before the handlers run, so AnyPointerPressed no longer counts this pointer in them.
void EventSystem::CancelAll() {
    for (auto& [id, state] : pointers) {
        PointerEventData& data = state.data;
        if (state.pressed) {
            state.pressed = false;
            Ref<SceneObject> drag = data.pointerDrag;
            Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
            if (drag && data.dragging) Execute<IEndDragHandler>(drag.Get(), data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
            EndGesture(data);
        }
        ExitAll(data);
    }
}

} // namespace Engine::UI
