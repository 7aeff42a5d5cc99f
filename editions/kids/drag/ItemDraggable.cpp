/*
 * Runs a draggable piece from filling through pick-up, release and flight to its end. State drives
 * it: a press needs Active, the carry is Dragging, and moves of its own run as SelfMove until a
 * tween's callback takes the next step. A release goes to the drop space found under the pointer,
 * which leads to RightDrop or Revert; if the state is still Dragging afterwards, the item flies
 * back to where it was picked up. Spaces, containers, the UI service and the drag service can
 * destroy the item while it calls them, so the code holds an Engine::Ref to itself and checks it
 * before going on.
 */
#include "editions/kids/drag/ItemDraggable.h"

#include "editions/kids/drag/ItemMovable.h"

#include "content/ObjectTemplate.h"
#include "content/lines/TransparencyShift.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/registry/StaticType.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelBase.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/drag/KidsTransforms.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/UISound.h"
#include "ui/tweens/Angles.h"
#include "ui/tweens/TweenExtensions.h"
#include "editions/kids/drag/TypedItemPlural.h"
#include "editions/kids/drag/IUIContainer.h"
#include "editions/kids/drag/IDragAndDropController.h"

#include <algorithm>
#include <sstream>

namespace Qorv::UI {

namespace {

// The sorting order of an item being carried or moving on its own.
constexpr int MovingOrder = 200;
// The sorting order of an item filled by the single-record form.
constexpr int FilledOrder = 999;
// Alpha below which a picture lets the pointer through (dragOnlyVisible).
constexpr float VisibleAlpha = 0.1f;
// Seconds of a container's slide and of the picture's resize after arrival.
constexpr float SlideTime = 0.2f;

// A null object, or one without a RectTransform, is left as it is.
void SetSquare(Engine::SceneObject* object, float size) {
    if (auto* rect = object ? Engine::UI::RectTransform::Of(object) : nullptr) rect->SetSizeDelta({size, size});
}

// A holder under its new parent at a sibling place (the last for a negative index), at scale one
// and at a world position.
void PlaceHolder(Engine::SceneObject* holder, Engine::SceneObject* parent, int index, glm::vec3 position) {
    // The parent comes first because the scale is relative to it: set earlier, the scale would be
    // measured against the old parent.
    holder->SetParent(parent, index < 0 ? -1 : index);
    holder->SetLocalScale(glm::vec3(1.0f));
    holder->SetPosition(position);
}

std::string Vec(glm::vec3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

} // namespace

// ---- parts ----

// ---- creation and filling ----

void ItemDraggable::OnCreated() {
    UIBase::OnCreated();
    // The shake is shakeCount swings plus one turn back, so this share makes the whole shake last
    // moveTime. With the defaults, 0.5 / (5 + 1) gives about 0.083 seconds for each of the six
    // turns. It is worked out once here, so a later change of moveTime or shakeCount does not
    // reach it.
    shakeTime = moveTime / static_cast<float>(shakeCount + 1);
}

void ItemDraggable::OnDestroyed() {
    // An item destroyed before it told its container (a move cut short, a level torn down) still
    // counts as gone, so the level can end; a container being destroyed itself is not told.
    LeaveQueue();
    UIBase::OnDestroyed();
}

// Reached from RightDrop, Final, HideRoutine and OnDestroyed; leftQueue lets just the first call
// that finds a standing container through.
void ItemDraggable::LeaveQueue() {
    if (leftQueue) return;
    ZIVIDA::IUIContainer* queue = queueContainer.Get();
    if (!queue || !ZIVIDA::Standing(queue)) return;
    // Set before the call, so that if RemoveItem leads back here, for instance by destroying the
    // item, the container is not told twice.
    leftQueue = true;
    queue->RemoveItem(this);
}

Engine::UI::RectTransform* ItemDraggable::Rect() const { return Owner() ? Engine::UI::RectTransform::Of(Owner()) : nullptr; }

// Keeps a copy, so the caller's record may go away afterwards. A composite record arrives here as
// a plain TypedItem, so its children are not kept in item; SetData hands them to the parts
// instead.
void ItemDraggable::SetItem(const ZIVIDA::TypedItem& record) {
    item = record;
    itemName = record.itemName;
    leaveVisible = record.leaveVisible;
    needFinalMove = record.needFinalMove;
    targetPos = record.targetPos;
    layer = record.layer;
    icon = record.bg;
    objectType = record.type;
}

// Clearing leftQueue lets a refilled item report its leaving once more, this time to the new
// container.
void ItemDraggable::SetContainer(ZIVIDA::IUIContainer* queue) {
    queueContainer.Reset(queue);
    leftQueue = false;
}

// Places the holder at the new parent's own world position, or passes the origin when there is no
// parent.
void ItemDraggable::SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record,
                            Engine::SceneObject* newParent) {
    SetData(queue, index, record, newParent, newParent ? newParent->Position() : glm::vec3(0.0f));
}

void ItemDraggable::SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItem& record,
                            Engine::SceneObject* newParent, glm::vec3 position) {
    SetItem(record);
    Engine::SceneObject* holder = container.Get();
    // Read before PlaceHolder moves the holder, so this is the holder's previous parent.
    // OnStartDrag later replaces it with the item's own parent.
    parent.Reset(holder ? holder->Parent() : nullptr);
    SetContainer(queue);
    if (Engine::UI::Image* picture = image.Get()) {
        // An empty bg is a record without a picture and gives no warning; a named picture that
        // fails to load does.
        if (!ZIVIDA::LoadSprite(ResourcesLoader(), picture, record.bg) && !record.bg.empty())
            Engine::Log::Warning("[ItemDraggable] " + Name() + ": no picture '" + record.bg + "'", this);
        if (record.dragOnlyVisible) picture->SetAlphaHitTestMinimumThreshold(VisibleAlpha);
    }
    // The first SetState saves whatever order the canvas has at that moment. An item filled here
    // before that call therefore returns to 999 after a move.
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(FilledOrder);
    if (newParent && holder) {
        PlaceHolder(holder, newParent, index, position);
        if (Owner()) Owner()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (Owner()) Owner()->SetLocalScale(glm::vec3(1.0f));
    // startSize is the side of the square at scale one; the later tweens reach the final size by
    // scaling to size / startSize.
    SetSquare(Owner(), record.startSize);
}

void ItemDraggable::SetData(ZIVIDA::IUIContainer* queue, int index, const ZIVIDA::TypedItemPlural& record,
                            Engine::SceneObject* newParent, glm::vec3 position) {
    SetItem(record);
    Engine::SceneObject* holder = container.Get();
    parent.Reset(holder ? holder->Parent() : nullptr);
    SetContainer(queue);
    if (newParent && holder) {
        // The containers pass -1: the last place, as the single form does.
        PlaceHolder(holder, newParent, index, position);
        if (Engine::UI::Image* picture = image.Get()) {
            Engine::UI::Color clear = picture->GetColor();
            // Only the alpha changes, so the picture keeps its tint. When the record has children
            // the picture is also disabled below.
            clear.a = 0.0f;
            picture->SetColor(clear);
            if (record.dragOnlyVisible) picture->SetAlphaHitTestMinimumThreshold(VisibleAlpha);
        }
        if (Owner()) Owner()->SetLocalScale(glm::vec3(1.0f));
        SetSquare(Owner(), record.startSize);
    }
    // The record is const, so a copy is sorted. The sort is stable: children that compare equal
    // keep the record's order. The sorted position decides which part shows which child, and so
    // also the order of the one-by-one move.
    std::vector<ZIVIDA::TargettedItem> children = record.targettedChildren;
    std::stable_sort(children.begin(), children.end(), ZIVIDA::OrderCompairer{});
    if (!children.empty())
        if (Engine::UI::Image* picture = image.Get()) picture->SetEnabled(false);
    // With 4 children and 3 parts, for example, the first 3 in sorted order are shown and the
    // fourth is reported and dropped.
    if (children.size() > parts.size())
        Engine::Log::Error("[ItemDraggable] " + Name() + ": the record '" + record.itemName + "' has " +
                               std::to_string(children.size()) + " parts, the item only " +
                               std::to_string(parts.size()) + "; the rest are not shown",
                           this);
    for (size_t i = 0; i < children.size() && i < parts.size(); ++i) {
        ItemMovable& part = parts[i];
        // The active flag marks a part as in use: RightDrop, both part moves and HideRoutine pass
        // over or stop at parts that are not active.
        if (Engine::SceneObject* object = part.Transform()) object->SetActive(true);
        ZIVIDA::LoadSprite(ResourcesLoader(), part.image.Get(), children[i].bg);
        part.item = children[i];
        part.Init();
        if (record.dragOnlyVisible)
            if (Engine::UI::Image* picture = part.image.Get()) picture->SetAlphaHitTestMinimumThreshold(VisibleAlpha);
    }
}

// The parts are destroyed one by one because a right drop hangs them under the space's collector,
// where destroying the item's own object would not reach them.
void ItemDraggable::DestroySelf() {
    Engine::World* world = GetWorld();
    if (!world) return;
    for (ItemMovable& part : parts)
        if (Engine::SceneObject* object = part.Transform()) world->Destroy(object);
    parts.clear();
    world->Destroy(Owner());
}

// ---- state ----

void ItemDraggable::SetState(DragState value) {
    Engine::UI::Canvas* own = canvas.Get();
    // The resting order is saved once, before this function first changes the canvas. Saving it on
    // later calls could take the moving order 200 for the resting one.
    if (!stateSaved) {
        stateSaved = true;
        order = own ? own->SortingOrder() : 0;
    }
    const bool takes = value == DragState::Active;
    if (Engine::UI::Image* picture = image.Get()) picture->SetRaycastTarget(takes);
    for (ItemMovable& part : parts)
        if (Engine::UI::Image* picture = part.image.Get()) picture->SetRaycastTarget(takes);
    // An item with a saved order of 999 goes to 200 while carried or moving and back to 999 when
    // Active or Finished.
    if (own) own->SetSortingOrder(value == DragState::Dragging || value == DragState::SelfMove ? MovingOrder : order);
    // The state must be stored before the pending slide starts: SlideStart tests it, and with the
    // old state it would only note the position again and not move.
    state = value;
    if (value == DragState::Active && needSlide) SlideStart(slideTargetPos);
}

// While the item is busy only the latest position is kept. If B and then C are asked for during a
// slide to A, the item finishes at A, turns Active and then slides straight to C.
void ItemDraggable::SlideStart(glm::vec3 pos) {
    if (state != DragState::Active) {
        slideTargetPos = pos;
        needSlide = true;
        return;
    }
    // Cleared before the move, so on arrival SetState(Active) starts another slide only if one was
    // asked for meanwhile.
    needSlide = false;
    SetState(DragState::SelfMove);
    Engine::Ref<ItemDraggable> self(this);
    TweenExtensions::TweenPosition(container.Get(), [self] {
        if (ItemDraggable* me = self.Get()) me->SetState(DragState::Active);
    }, pos, SlideTime, TweenMode::OneWay);
    // Without a holder to move the slide ends at once.
    if (!container) SetState(DragState::Active);
}

// ---- pointer ----

void ItemDraggable::OnPointerDown(Engine::UI::PointerEventData&) { OnStartDrag(); }

void ItemDraggable::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    // The drop space under the pointer takes the release first: it moves the item out of
    // Dragging when it tests it, so the item's own release no longer sends it home.
    if (state == DragState::Dragging)
        if (Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current()) {
            // SetState(Dragging) turned off the raycast target of the item's own pictures, so the
            // hit is what lies beneath them. Walking up the parents lets a child of a drop space
            // count as the space, and the nearest space alone is asked.
            Engine::SceneObject* hit = canvases->RaycastTop(eventData.position).object.Get();
            for (Engine::SceneObject* at = hit; at; at = at->Parent())
                if (auto* space = at->GetComponent<ItemDroppableSpace>()) {
                    space->OnPointerClick(static_cast<int>(eventData.button));
                    break;
                }
        }
    OnPointerClick(static_cast<int>(eventData.button));
}

