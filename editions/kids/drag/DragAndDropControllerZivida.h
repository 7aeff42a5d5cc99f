#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "editions/kids/drag/IDraggableObject.h"
#include "editions/kids/drag/IDroppableObject.h"
#include "editions/kids/drag/IDragAndDropController.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace Qorv::ZIVIDA {

/// The kids' drag-and-drop service (StaticType::DragAndDropController): remembers the one carried
/// item, hands a release or a hover to the drop space under the pointer, and announces every change
/// of the carried item once: Message::DragEvent [item, or an empty element] to the UI service, then
/// OnSetDraggable. When the level's page is cancelled (Message::CancelPage) it destroys the carried
/// item's holder and lets the item go. The carried item is held weakly.
class DragAndDropControllerZivida : public StaticBehaviour, public IDragAndDropController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DragAndDropController; }
    /// The registered kids' drag service, or nullptr.
    static IDragAndDropController* Find();
    /// "[DragAndDropControllerZivida] " + the object's name.
    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    Engine::Callbacks<IDraggableObject*>& OnSetDraggable() override { return onSetDraggable; }
    /// The carried item, or nullptr.
    IDraggableObject* DraggableObject() const { return draggableObject.Get(); }
    /// Setting it: an old item that differs hears OnEndDrag, the value is stored, DragEvent goes
    /// out, OnSetDraggable is raised.
    void SetDraggableObject(IDraggableObject* value);

    /// Makes the item the carried one ("Drag Start").
    void StartDragObject(IDraggableObject* draggableObject) override;
    /// With an item carried: its OnDropObject(), then the space's OnDropObject(item); then nothing
    /// is carried (announced also when nothing was).
    void DropObject(IDroppableObject* droppableObject) override;
    /// The same as DropObject.
    void DropObjectWithoutMove(IDroppableObject* droppableObject) { DropObject(droppableObject); }
    /// A hover: when the space takes the carried item, the item's OnDropObject() runs ("Move
    /// Successfully") and nothing is carried; otherwise nothing happens.
    void MoveObject(IDroppableObject* droppableObject) override;
    /// Only for the carried item: nothing is carried ("Drag End").
    void EndDragObject(IDraggableObject* draggableObject) override;

protected:
    /// Subscribes to the UI service.
    void OnStarted() override;

private:
    Engine::Callbacks<IDraggableObject*> onSetDraggable;
    Engine::Ref<IDraggableObject> draggableObject;
};

} // namespace Qorv::ZIVIDA
