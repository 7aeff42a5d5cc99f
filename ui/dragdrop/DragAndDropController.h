#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "ui/dragdrop/IDragAndDropController.h"
#include "ui/dragdrop/IDraggableObject.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

/// The drag-and-drop service (see IDragAndDropController). Every change of the held object is
/// announced at once, before the call that made it returns: Message::DragEvent [the object, or an
/// empty element for none] to the UI service's own Reaction (so every UI subscriber hears it), then
/// OnSetDraggable. The held object is watched: once destroyed it reads as none.
class DragAndDropController : public StaticBehaviour, public IDragAndDropController {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::DragAndDropController; }

    Engine::Callbacks<IDraggableObject*>& OnSetDraggable() override { return onSetDraggable; }
    /// The held object, or nullptr.
    IDraggableObject* DraggableObject() const { return draggableObject.Get(); }
    /// Holds value (nullptr: none) and announces it. An object that is not an engine object cannot
    /// be watched: it is refused with an error line and none is held.
    void SetDraggableObject(IDraggableObject* value);

    void StartDragObject(IDraggableObject* dragged) override;
    void DropObject(IDroppableObject* target) override;
    void FinalMoveObject(IDraggableObject* dragged, glm::vec3 position, bool leaveVisible) override;
    void EndDragObject(IDraggableObject* dragged) override;

private:
    Engine::Callbacks<IDraggableObject*> onSetDraggable;
    Engine::Ref<IDraggableObject> draggableObject;
};

} // namespace Qorv::UI