// The state test ignores presses on an item that is being carried, moving or finished.
void ItemDraggable::OnStartDrag() {
    if (state != DragState::Active) return;
    SetState(DragState::Dragging);
    if (Engine::SceneObject* object = Owner()) {
        // The world position is saved before the drag service takes the item, because RevertMove
        // flies back to exactly this point.
        startPosition = object->Position();
        parent.Reset(object->Parent());
    }
    Engine::Ref<ItemDraggable> self(this);
    if (IUI* ui = UI()) ui->Event(Message::ItemClick, MessageParameters());
    // A listener of ItemClick may have destroyed the item, in which case there is nothing left to
    // hand to the drag service.
    if (!self) return;
    if (ZIVIDA::IDragAndDropController* service = ZIVIDA::DragAndDropControllerZivida::Find()) service->StartDragObject(this);
}

void ItemDraggable::OnPointerClick(int) {
    if (Engine::UI::RectTransform* rect = Rect())
        Engine::Log::Info("OnPointerClick " + Vec(Owner()->LocalPosition()) + "  anchored " +
                          Vec(glm::vec3(rect->AnchoredPosition(), 0.0f)));
    Engine::Ref<ItemDraggable> self(this);
    // If a drop space has already taken the release, the state is no longer Dragging and the way
    // home is skipped. The message below is sent in either case, so a full drag sends ItemClick at
    // both the press and the release.
    if (state == DragState::Dragging) OnEndDrag();
    if (!self) return;
    if (IUI* ui = UI()) ui->Event(Message::ItemClick, MessageParameters());
}

