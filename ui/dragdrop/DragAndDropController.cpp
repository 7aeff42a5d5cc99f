/*
 * Keeps the one dragged object and routes the start, drop and end of a drag through
 * SetDraggableObject, which stores the change before announcing it. The handlers called on the way
 * can destroy the service, the dragged object or the target, so watched references are taken
 * before those calls and tested after them.
 */
#include "ui/dragdrop/DragAndDropController.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "ui/dragdrop/IDroppableObject.h"

namespace Qorv::UI {

void DragAndDropController::SetDraggableObject(IDraggableObject* value) {
    draggableObject.Reset(value);
    if (value && !draggableObject) {
        Engine::Log::Error(Description() + ": a dragged object must be an engine object (a component); none is held",
                           this);
        // Keeps the announcement in step with what is held: none.
        value = nullptr;
    }
    Engine::Ref<DragAndDropController> self(this);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::DragEvent, MessageParameters(value));
    // A listener of the UI may have ended the service.
    if (!self) return;
    // Read again instead of passing value, because a UI listener may have destroyed or replaced
    // the object.
    onSetDraggable.Invoke(draggableObject.Get());
}

void DragAndDropController::StartDragObject(IDraggableObject* dragged) { SetDraggableObject(dragged); }

void DragAndDropController::DropObject(IDroppableObject* target) {
    Engine::Ref<DragAndDropController> self(this);
    Engine::Ref<IDraggableObject> held = draggableObject;
    // A target that is an engine object is watched across the dragged object's own handler.
    Engine::Ref<IDroppableObject> watchedTarget(target);
    // Tells apart two cases that both read as empty later: a target that was never watchable,
    // whose plain pointer is used, and one destroyed meanwhile, which is skipped.
    const bool targetWatched = static_cast<bool>(watchedTarget);
    if (IDraggableObject* dragged = held.Get()) {
        dragged->OnDropObject();
        IDroppableObject* receiver = targetWatched ? watchedTarget.Get() : target;
        if (receiver && held) receiver->OnDropObject(held.Get());
    }
    if (self) SetDraggableObject(nullptr);
}

void DragAndDropController::FinalMoveObject(IDraggableObject*, glm::vec3, bool) { Engine::Log::Info("FinalMove"); }

void DragAndDropController::EndDragObject(IDraggableObject* dragged) {
    // A late end for an earlier object must not clear a newer drag.
    if (dragged && draggableObject.Get() == dragged) SetDraggableObject(nullptr);
}

} // namespace Qorv::UI
