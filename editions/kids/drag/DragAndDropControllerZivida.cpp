/*
 * Tracks the one carried item and passes drops and hovers on to drop spaces. Starting, dropping,
 * taking on a hover and ending all go through SetDraggableObject, which ends the old carry, stores
 * the new item and announces it; a cancelled page clears the item on its own path. Calls to items,
 * spaces and listeners may destroy objects, so weak handles are checked again after them.
 */
#include "editions/kids/drag/DragAndDropControllerZivida.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "editions/kids/drag/IDroppableObject.h"
#include "editions/kids/drag/IDragAndDropController.h"

namespace Qorv::ZIVIDA {

IDragAndDropController* DragAndDropControllerZivida::Find() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::DragAndDropController)) return nullptr;
    // The result is also nullptr when the registered service does not implement the interface.
    return dynamic_cast<IDragAndDropController*>(ExtensionsBase::Instance(Qorv::StaticType::DragAndDropController));
}

std::string DragAndDropControllerZivida::Description() const { return "[DragAndDropControllerZivida] " + Name(); }

void DragAndDropControllerZivida::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void DragAndDropControllerZivida::SetDraggableObject(IDraggableObject* value) {
    Engine::Ref<DragAndDropControllerZivida> self(this);
    // If the new item dies while the old one handles OnEndDrag, this handle reads empty and
    // nullptr is announced.
    Engine::Ref<IDraggableObject> incoming(value);
    if (value && !incoming) {
        Engine::Log::Error(Description() + ": a carried item must be a component; none is carried", this);
        value = nullptr;
    }
    // The old item goes home when it is still carried; one already moving on ignores this.
    if (IDraggableObject* old = draggableObject.Get(); old && old != value) old->OnEndDrag();
    if (!self) return;
    draggableObject = incoming;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::DragEvent, MessageParameters(draggableObject.Get()));
    if (!self) return;
    onSetDraggable.Invoke(draggableObject.Get());
}

void DragAndDropControllerZivida::StartDragObject(IDraggableObject* item) {
    SetDraggableObject(item);
    Engine::Log::Info("Drag Start");
}

void DragAndDropControllerZivida::DropObject(IDroppableObject* space) {
    Engine::Ref<DragAndDropControllerZivida> self(this);
    Engine::Ref<IDraggableObject> held = draggableObject;
    Engine::Ref<IDroppableObject> target(space);
    if (IDraggableObject* item = held.Get()) {
        // The item hears of the drop even without a space under the pointer. It may be destroyed
        // by this call, hence the second test of held below.
        item->OnDropObject();
        // The space tests the item before the carry is cleared, so the item's OnEndDrag finds it
        // already out of Dragging.
        if (IDroppableObject* receiver = target ? target.Get() : nullptr; receiver && held) receiver->OnDropObject(held.Get());
    }
    // Clearing the carry also calls OnEndDrag on the item if it still exists, whether or not the
    // space took it.
    if (self) SetDraggableObject(nullptr);
}

void DragAndDropControllerZivida::MoveObject(IDroppableObject* space) {
    IDraggableObject* item = draggableObject.Get();
    if (!space || !item) return;
    Engine::Ref<DragAndDropControllerZivida> self(this);
    Engine::Ref<IDraggableObject> held(item);
    // Unlike in DropObject, the space is asked first: a refusal leaves the item carried and
    // untouched, so the hover can go on to another space.
    if (!space->OnMoveObject(item)) return;
    if (IDraggableObject* still = held.Get()) still->OnDropObject();
    Engine::Log::Info("Move Successfully");
    if (self) SetDraggableObject(nullptr);
}

void DragAndDropControllerZivida::EndDragObject(IDraggableObject* item) {
    // A late end from an item that is no longer carried must not clear the carry of another one.
    if (!item || draggableObject.Get() != item) return;
    SetDraggableObject(nullptr);
    Engine::Log::Info("Drag End");
}

void DragAndDropControllerZivida::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message != Qorv::Message::CancelPage) return;
    IDraggableObject* item = draggableObject.Get();
    if (!item) return;
    // The holder goes, and the item with it: carried, it sits under the drag panel, where it
    // would show again at the next carry.
    if (Engine::SceneObject* holder = item->Parent(); holder && holder->GetWorld()) holder->GetWorld()->Destroy(holder);
    if (auto* component = dynamic_cast<Engine::Component*>(item); component && component->GetWorld())
        component->GetWorld()->Destroy(component->Owner());
    // The handle is cleared directly, not through SetDraggableObject, so the item being destroyed
    // gets no OnEndDrag that would send it home. The two announcements are therefore repeated
    // here, in the same order.
    draggableObject.Reset();
    Engine::Ref<DragAndDropControllerZivida> self(this);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::DragEvent, MessageParameters(nullptr));
    if (self) onSetDraggable.Invoke(nullptr);
}

} // namespace Qorv::ZIVIDA