void ItemDraggable::OnEndDrag() {
    if (state != DragState::Dragging) return;
    SetState(DragState::SelfMove);
    RevertMove();
}

// ---- drops ----

bool ItemDraggable::Check(const ItemDraggable* draggable, const ItemDroppableSpace* space) {
    // A missing item or space counts as a wrong match. The kinds are compared as they are, so two
    // None kinds match as well.
    return draggable && space && draggable->objectType == space->ObjectType();
}

void ItemDraggable::OnDropCheck(ItemDroppableSpace* space) {
    // Leaving Dragging here keeps the OnPointerClick that follows in OnPointerUp from starting a
    // second way home.
    SetState(DragState::SelfMove);
    if (Check(this, space)) {
        RightDrop(space);
        return;
    }
    PlaySound(wrong);
    if (ZIVIDA::GameManagerWumpe* manager = ZIVIDA::GameManagerWumpe::Find()) manager->CountMistake();
    Revert();
}

bool ItemDraggable::OnMoveCheck(ItemDroppableSpace* space) {
    Engine::Log::Info("OnMoveCheck");
    if (!Check(this, space)) return false;
    droppable.Reset(space);
    RightDrop(space);
    return true;
}

void ItemDraggable::Revert() {
    // The item goes back under its holder without a visible jump, so that the shake already turns
    // it in the holder's space.
    ZIVIDA::ReparentKeepingPlace(Owner(), container.Get());
    if (shakeOnMistake) Shake(shakeCount);
    else RevertMove();
}

// Each swing starts the next from its own callback with count one lower. Odd counts add shakeAngle
// and even ones subtract it: with 5 swings of 10 degrees from rest the targets are 10, 0, 10, 0,
// 10. Count 0 then turns back to zero and leads to RevertMove.
void ItemDraggable::Shake(int count) {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    Engine::Ref<ItemDraggable> self(this);
    if (count > 0) {
        glm::vec3 target = Angles::FromRotation(object->LocalRotation());
        // The angles read back in [0, 360): a swing below zero is taken as negative.
        if (target.z > 180.0f) target.z -= 360.0f;
        target.z += static_cast<float>(shakeAngle) * (count % 2 == 1 ? 1.0f : -1.0f);
        TweenExtensions::TweenEuler(object, [self, count] {
            if (ItemDraggable* me = self.Get()) me->Shake(count - 1);
        }, target, shakeTime, TweenMode::OneWay, 1, 0.0f);
        return;
    }
    TweenExtensions::TweenEuler(object, [self] {
        if (ItemDraggable* me = self.Get()) me->RevertMove();
    }, glm::vec3(0.0f), moveTime / static_cast<float>(shakeCount + 1), TweenMode::OneWay, 1, 0.0f);
}

// Serves both an unclaimed release and the end of a shake. The state stays SelfMove during the
// flight, so the item cannot be picked up before it is home.
void ItemDraggable::RevertMove() {
    SetState(DragState::SelfMove);
    ZIVIDA::ReparentKeepingPlace(Owner(), container.Get());
    Engine::Ref<ItemDraggable> self(this);
    TweenExtensions::TweenGlobalPosition(Owner(), [self] {
        ItemDraggable* me = self.Get();
        if (!me) return;
        // Becoming Active may start a slide that was asked for during the drag; the slide moves
        // the holder, and the item hangs under it.
        me->SetState(DragState::Active);
        if (ZIVIDA::IDragAndDropController* service = ZIVIDA::DragAndDropControllerZivida::Find()) service->EndDragObject(me);
        if (!self) return;
        // Hangs the item under its holder again after the service's EndDragObject, whatever parent
        // it has by then.
        ZIVIDA::ReparentKeepingPlace(me->Owner(), me->container.Get());
    }, startPosition, moveTime, TweenMode::OneWay, 1, 0.0f);
}

// ---- the right drop ----

glm::vec3 ItemDraggable::MovePosition() const {
    const float width = static_cast<float>(Engine::UI::Screen::Width());
    const float height = static_cast<float>(Engine::UI::Screen::Height());
    // Averages 1 with the ratio of the screen's shape to 2960 by 1440, so only half of the
    // difference counts. A 2960 by 1440 screen gives 1; 1920 by 1440 gives (0.649 + 1) / 2, about
    // 0.824, so an x of 100 becomes about 82. A height of zero falls back to 1 and avoids the
    // division.
    const float a = height > 0.0f ? ((width * 1440.0f) / (height * 2960.0f) + 1.0f) * 0.5f : 1.0f;
    return glm::vec3(targetPos.x * a, targetPos.y * a, 0.0f);
}

void ItemDraggable::RightDrop(ItemDroppableSpace* space) {
    droppedCorrectly = true;
    droppable.Reset(space);
    SetState(DragState::SelfMove);
    Engine::Ref<ItemDraggable> self(this);
    Engine::Ref<ItemDroppableSpace> target(space);
    // With removeImmediately the container learns of the leaving before the flight; otherwise
    // Final or HideRoutine tells it at the end.
    if (removeImmediately) LeaveQueue();
    if (!self) return;
    PlaySound(right);
    if (ItemDroppableSpace* s = target.Get()) s->StartFinalMove(this);
    if (!self) return;
    // Fetched again through the Ref, because the space may have gone during the calls above; the
    // collector is then null.
    ItemDroppableSpace* s = target.Get();
    Engine::SceneObject* collector = s ? s->Collector() : nullptr;
    if (!needFinalMove) {
        // Placed at once: it waits under the space's collector, where Final keeps or fades it.
        ZIVIDA::ReparentKeepingPlace(Owner(), collector);
        SetState(DragState::Finished);
        Final();
        return;
    }
    ZIVIDA::ReparentKeepingPlace(Owner(), collector);
    const bool anyPart = std::any_of(parts.begin(), parts.end(), [](const ItemMovable& part) {
        return part.Transform() && part.Transform()->ActiveSelf();
    });
    if (anyPart) PartMoveParallel(s);
    else FinMove(nullptr);
}

void ItemDraggable::FinMove(std::function<void()> endCallback) {
    // RightDrop has already moved the item under the collector. While still under its holder, the
    // item would be switched off along with it.
    if (Engine::SceneObject* holder = container.Get()) holder->SetActive(false);
    // The space's target for this name wins; without one, the record's offset is used below.
    if (ItemDroppableSpace* space = droppable.Get()) targetTransform.Reset(space->GetTargetForItem(itemName));
    Engine::SceneObject* object = Owner();
    Engine::Ref<ItemDraggable> self(this);
    // Runs when the position tween ends. If the item is gone by then, or goes during Final,
    // endCallback is not called.
    auto arrived = [self, endCallback] {
        ItemDraggable* me = self.Get();
        if (!me) return;
        me->SetState(DragState::Finished);
        me->Final();
        if (!self) return;
        if (ItemDroppableSpace* space = me->droppable.Get()) space->HideItem(me);
        if (endCallback) endCallback();
    };
    if (Engine::SceneObject* target = targetTransform.Get()) {
        // The turn runs beside the move without a callback, so arrival is handled once, by the
        // position tween.
        TweenExtensions::TweenRotation(object, nullptr, ZIVIDA::WorldEuler(target), moveTime, TweenMode::OneWay, 1);
        TweenExtensions::TweenGlobalPosition(object, arrived, target->Position(), moveTime, TweenMode::OneWay, 1, 0.0f);
    } else {
        // The record's offset from the collector, scaled to the screen's shape.
        Engine::SceneObject* above = object ? object->Parent() : nullptr;
        const glm::vec3 base = above ? above->Position() : glm::vec3(0.0f);
        // One unit of the record is 100 world units: a targetPos of (1.5, -2) at factor 1 ends 150
        // right of and 200 below the collector.
        TweenExtensions::TweenGlobalPosition(object, arrived, base + 100.0f * MovePosition(), moveTime,
                                             TweenMode::OneWay, 1, 0.0f);
    }
    // Both the record and a positive startSize are needed for the ratio; a size of 150 over a
    // startSize of 100 scales to 1.5.
    if (item && item->startSize > 0.0f)
        if (Engine::UI::Image* picture = image.Get())
            TweenExtensions::TweenScale(picture->Owner(), nullptr, item->size / item->startSize, moveTime,
                                        TweenMode::OneWay, 1);
}

// Needs at least one active part, which RightDrop checks first: Final is reached only through the
// arrival of the last part.
void ItemDraggable::PartMoveParallel(ItemDroppableSpace* space) {
    Engine::SceneObject* collector = space ? space->Collector() : Owner();
    // All active parts are counted before the first tween starts, so an early arrival cannot bring
    // the count to zero while others are still waiting to start.
    partsMoving = 0;
    for (ItemMovable& part : parts)
        if (part.Transform() && part.Transform()->ActiveSelf()) ++partsMoving;
    Engine::Ref<ItemDraggable> self(this);
    auto arrived = [self] {
        ItemDraggable* me = self.Get();
        if (!me) return;
        if (--me->partsMoving == 0) me->Final();
    };
    for (ItemMovable& part : parts) {
        Engine::SceneObject* object = part.Transform();
        if (!object || !object->ActiveSelf()) continue;
        ZIVIDA::ReparentKeepingPlace(object, collector);
        Engine::SceneObject* target = space ? space->GetTargetForItem(part.item.targettedItemName) : nullptr;
        if (target) {
            TweenExtensions::TweenGlobalPosition(object, arrived, target->Position(), moveTime, TweenMode::OneWay, 1, 0.0f);
        } else {
            // The part's targetPos is added as it is, in world units, then turned into the
            // collector's space because TweenPosition takes a local position.
            const glm::vec3 world = (collector ? collector->Position() : glm::vec3(0.0f)) + part.item.targetPos;
            TweenExtensions::TweenPosition(object, arrived, ZIVIDA::ToLocal(collector, world), moveTime, TweenMode::OneWay);
        }
        if (part.item.startSize > 0.0f)
            TweenExtensions::TweenScale(object, nullptr, part.item.size / part.item.startSize, moveTime, TweenMode::OneWay, 1);
    }
}

void ItemDraggable::FinMoveWithParts(bool parallel) {
    if (parallel) {
        PartMoveParallel(droppable.Get());
        return;
    }
    // Both forms work with the space stored in droppable, so the drop must have set it beforehand.
    PartMove(GetNextPart(), droppable.Get());
}

// Stops at the first inactive part instead of skipping it, which fits SetData filling the parts
// from the front. With 2 of 3 parts in use it returns the first, the second, then nullptr.
ItemMovable* ItemDraggable::GetNextPart() {
    if (activatedChildIndex >= parts.size()) return nullptr;
    ItemMovable& part = parts[activatedChildIndex];
    if (!part.Transform() || !part.Transform()->ActiveSelf()) return nullptr;
    ++activatedChildIndex;
    return &part;
}

// A chain: each arrival asks GetNextPart for the following part and calls this again, and the
// nullptr after the last one leads to Final. If the space goes meanwhile, the remaining parts move
// relative to the item itself.
void ItemDraggable::PartMove(ItemMovable* part, ItemDroppableSpace* space) {
    Engine::SceneObject* object = part ? part->Transform() : nullptr;
    if (!object || !object->ActiveSelf()) {
        Final();
        return;
    }
    Engine::SceneObject* collector = space ? space->Collector() : Owner();
    ZIVIDA::ReparentKeepingPlace(object, collector);
    const glm::vec3 world = (collector ? collector->Position() : glm::vec3(0.0f)) + part->item.targetPos;
    Engine::Ref<ItemDraggable> self(this);
    Engine::Ref<ItemDroppableSpace> target(space);
    TweenExtensions::TweenPosition(object, [self, target] {
        if (ItemDraggable* me = self.Get()) me->PartMove(me->GetNextPart(), target.Get());
    }, ZIVIDA::ToLocal(collector, world), moveTime, TweenMode::OneWay);
}

// The end of a right drop. An item that should not stay goes to HideRoutine, which does its own
// reporting to the space and the container; the rest of this function is for items that stay.
void ItemDraggable::Final() {
    if (!leaveVisible) {
        StartRoutine(HideRoutine(Engine::Ref<ItemDraggable>(this)));
        return;
    }
    ItemDroppableSpace* space = droppable.Get();
    ZIVIDA::ReparentKeepingPlace(Owner(), space ? space->Collector() : nullptr);
    // Lowers the canvas's current order by one, for example from a restored 999 to 998, so a
    // placed item sorts below those still at 999.
    if (Engine::UI::Canvas* own = canvas.Get()) own->SetSortingOrder(own->SortingOrder() - 1);
    Engine::Ref<ItemDraggable> self(this);
    if (space) space->EndFinalMove();
    // EndFinalMove may destroy the item. An item that was not filled from a record has no sizes or
    // picture name to apply and stops here.
    if (!self || !item) return;
    if (!removeImmediately) LeaveQueue();
    if (!self) return;
    if (!item->loadingItem.empty()) SetLoadingItem();
    else SetModifiedSprite();
}

// The target is the current x scale plus 0.2, so 1.0 swells to 1.2. With a null object the
// function returns without running then.
void ItemDraggable::Pulse(Engine::SceneObject* object, std::function<void()> then) {
    if (!object) return;
    TweenExtensions::TweenScale(object, std::move(then), object->LocalScale().x + 0.2f, showItemTime, TweenMode::PingPong, 1);
}

void ItemDraggable::FadeOut(Engine::SceneObject* object) {
    if (object && !object->IsDestroying()) object->AddComponent<TransparencyShift>();
}

// Static, with its own copy of the Ref, because the item may be destroyed while the routine waits
// for the end of the frame; it then simply ends.
Engine::Routine ItemDraggable::HideRoutine(Engine::Ref<ItemDraggable> self) {
    co_await Engine::EndOfFrame{};
    ItemDraggable* me = self.Get();
    if (!me) co_return;
    for (ItemMovable& part : me->parts) {
        Engine::SceneObject* object = part.Transform();
        if (!object || !object->ActiveSelf()) continue;
        Engine::Ref<Engine::SceneObject> partRef(object);
        me->Pulse(object, [self, partRef] {
            if (ItemDraggable* owner = self.Get())
                if (Engine::SceneObject* piece = partRef.Get()) owner->FadeOut(piece);
        });
    }
    // The pulse of the item itself carries the closing steps: the space is told first, then the
    // container, and the object fades or goes last, since the earlier steps still read its fields.
    me->Pulse(me->Owner(), [self] {
        ItemDraggable* owner = self.Get();
        if (!owner) return;
        if (ItemDroppableSpace* space = owner->droppable.Get()) {
            if (owner->item) space->EndFinalMove(owner->itemName);
            else space->EndFinalMove();
        }
        if (!self) return;
        if (!owner->removeImmediately) owner->LeaveQueue();
        if (!self) return;
        Engine::UI::Image* picture = owner->image.Get();
        // Without a sprite, as a composite item may be, there is nothing to fade and the object is
        // destroyed at once.
        if (picture && !picture->GetSprite().Empty()) owner->FadeOut(owner->Owner());
        else if (Engine::World* world = owner->GetWorld()) world->Destroy(owner->Owner());
    });
}

void ItemDraggable::SetLoadingItem() {
    // Both sizes must be positive; otherwise neither the scaling nor the loaded objects behind its
    // callback happen.
    if (!item || item->size <= 0.0f || item->startSize <= 0.0f) return;
    Engine::UI::Image* picture = image.Get();
    Engine::Ref<ItemDraggable> self(this);
    TweenExtensions::TweenScale(picture ? picture->Owner() : Owner(), [self] {
        ItemDraggable* me = self.Get();
        if (!me || !me->item) return;
        Engine::World* world = me->GetWorld();
        IResourcesLoader* loader = me->ResourcesLoader();
        for (const ZIVIDA::LoadingItem& loading : me->item->loadingItem) {
            // A template that cannot be loaded is skipped and the others are still made.
            ObjectTemplate* found = loader && world ? loader->Load<ObjectTemplate>(loading.path) : nullptr;
            if (!found) continue;
            if (Engine::SceneObject* made = found->Instantiate(*world, me->Owner())) {
                // The rotation is set in world space, so the object stands upright however the
                // item is turned, while scale and position are relative to the item.
                made->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                made->SetLocalScale(loading.localScale);
                made->SetLocalPosition(loading.localPos);
            }
        }
        if (Engine::UI::Image* own = me->image.Get()) own->SetEnabled(false);
    }, item->size / item->startSize, SlideTime, TweenMode::OneWay, 1);
}

void ItemDraggable::SetModifiedSprite() {
    if (!item) return;
    Engine::UI::Image* picture = image.Get();
    // The appendix is joined to the picture's name: bg "apple" with "_ok" loads "apple_ok". An
    // empty appendix keeps the present picture.
    if (!item->nameAppendix.empty()) ZIVIDA::LoadSprite(ResourcesLoader(), picture, item->bg + item->nameAppendix);
    // After FinMove the picture already has this scale; for an item placed without a final move
    // this is where it gets its final size.
    if (item->size > 0.0f && item->startSize > 0.0f)
        TweenExtensions::TweenScale(picture ? picture->Owner() : Owner(), nullptr, item->size / item->startSize,
                                    SlideTime, TweenMode::OneWay, 1);
}

} // namespace Qorv::UI
